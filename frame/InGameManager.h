#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "frame/Singleton.h"
#include "records/d_Sailor.h"
#include "records/eBattleBehavior.h"
#include "records/eExpState.h"
#include "records/ePayment_Type.h"
#include "records/eTutorial.h"
#include "rules/eAdsDisplacement.h"
#include "tables/eLanguage.h"

namespace tidebook {

class DataController;
class d_Event;
class l_Chapter;
class l_Sailor;

// The one way the interface changes the game: each command runs the game controller's
// operation of the same meaning and adds the frame's part (analytics, adverts, sound, the
// achievement popup, refreshes). It holds no state of its own.
class InGameManager : public Singleton<InGameManager> {
 public:
  // The interface sits above the frame and fills these in when it is built; a command whose
  // hook is empty still does everything else it names.
  struct InterfaceHooks {
    std::function<void(const std::vector<std::int32_t>& reached)> show_achievements;
    std::function<void()> language_changed;
    std::function<void()> hide_deck;
  };
  static InterfaceHooks& Hooks();

  // Story and settings.
  d_Sailor CreateCaptain(const l_Sailor& data);
  void CreateStory(int index, const d_Sailor& cap);
  void AddStorySlot();
  void SelectStory(int index);
  void FirstIntoStory();
  void OpenAchievement(bool is_suddenly);
  void ChangeBGMVolume(float volume);
  void ChangeSFXVolume(float volume);
  void ChangeLanguage(eLanguage lang);
  void StartTutorial();
  void NextTutorial(eTutorial state);
  void SkipTutorial();
  void FinishTutorial();

  // The voyage.
  void StartSail(const l_Chapter& chapter);
  void EndSail();
  void AnchorShip();
  void NextSailDay();
  void RemoveCargo(std::int32_t id);
  void ClearDailyLog();
  // Plays the node's sound once per event, then marks it played.
  void PlayEventSound(const d_Event& event_data);
  void NextEvent();
  void EndEvent();
  void StartEvent();
  void LogSecondEventNode();
  void NextEventNode();
  void ConfirmEventChoice();
  void ConfirmSelectSailor();
  void StartEventBattle();
  void EndEventBattle();
  void StartEventDice();
  void StartEventSearch();
  void EndEventSearch();
  void ReturnShip();
  void GiveUpSail();
  void SelectEventChoice(std::int32_t index);
  void SelectEventSailor(std::int32_t index);
  void ActionEventSearch(std::int32_t index);
  void ActionEventBattle(eBattleBehavior behavior);
  void ChangeFoodConsume(std::int32_t sailor_id, bool increase);

  // Crew, ships, pets, items.
  void FireSailor(const d_Sailor& sailor);
  eExpState AddExpSailor(std::int32_t exp, std::int32_t sailor_id);
  void OnBoardSailor(std::int32_t sailor_id);
  void LeaveShipSailor(std::int32_t sailor_id);
  void UnlockShip(std::size_t index);
  void UpgradeShip(std::size_t index);
  void AdBoostShip(std::size_t index);
  void ReadyShip(std::int32_t index);
  void ChangeShipName(std::size_t index, const std::string& name);
  void EquipPet(std::int32_t index);
  void CreatePetEvent();
  void RewardPetEvent();
  eExpState GiftItem(std::int32_t id, std::int32_t sailor_uid);
  eExpState RetrieveItem(std::int32_t id, std::int32_t sailor_uid);
  void SellItem(std::int32_t id);

  // Tavern and clinic.
  void StartRecruited(std::size_t index);
  void DenyRecruited(std::size_t index);
  void FinishRecruited();
  void AcceptRecruited(std::size_t index);
  void UnlockMoraleCure(std::size_t index);
  void RegisterMoraleCure(std::size_t index, std::int32_t sailor_id);
  void StartMoraleCure(std::size_t index);
  void AdBoost_Tavern(std::size_t index);
  void FinishMoraleCure(std::size_t index);
  void ClearAllTavern();
  void UnlockClinicCure(std::size_t index);
  void RegisterClinicCure(std::size_t index, std::int32_t sailor_id);
  void StartClinicCure(std::size_t index);
  void FinishClinicCure(std::size_t index);
  void AdBoostClinicCure(std::size_t index);
  void ClearAllClinicCure();

  // Payments.
  bool Is_Enough(ePayment_Type type, std::int32_t cost, eAdsDisplacement ads_code = eAdsDisplacement::End);
  void OnPayment(ePayment_Type type, std::int32_t cost, std::function<void()> success_handler,
                 eAdsDisplacement ads_code = eAdsDisplacement::End);

 private:
  static DataController& Game();
};

}  // namespace tidebook
