#include "frame/InGameManager.h"

#include <stdexcept>
#include <utility>

#include "frame/GameManager.h"
#include "records/d_Event.h"
#include "records/d_Story.h"
#include "rules/DataController.h"
#include "services/AdsManager.h"
#include "services/AnalysisManager.h"
#include "services/SoundManager.h"
#include "tables/l_Chapter.h"
#include "tables/l_EventNode.h"

namespace tidebook {

InGameManager::InterfaceHooks& InGameManager::Hooks() {
  static InterfaceHooks hooks;
  return hooks;
}

DataController& InGameManager::Game() {
  GameManager* game = GameManager::I();
  if (!game || !game->DataController()) throw std::logic_error("a command ran before the game controller exists");
  return *game->DataController();
}

// ---- story and settings ----

d_Sailor InGameManager::CreateCaptain(const l_Sailor& data) { return Game().CreateCaptain(data); }

void InGameManager::CreateStory(int index, const d_Sailor& cap) { Game().CreateStory(index, cap); }

void InGameManager::AddStorySlot() { Game().AddStorySlot(); }

void InGameManager::SelectStory(int index) { Game().SelectStory(index); }

void InGameManager::FirstIntoStory() { Game().FirstIntoStory(); }

void InGameManager::OpenAchievement(bool is_suddenly) {
  const std::vector<std::int32_t> reached = Game().ResultAchievement();
  if (is_suddenly && reached.empty()) return;
  if (Hooks().show_achievements) Hooks().show_achievements(reached);
}

void InGameManager::ChangeBGMVolume(float volume) {
  Game().Set_BGMVolume(volume);
  if (SoundManager* sounds = SoundManager::I()) sounds->ChangeBGMVolume();
}

void InGameManager::ChangeSFXVolume(float volume) {
  Game().Set_SFXVolume(volume);
  if (SoundManager* sounds = SoundManager::I()) sounds->ChangeSFXVolume();
}

void InGameManager::ChangeLanguage(eLanguage lang) {
  Game().Set_Language(lang);
  if (Hooks().language_changed) Hooks().language_changed();
}

void InGameManager::StartTutorial() { Game().StartTutorial(); }

void InGameManager::NextTutorial(eTutorial state) {
  const d_Story* story = Game().cur_story();
  if (!story || story->tutorial_finished) return;
  Game().NextTutorial(state);
  if (AnalysisManager* analytics = AnalysisManager::I()) analytics->SendEvent_Tuto(state);
}

void InGameManager::SkipTutorial() { Game().SkipTutorial(); }

void InGameManager::FinishTutorial() { Game().FinishTutorial(); }

// ---- the voyage ----

void InGameManager::StartSail(const l_Chapter& chapter) {
  Game().StartSail(chapter);
  if (AnalysisManager* analytics = AnalysisManager::I()) analytics->SendEvent_Sail(chapter.ChapterNumber());
}

void InGameManager::EndSail() { Game().EndSail(); }

void InGameManager::AnchorShip() {
  if (const d_Story* story = Game().cur_story()) {
    if (AnalysisManager* analytics = AnalysisManager::I()) analytics->SendEvent_SailCount(story->total_sail_count);
  }
  Game().AnchorShip();
  if (Hooks().hide_deck) Hooks().hide_deck();
}

void InGameManager::NextSailDay() { Game().NextSailDay(); }

void InGameManager::RemoveCargo(std::int32_t id) { Game().RemoveCargo(id); }

void InGameManager::ClearDailyLog() { Game().ClearDailyLog(); }

void InGameManager::PlayEventSound(const d_Event& event_data) {
  if (event_data.sound_played) return;
  if (event_data.cur_node_t) {
    if (SoundManager* sounds = SoundManager::I()) sounds->Play_OneShot(event_data.cur_node_t->Sound());
  }
  Game().PlayEventSound();
}

void InGameManager::NextEvent() { Game().NextEvent(); }
void InGameManager::EndEvent() { Game().EndEvent(); }
void InGameManager::StartEvent() { Game().StartEvent(); }
void InGameManager::LogSecondEventNode() { Game().LogSecondEventNode(); }
void InGameManager::NextEventNode() { Game().NextEventNode(); }
void InGameManager::ConfirmEventChoice() { Game().ConfirmEventChoice(); }
void InGameManager::ConfirmSelectSailor() { Game().ConfirmSelectSailor(); }
void InGameManager::StartEventBattle() { Game().StartEventBattle(); }
void InGameManager::EndEventBattle() { Game().EndEventBattle(); }
void InGameManager::StartEventDice() { Game().StartEventDice(); }
void InGameManager::StartEventSearch() { Game().StartEventSearch(); }
void InGameManager::EndEventSearch() { Game().EndEventSearch(); }
void InGameManager::ReturnShip() { Game().ReturnShip(); }
void InGameManager::GiveUpSail() { Game().GiveUpSail(); }
void InGameManager::SelectEventChoice(std::int32_t index) { Game().SelectEventChoice(index); }
void InGameManager::SelectEventSailor(std::int32_t index) { Game().SelectEventSailor(index); }
void InGameManager::ActionEventSearch(std::int32_t index) { Game().ActionEventSearch(index); }
void InGameManager::ActionEventBattle(eBattleBehavior behavior) { Game().ActionEventBattle(behavior); }

void InGameManager::ChangeFoodConsume(std::int32_t sailor_id, bool increase) {
  Game().ChangeFoodConsume(sailor_id, increase);
}

// ---- crew, ships, pets, items ----

void InGameManager::FireSailor(const d_Sailor& sailor) { Game().FireSailor(sailor); }

eExpState InGameManager::AddExpSailor(std::int32_t exp, std::int32_t sailor_id) {
  return Game().AddExpSailor(exp, sailor_id);
}

void InGameManager::OnBoardSailor(std::int32_t sailor_id) { Game().OnBoardSailor(sailor_id); }

void InGameManager::LeaveShipSailor(std::int32_t sailor_id) { Game().LeaveShipSailor(sailor_id); }

void InGameManager::UnlockShip(std::size_t index) {
  Game().UnlockShip(index);
  if (AnalysisManager* analytics = AnalysisManager::I()) analytics->SendEvent_Ship(static_cast<int>(index), true);
}

void InGameManager::UpgradeShip(std::size_t index) {
  Game().UpgradeShip(index);
  if (AnalysisManager* analytics = AnalysisManager::I()) analytics->SendEvent_Ship(static_cast<int>(index), false);
}

void InGameManager::AdBoostShip(std::size_t index) { Game().AdBoostShip(index); }

void InGameManager::ReadyShip(std::int32_t index) { Game().ReadyShip(index); }

void InGameManager::ChangeShipName(std::size_t index, const std::string& name) { Game().ChangeShipName(index, name); }

void InGameManager::EquipPet(std::int32_t index) { Game().EquipPet(index); }

void InGameManager::CreatePetEvent() { Game().CreatePetEvent(); }

void InGameManager::RewardPetEvent() {
  Game().RewardPetEvent();
  const d_Story* story = Game().cur_story();
  if (story && !story->Is_Sailing()) OpenAchievement(true);
}

eExpState InGameManager::GiftItem(std::int32_t id, std::int32_t sailor_uid) { return Game().GiftItem(id, sailor_uid); }

eExpState InGameManager::RetrieveItem(std::int32_t id, std::int32_t sailor_uid) {
  return Game().RetrieveItem(id, sailor_uid);
}

void InGameManager::SellItem(std::int32_t id) {
  Game().SellItem(id);
  OpenAchievement(true);
}

// ---- tavern and clinic ----

void InGameManager::StartRecruited(std::size_t index) { Game().StartRecruited(index); }

void InGameManager::DenyRecruited(std::size_t index) { Game().DenyRecruited(index); }

void InGameManager::FinishRecruited() { Game().FinishRecruited(); }

void InGameManager::AcceptRecruited(std::size_t index) {
  Game().AcceptRecruited(index);
  if (AnalysisManager* analytics = AnalysisManager::I()) analytics->SendEvent(eAnalysisCode::Assign_Crew);
}

void InGameManager::UnlockMoraleCure(std::size_t index) {
  Game().UnlockMoraleCure(index);
  if (AnalysisManager* analytics = AnalysisManager::I()) analytics->SendEvent_Morale(static_cast<int>(index));
}

void InGameManager::RegisterMoraleCure(std::size_t index, std::int32_t sailor_id) {
  Game().RegisterMoraleCure(index, sailor_id);
}

void InGameManager::StartMoraleCure(std::size_t index) { Game().StartMoraleCure(index); }

void InGameManager::AdBoost_Tavern(std::size_t index) { Game().AdBoost_Tavern(index); }

void InGameManager::FinishMoraleCure(std::size_t index) {
  Game().FinishMoraleCure(index);
  if (AnalysisManager* analytics = AnalysisManager::I()) analytics->SendEvent(eAnalysisCode::Morale_Cure);
}

void InGameManager::ClearAllTavern() { Game().ClearAllTavern(); }

void InGameManager::UnlockClinicCure(std::size_t index) {
  Game().UnlockClinicCure(index);
  if (AnalysisManager* analytics = AnalysisManager::I()) analytics->SendEvent_Clinic(static_cast<int>(index));
}

void InGameManager::RegisterClinicCure(std::size_t index, std::int32_t sailor_id) {
  Game().RegisterClinicCure(index, sailor_id);
}

void InGameManager::StartClinicCure(std::size_t index) { Game().StartClinicCure(index); }

void InGameManager::FinishClinicCure(std::size_t index) {
  Game().FinishClinicCure(index);
  if (AnalysisManager* analytics = AnalysisManager::I()) analytics->SendEvent(eAnalysisCode::Clinic_Cure);
}

void InGameManager::AdBoostClinicCure(std::size_t index) { Game().AdBoostClinic(index); }

void InGameManager::ClearAllClinicCure() { Game().ClearAllClinic(); }

// ---- payments ----

bool InGameManager::Is_Enough(ePayment_Type type, std::int32_t cost, eAdsDisplacement ads_code) {
  if (type == ePayment_Type::AD) {
    const AdsManager* ads = AdsManager::I();
    return ads && ads->isRewardedVideoPlacementCapped(ads_code);
  }
  return Game().Is_Enough(type, cost);
}

void InGameManager::OnPayment(ePayment_Type type, std::int32_t cost, std::function<void()> success_handler,
                              eAdsDisplacement ads_code) {
  if (type != ePayment_Type::AD) {
    Game().OnPayment(type, cost, success_handler);
    return;
  }
  if (AdsManager* ads = AdsManager::I()) ads->ShowRewardedVideo(ads_code, std::move(success_handler));
  if (AnalysisManager* analytics = AnalysisManager::I()) analytics->SendEvent(eAnalysisCode::AdClick);
}

}  // namespace tidebook
