/*
 * Passes the interface's commands to the game controller and keeps their exceptions from reaching
 * the screens. A command runs inside Guarded, or GuardedVoid when it has no answer to give, and
 * fetches the controller through Game(). After an exception the last save is restored and the
 * command_failed hook is called. Analytics, sounds and the other hooks sit around the guarded
 * call, not in it. GameManager::Init_game_setting must have run first; before that Game() throws,
 * which a guarded command turns into a refusal.
 */
#include "frame/InGameManager.h"

#include <stdexcept>
#include <utility>

#include "frame/CommandFailure.h"
#include "frame/GameManager.h"
#include "platform/PlatformLog.h"
#include "records/d_Event.h"
#include "records/d_Story.h"
#include "rules/DataController.h"
#include "services/AdsManager.h"
#include "services/AnalysisManager.h"
#include "services/SoundManager.h"
#include "tables/l_Chapter.h"
#include "tables/l_EventNode.h"

namespace tidebook {

// One set of hooks for the whole program, built on the first call and returned by reference so the
// interface can fill it in. The callers here test a hook before using it, so one left unset is
// skipped.
InGameManager::InterfaceHooks& InGameManager::Hooks() {
  static InterfaceHooks hooks;
  return hooks;
}

// Runs the command at once, before returning, which is why callers may capture their arguments by
// reference. name serves only the log. An answer from the command, allowed or refused, passes
// through unchanged; only a std::exception leads to the restore, and other thrown types go on to
// the caller.
CommandCheck InGameManager::Guarded(const char* name, const std::function<CommandCheck()>& command) {
  try {
    return command();
  } catch (const std::exception& failure) {
    PlatformLog::Error(std::string("command ") + name + " failed: " + failure.what());
    // A std::system_error for a full disk becomes SaveDiskFull; the logic_error from Game()
    // becomes ActionFailed.
    const CommandCheck told = CommandCheck::Refuse(CommandFailure::ReasonOf(failure));
    try {
      // The command may have stopped halfway, so its partial changes are dropped by going back to
      // the last save. This has its own try because it can fail as well: with no controller,
      // Game() throws again here, that is logged, and the first refusal is still returned.
      Game().RestoreLastSaved();
    } catch (const std::exception& restore_failure) {
      PlatformLog::Error(std::string("after ") + name + ", the last save could not be read back: " +
                         restore_failure.what());
    }
    // Called after the restore, so a handler that redraws does not show the half-changed state if
    // the restore worked.
    if (Hooks().command_failed) Hooks().command_failed(told.ReasonText());
    return told;
  }
}

// Lends Guarded an Allow answer and drops the result. The caller goes on to its next line even
// after a failure, which the interface learns of only through command_failed.
void InGameManager::GuardedVoid(const char* name, const std::function<void()>& command) {
  Guarded(name, [&] {
    command();
    return CommandCheck::Allow();
  });
}

// Sends analytics only for a command that was allowed and did not throw. It runs after Guarded has
// returned, so an exception in send would not restore the save or change the command's answer.
void InGameManager::Report(const CommandCheck& done, const std::function<void(AnalysisManager&)>& send) {
  if (!done) return;
  if (AnalysisManager* analytics = AnalysisManager::I()) send(*analytics);
}

// Can only narrow an answer: a refusal keeps its own reason, and a price that is not an advert
// passes unchanged. The cost is given as 0 because Is_Enough does not use it for adverts.
CommandCheck InGameManager::WithAdvert(CommandCheck check) {
  if (!check || !check.price().IsAdvert()) return check;
  if (!Is_Enough(ePayment_Type::AD, 0, check.price().placement)) return CommandCheck::Refuse(CommandRefusal::NoAdvert);
  return check;
}

// Throws instead of returning null, so a guarded command needs no check of its own. Both cases are
// possible early on: no GameManager yet, or one whose Init_game_setting has not run.
DataController& InGameManager::Game() {
  GameManager* game = GameManager::I();
  if (!game || !game->DataController()) throw std::logic_error("a command ran before the game controller exists");
  return *game->DataController();
}

// ---- story and settings ----

d_Sailor InGameManager::CreateCaptain(const l_Sailor& data) { return Game().CreateCaptain(data); }

CommandCheck InGameManager::CreateStory(int index, const d_Sailor& cap) {
  return Guarded("CreateStory", [&] { return Game().CreateStory(index, cap); });
}

CommandCheck InGameManager::AddStorySlot() {
  return Guarded("AddStorySlot", [&] { return Game().AddStorySlot(); });
}

CommandCheck InGameManager::SelectStory(int index) {
  return Guarded("SelectStory", [&] { return Game().SelectStory(index); });
}

void InGameManager::FirstIntoStory() {
  GuardedVoid("FirstIntoStory", [&] { Game().FirstIntoStory(); });
}

void InGameManager::OpenAchievement(bool is_suddenly) {
  // Declared outside the lambda so that it stays empty, not undefined, when the command fails.
  std::vector<std::int32_t> reached;
  GuardedVoid("OpenAchievement", [&] { reached = Game().ResultAchievement(); });
  // With is_suddenly set, an empty result shows nothing, so other commands can call this after
  // their work without opening a needless window. Without it the list is shown even when empty.
  if (is_suddenly && reached.empty()) return;
  if (Hooks().show_achievements) Hooks().show_achievements(reached);
}

void InGameManager::ChangeBGMVolume(float volume) {
  GuardedVoid("ChangeBGMVolume", [&] { Game().Set_BGMVolume(volume); });
  // No value is passed: the volume source set in GameManager::Init_game_setting reads the
  // controller, so the new volume has to be stored there first.
  if (SoundManager* sounds = SoundManager::I()) sounds->ChangeBGMVolume();
}

void InGameManager::ChangeSFXVolume(float volume) {
  GuardedVoid("ChangeSFXVolume", [&] { Game().Set_SFXVolume(volume); });
  if (SoundManager* sounds = SoundManager::I()) sounds->ChangeSFXVolume();
}

void InGameManager::ChangeLanguage(eLanguage lang) {
  GuardedVoid("ChangeLanguage", [&] { Game().Set_Language(lang); });
  // Comes after the new language is set, so a handler that asks the controller for it gets the new
  // one. It also runs after a failed change.
  if (Hooks().language_changed) Hooks().language_changed();
}

void InGameManager::StartTutorial() {
  GuardedVoid("StartTutorial", [&] { Game().StartTutorial(); });
}

void InGameManager::NextTutorial(eTutorial state) {
  // This check stands outside the guard, so the controller must already exist. With no story or a
  // finished tutorial, neither the step nor its analytics event happens.
  const d_Story* story = Game().cur_story();
  if (!story || story->tutorial_finished) return;
  GuardedVoid("NextTutorial", [&] { Game().NextTutorial(state); });
  if (AnalysisManager* analytics = AnalysisManager::I()) analytics->SendEvent_Tuto(state);
}

void InGameManager::SkipTutorial() {
  GuardedVoid("SkipTutorial", [&] { Game().SkipTutorial(); });
}

void InGameManager::FinishTutorial() {
  GuardedVoid("FinishTutorial", [&] { Game().FinishTutorial(); });
}

// ---- the voyage ----

CommandCheck InGameManager::StartSail(const l_Chapter& chapter) {
  const CommandCheck done = Guarded("StartSail", [&] { return Game().StartSail(chapter); });
  // A refused or failed departure sends no event.
  Report(done, [&](AnalysisManager& analytics) { analytics.SendEvent_Sail(chapter.ChapterNumber()); });
  return done;
}

void InGameManager::EndSail() {
  GuardedVoid("EndSail", [&] { Game().EndSail(); });
}

void InGameManager::AnchorShip() {
  // The count is read before the command, so what is sent is the number as it stood before
  // AnchorShip could change the story.
  if (const d_Story* story = Game().cur_story()) {
    if (AnalysisManager* analytics = AnalysisManager::I()) analytics->SendEvent_SailCount(story->total_sail_count);
  }
  GuardedVoid("AnchorShip", [&] { Game().AnchorShip(); });
  // Runs even when AnchorShip failed, as GuardedVoid does not pass the failure on.
  if (Hooks().hide_deck) Hooks().hide_deck();
}

CommandCheck InGameManager::SeeVoyageEnd(eVoyageEndSeen part) {
  return Guarded("SeeVoyageEnd", [&] { return Game().SeeVoyageEnd(part); });
}

CommandCheck InGameManager::NextSailDay() {
  return Guarded("NextSailDay", [&] { return Game().NextSailDay(); });
}

void InGameManager::RemoveCargo(std::int32_t id) {
  GuardedVoid("RemoveCargo", [&] { Game().RemoveCargo(id); });
}

void InGameManager::ClearDailyLog() {
  GuardedVoid("ClearDailyLog", [&] { Game().ClearDailyLog(); });
}

void InGameManager::PlayEventSound(const d_Event& event_data) {
  // An event already marked as played stops here, so drawing it again does not repeat the sound.
  // One without a current node makes no sound, yet the command below still runs for it.
  if (event_data.sound_played) return;
  if (event_data.cur_node_t) {
    if (SoundManager* sounds = SoundManager::I()) sounds->Play_OneShot(event_data.cur_node_t->Sound());
  }
  GuardedVoid("PlayEventSound", [&] { Game().PlayEventSound(); });
}

// The event steps below take no arguments and work on what the controller holds as current.
// NextEvent gives nothing back; the others return the controller's answer, so their callers can
// see a refusal.
void InGameManager::NextEvent() { GuardedVoid("NextEvent", [&] { Game().NextEvent(); }); }
CommandCheck InGameManager::EndEvent() { return Guarded("EndEvent", [&] { return Game().EndEvent(); }); }
CommandCheck InGameManager::StartEvent() { return Guarded("StartEvent", [&] { return Game().StartEvent(); }); }
CommandCheck InGameManager::LogSecondEventNode() { return Guarded("LogSecondEventNode", [&] { return Game().LogSecondEventNode(); }); }
CommandCheck InGameManager::NextEventNode() { return Guarded("NextEventNode", [&] { return Game().NextEventNode(); }); }
CommandCheck InGameManager::ConfirmEventChoice() { return Guarded("ConfirmEventChoice", [&] { return Game().ConfirmEventChoice(); }); }
CommandCheck InGameManager::ConfirmSelectSailor() { return Guarded("ConfirmSelectSailor", [&] { return Game().ConfirmSelectSailor(); }); }
CommandCheck InGameManager::StartEventBattle() { return Guarded("StartEventBattle", [&] { return Game().StartEventBattle(); }); }
CommandCheck InGameManager::EndEventBattle() { return Guarded("EndEventBattle", [&] { return Game().EndEventBattle(); }); }
CommandCheck InGameManager::StartEventDice() { return Guarded("StartEventDice", [&] { return Game().StartEventDice(); }); }
CommandCheck InGameManager::StartEventSearch() { return Guarded("StartEventSearch", [&] { return Game().StartEventSearch(); }); }
CommandCheck InGameManager::EndEventSearch() { return Guarded("EndEventSearch", [&] { return Game().EndEventSearch(); }); }

CommandCheck InGameManager::ReturnShip() {
  return Guarded("ReturnShip", [&] { return Game().ReturnShip(); });
}

CommandCheck InGameManager::GiveUpSail() {
  return Guarded("GiveUpSail", [&] { return Game().GiveUpSail(); });
}

// The index goes on as given: no range is checked here, so a bad one is the controller's to
// refuse.
CommandCheck InGameManager::SelectEventChoice(std::int32_t index) {
  return Guarded("SelectEventChoice", [&] { return Game().SelectEventChoice(index); });
}

CommandCheck InGameManager::SelectEventSailor(std::int32_t index) {
  return Guarded("SelectEventSailor", [&] { return Game().SelectEventSailor(index); });
}

CommandCheck InGameManager::ActionEventSearch(std::int32_t index) {
  return Guarded("ActionEventSearch", [&] { return Game().ActionEventSearch(index); });
}

CommandCheck InGameManager::ActionEventBattle(eBattleBehavior behavior) {
  return Guarded("ActionEventBattle", [&] { return Game().ActionEventBattle(behavior); });
}

CommandCheck InGameManager::ChangeFoodConsume(std::int32_t sailor_id, bool increase) {
  return Guarded("ChangeFoodConsume", [&] { return Game().ChangeFoodConsume(sailor_id, increase); });
}

// ---- crew, ships, pets, items ----

CommandCheck InGameManager::FireSailor(const d_Sailor& sailor) {
  return Guarded("FireSailor", [&] { return Game().FireSailor(sailor); });
}

eExpState InGameManager::AddExpSailor(std::int32_t exp, std::int32_t sailor_id) {
  // The starting value is also what a failed command returns, so a caller cannot tell a failure
  // from a Default answer by the result alone. BuyExpBonus, GiftItem and RetrieveItem work the
  // same way.
  eExpState state = eExpState::Default;
  GuardedVoid("AddExpSailor", [&] { state = Game().AddExpSailor(exp, sailor_id); });
  return state;
}

eExpState InGameManager::BuyExpBonus(std::int32_t sailor_id) {
  eExpState state = eExpState::Default;
  GuardedVoid("BuyExpBonus", [&] { state = Game().BuyExpBonus(sailor_id); });
  return state;
}

CommandCheck InGameManager::OnBoardSailor(std::int32_t sailor_id) {
  return Guarded("OnBoardSailor", [&] { return Game().OnBoardSailor(sailor_id); });
}

CommandCheck InGameManager::LeaveShipSailor(std::int32_t sailor_id) {
  return Guarded("LeaveShipSailor", [&] { return Game().LeaveShipSailor(sailor_id); });
}

CommandCheck InGameManager::UnlockShip(std::size_t index) {
  const CommandCheck done = Guarded("UnlockShip", [&] { return Game().UnlockShip(index); });
  // The flag tells the two ship events apart: true for an unlock, false for an upgrade.
  Report(done, [&](AnalysisManager& analytics) { analytics.SendEvent_Ship(static_cast<int>(index), true); });
  return done;
}

CommandCheck InGameManager::UpgradeShip(std::size_t index) {
  const CommandCheck done = Guarded("UpgradeShip", [&] { return Game().UpgradeShip(index); });
  Report(done, [&](AnalysisManager& analytics) { analytics.SendEvent_Ship(static_cast<int>(index), false); });
  return done;
}

CommandCheck InGameManager::AdBoostShip(std::size_t index) {
  return Guarded("AdBoostShip", [&] { return Game().AdBoostShip(index); });
}

// Here index is a signed 32-bit number, unlike the std::size_t of the other ship commands, so a
// negative value can reach the controller.
CommandCheck InGameManager::ReadyShip(std::int32_t index) {
  return Guarded("ReadyShip", [&] { return Game().ReadyShip(index); });
}

void InGameManager::ChangeShipName(std::size_t index, const std::string& name) {
  GuardedVoid("ChangeShipName", [&] { Game().ChangeShipName(index, name); });
}

CommandCheck InGameManager::EquipPet(std::int32_t index) {
  return Guarded("EquipPet", [&] { return Game().EquipPet(index); });
}

CommandCheck InGameManager::CreatePetEvent() {
  return Guarded("CreatePetEvent", [&] { return Game().CreatePetEvent(); });
}

CommandCheck InGameManager::RewardPetEvent() {
  const CommandCheck done = Guarded("RewardPetEvent", [&] { return Game().RewardPetEvent(); });
  // Read after the command, so the sailing test sees the state the reward left behind.
  // Achievements open only off a voyage, and only if one was reached.
  const d_Story* story = Game().cur_story();
  if (done && story && !story->Is_Sailing()) OpenAchievement(true);
  return done;
}

eExpState InGameManager::GiftItem(std::int32_t id, std::int32_t sailor_uid) {
  eExpState state = eExpState::Default;
  GuardedVoid("GiftItem", [&] { state = Game().GiftItem(id, sailor_uid); });
  return state;
}

eExpState InGameManager::RetrieveItem(std::int32_t id, std::int32_t sailor_uid) {
  eExpState state = eExpState::Default;
  GuardedVoid("RetrieveItem", [&] { state = Game().RetrieveItem(id, sailor_uid); });
  return state;
}

CommandCheck InGameManager::SellItem(std::int32_t id) {
  const CommandCheck done = Guarded("SellItem", [&] { return Game().SellItem(id); });
  // Checking achievements is a guarded command of its own: if it fails, done still reports the
  // sale as allowed, although the controller has gone back to its last save.
  if (done) OpenAchievement(true);
  return done;
}

// ---- tavern and clinic ----

CommandCheck InGameManager::StartRecruited(std::size_t index) {
  return Guarded("StartRecruited", [&] { return Game().StartRecruited(index); });
}

void InGameManager::DenyRecruited(std::size_t index) {
  GuardedVoid("DenyRecruited", [&] { Game().DenyRecruited(index); });
}

void InGameManager::FinishRecruited() {
  GuardedVoid("FinishRecruited", [&] { Game().FinishRecruited(); });
}

CommandCheck InGameManager::AcceptRecruited(std::size_t index) {
  const CommandCheck done = Guarded("AcceptRecruited", [&] { return Game().AcceptRecruited(index); });
  // Only an accepted recruit is counted; StartRecruited, DenyRecruited and FinishRecruited send
  // nothing.
  Report(done, [&](AnalysisManager& analytics) { analytics.SendEvent(eAnalysisCode::Assign_Crew); });
  return done;
}

CommandCheck InGameManager::UnlockMoraleCure(std::size_t index) {
  const CommandCheck done = Guarded("UnlockMoraleCure", [&] { return Game().UnlockMoraleCure(index); });
  // The event carries the number of the unlocked place, counted from 0 if the index is.
  Report(done, [&](AnalysisManager& analytics) { analytics.SendEvent_Morale(static_cast<int>(index)); });
  return done;
}

void InGameManager::RegisterMoraleCure(std::size_t index, std::int32_t sailor_id) {
  // No answer comes back, so a failure reaches the interface only through the command_failed hook.
  GuardedVoid("RegisterMoraleCure", [&] { Game().RegisterMoraleCure(index, sailor_id); });
}

CommandCheck InGameManager::StartMoraleCure(std::size_t index) {
  return Guarded("StartMoraleCure", [&] { return Game().StartMoraleCure(index); });
}

CommandCheck InGameManager::AdBoost_Tavern(std::size_t index) {
  return Guarded("AdBoost_Tavern", [&] { return Game().AdBoost_Tavern(index); });
}

CommandCheck InGameManager::FinishMoraleCure(std::size_t index) {
  const CommandCheck done = Guarded("FinishMoraleCure", [&] { return Game().FinishMoraleCure(index); });
  // Counted when the cure is finished, not when StartMoraleCure begins it; the clinic does the
  // same.
  Report(done, [&](AnalysisManager& analytics) { analytics.SendEvent(eAnalysisCode::Morale_Cure); });
  return done;
}

void InGameManager::ClearAllTavern() {
  GuardedVoid("ClearAllTavern", [&] { Game().ClearAllTavern(); });
}

CommandCheck InGameManager::UnlockClinicCure(std::size_t index) {
  const CommandCheck done = Guarded("UnlockClinicCure", [&] { return Game().UnlockClinicCure(index); });
  Report(done, [&](AnalysisManager& analytics) { analytics.SendEvent_Clinic(static_cast<int>(index)); });
  return done;
}

void InGameManager::RegisterClinicCure(std::size_t index, std::int32_t sailor_id) {
  GuardedVoid("RegisterClinicCure", [&] { Game().RegisterClinicCure(index, sailor_id); });
}

CommandCheck InGameManager::StartClinicCure(std::size_t index) {
  return Guarded("StartClinicCure", [&] { return Game().StartClinicCure(index); });
}

CommandCheck InGameManager::FinishClinicCure(std::size_t index) {
  const CommandCheck done = Guarded("FinishClinicCure", [&] { return Game().FinishClinicCure(index); });
  Report(done, [&](AnalysisManager& analytics) { analytics.SendEvent(eAnalysisCode::Clinic_Cure); });
  return done;
}

CommandCheck InGameManager::AdBoostClinicCure(std::size_t index) {
  // The controller's method is called AdBoostClinic, while the log shows the name given here.
  // ClearAllClinicCure differs from its controller method in the same way.
  return Guarded("AdBoostClinicCure", [&] { return Game().AdBoostClinic(index); });
}

void InGameManager::ClearAllClinicCure() {
  GuardedVoid("ClearAllClinicCure", [&] { Game().ClearAllClinic(); });
}

// ---- payments ----

bool InGameManager::Is_Enough(ePayment_Type type, std::int32_t cost, eAdsDisplacement ads_code) {
  // For an advert neither cost nor the controller plays a part, and without an AdsManager the
  // answer is false.
  if (type == ePayment_Type::AD) {
    const AdsManager* ads = AdsManager::I();
    return ads && ads->isRewardedVideoPlacementCapped(ads_code);
  }
  // Not guarded: with no controller, the logic_error from Game() goes to the caller.
  return Game().Is_Enough(type, cost);
}

// Ordinary payments hand success_handler to the controller inside the guard, so an exception it
// throws during that call is treated as a failed command. Adverts hand it to AdsManager outside
// the guard, and nothing here reports how the advert ended.
void InGameManager::OnPayment(ePayment_Type type, std::int32_t cost, std::function<void()> success_handler,
                              eAdsDisplacement ads_code) {
  if (type != ePayment_Type::AD) {
    GuardedVoid("OnPayment", [&] { Game().OnPayment(type, cost, success_handler); });
    return;
  }
  // The handler is moved away here, so it must not be used below. With no AdsManager it is dropped
  // without being called.
  if (AdsManager* ads = AdsManager::I()) ads->ShowRewardedVideo(ads_code, std::move(success_handler));
  if (AnalysisManager* analytics = AnalysisManager::I()) analytics->SendEvent(eAnalysisCode::AdClick);
}

}  // namespace tidebook
