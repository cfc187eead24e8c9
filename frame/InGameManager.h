#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "services/utility/Singleton.h"
#include "records/d_Sailor.h"
#include "records/eBattleBehavior.h"
#include "records/eExpState.h"
#include "records/ePayment_Type.h"
#include "records/eTutorial.h"
#include "records/eVoyageEndSeen.h"
#include "rules/eAdsDisplacement.h"
#include "rules/commands/CommandCheck.h"
#include "tables/eLanguage.h"

namespace tidebook {

class AnalysisManager;
class DataController;
class d_Event;
class l_Chapter;
class l_Sailor;

// The one way the interface changes the game: each command runs the game controller's
// operation of the same meaning and adds the frame's part (analytics, adverts, sound, the
// achievement popup, refreshes). It holds no state of its own.
//
// Commands that answer a CommandCheck were refused (and changed nothing) when it says so; one
// whose price is an advert runs once the advert has rewarded. Every command runs inside one
// guard: whatever it throws (a full disk, a missing table row) is logged with the command's
// name, the game goes back to exactly what was last saved, and the player is told.
class InGameManager : public Singleton<InGameManager> {
 public:
  // The interface sits above the frame and fills these in when it is built; a command whose
  // hook is empty still does everything else it names.
  struct InterfaceHooks {
    std::function<void(const std::vector<std::int32_t>& reached)> show_achievements;
    std::function<void()> language_changed;
    std::function<void()> hide_deck;
    // A command failed and the game went back to its last save: the pages are stale.
    std::function<void(const std::string& message)> command_failed;
  };
  static InterfaceHooks& Hooks();

  // Story and settings.
  d_Sailor CreateCaptain(const l_Sailor& data);
  CommandCheck CreateStory(int index, const d_Sailor& cap);
  CommandCheck AddStorySlot();
  CommandCheck SelectStory(int index);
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
  CommandCheck StartSail(const l_Chapter& chapter);
  void EndSail();
  void AnchorShip();
  CommandCheck SeeVoyageEnd(eVoyageEndSeen part);
  CommandCheck NextSailDay();
  void RemoveCargo(std::int32_t id);
  void ClearDailyLog();
  // Plays the node's sound once per event, then marks it played.
  void PlayEventSound(const d_Event& event_data);
  void NextEvent();
  CommandCheck EndEvent();
  CommandCheck StartEvent();
  CommandCheck LogSecondEventNode();
  CommandCheck NextEventNode();
  CommandCheck ConfirmEventChoice();
  CommandCheck ConfirmSelectSailor();
  CommandCheck StartEventBattle();
  CommandCheck EndEventBattle();
  CommandCheck StartEventDice();
  CommandCheck StartEventSearch();
  CommandCheck EndEventSearch();
  CommandCheck ReturnShip();
  CommandCheck GiveUpSail();
  CommandCheck SelectEventChoice(std::int32_t index);
  CommandCheck SelectEventSailor(std::int32_t index);
  CommandCheck ActionEventSearch(std::int32_t index);
  CommandCheck ActionEventBattle(eBattleBehavior behavior);
  CommandCheck ChangeFoodConsume(std::int32_t sailor_id, bool increase);

  // Crew, ships, pets, items.
  CommandCheck FireSailor(const d_Sailor& sailor);
  eExpState AddExpSailor(std::int32_t exp, std::int32_t sailor_id);
  eExpState BuyExpBonus(std::int32_t sailor_id);
  CommandCheck OnBoardSailor(std::int32_t sailor_id);
  CommandCheck LeaveShipSailor(std::int32_t sailor_id);
  CommandCheck UnlockShip(std::size_t index);
  CommandCheck UpgradeShip(std::size_t index);
  CommandCheck AdBoostShip(std::size_t index);
  CommandCheck ReadyShip(std::int32_t index);
  void ChangeShipName(std::size_t index, const std::string& name);
  CommandCheck EquipPet(std::int32_t index);
  CommandCheck CreatePetEvent();
  CommandCheck RewardPetEvent();
  eExpState GiftItem(std::int32_t id, std::int32_t sailor_uid);
  eExpState RetrieveItem(std::int32_t id, std::int32_t sailor_uid);
  CommandCheck SellItem(std::int32_t id);

  // Tavern and clinic.
  CommandCheck StartRecruited(std::size_t index);
  void DenyRecruited(std::size_t index);
  void FinishRecruited();
  CommandCheck AcceptRecruited(std::size_t index);
  CommandCheck UnlockMoraleCure(std::size_t index);
  void RegisterMoraleCure(std::size_t index, std::int32_t sailor_id);
  CommandCheck StartMoraleCure(std::size_t index);
  CommandCheck AdBoost_Tavern(std::size_t index);
  CommandCheck FinishMoraleCure(std::size_t index);
  void ClearAllTavern();
  CommandCheck UnlockClinicCure(std::size_t index);
  void RegisterClinicCure(std::size_t index, std::int32_t sailor_id);
  CommandCheck StartClinicCure(std::size_t index);
  CommandCheck FinishClinicCure(std::size_t index);
  CommandCheck AdBoostClinicCure(std::size_t index);
  void ClearAllClinicCure();

  // An advert price is refused while no advert can be shown; any other answer as it stands.
  CommandCheck WithAdvert(CommandCheck check);

  // Payments.
  bool Is_Enough(ePayment_Type type, std::int32_t cost, eAdsDisplacement ads_code = eAdsDisplacement::End);
  void OnPayment(ePayment_Type type, std::int32_t cost, std::function<void()> success_handler,
                 eAdsDisplacement ads_code = eAdsDisplacement::End);

 private:
  static DataController& Game();
  // Runs a command inside the guard; a failure answers with the reason told to the player.
  CommandCheck Guarded(const char* name, const std::function<CommandCheck()>& command);
  void GuardedVoid(const char* name, const std::function<void()>& command);
  // The analytics event of a command that was done; a refused one reports nothing.
  static void Report(const CommandCheck& done, const std::function<void(AnalysisManager&)>& send);

};

}  // namespace tidebook
