#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "records/DataCenter.h"
#include "records/eBattleBehavior.h"
#include "records/eExpState.h"
#include "records/ePayment_Type.h"
#include "records/eVoyageEndSeen.h"
#include "rules/ChangeListeners.h"
#include "rules/commands/CommandCheck.h"
#include "tables/eLanguage.h"

namespace tidebook {

class FileManager;
class l_Chapter;
class l_ItemBuff;
class l_Sailor;

// Every operation that changes the saved state, and the loading and saving of it.
class DataController {
 public:
  static constexpr const char* GameFileName = "save_game";
  // Followed by the slot index: "save_story0", "save_story1", ...
  static constexpr const char* StoryFileName = "save_story";

  // Creates the empty state container.
  void Initialize();
  // Reads the saves, or creates and writes the defaults on the first start. A save that cannot
  // be read is kept aside under a ".corrupt-" name and the game goes on without it; see
  // LoadProblem().
  void Load();
  void Save_System();
  // Reads the system record and every story back from their files, dropping whatever changed in
  // memory since they were written.
  void RestoreLastSaved();
  // Writes the current story; nothing when its slot is empty.
  void Save_Story();
  void Save();

  void Set_BGMVolume(float volume);
  void Set_SFXVolume(float volume);
  void Set_Language(eLanguage lang);

  // Whether the last Load() had to set a save aside, and what happened, one line per file,
  // so the interface can tell the player.
  bool HasLoadProblem() const { return !load_problems_.empty(); }
  std::string LoadProblem() const;

  DataCenter& data_center() const;
  d_Game& data_game() const { return data_center().data_game; }
  d_Story* cur_story() const { return data_center().cur_story(); }
  std::vector<std::unique_ptr<d_Story>>& list_story() const { return data_center().list_story; }
  float BGM_Volume() const { return data_game().bgm_volume; }
  float SFX_Volume() const { return data_game().sfx_volume; }
  eLanguage Language() const { return data_game().language; }

  static std::string StoryFileNameOf(int slot);

  // ---- change notifications: set and cleared by the pages ----
  // Money or food changed.
  ChangeListeners<const d_Wallet&> on_update_wallet_handler;
  // The ready ship or its crew changed.
  ChangeListeners<> on_update_ship_handler;
  // The running event changed (a pet's gift, a check confirmed or decided).
  ChangeListeners<> on_update_event_state;
  ChangeListeners<> on_updata_tutorial_handler;

  // ---- shortcuts into the current story (none while its slot is empty) ----
  d_Sailor* captain() const;
  d_Sailor* data_captain() const { return captain(); }
  std::vector<d_Ship>* list_ship() const;
  std::vector<d_Sailor>* list_sailor() const;

  // ---- port, crew and story operations ----
  // Every operation below works on the current story and expects one; indexes and ids come from
  // the lists the interface shows. "Saves" means the story file; "saves both" the system file
  // first, then the story file. An operation that answers a CommandCheck asks PortChecks or
  // VoyageChecks first, changes and saves nothing when refused, and pays its own gold price.

  // Story slots.
  // A captain of the row's class with the class's captain name; nothing is stored.
  d_Sailor CreateCaptain(const l_Sailor& data) const;
  // A new story in slot index with cap as captain, made current; saves both.
  CommandCheck CreateStory(int index, const d_Sailor& cap);
  // One more empty slot, up to MaxStorySlot; writes the system file. Its advert is the facade's.
  CommandCheck AddStorySlot();
  // Refused for an empty slot or one not open.
  CommandCheck SelectStory(int index);
  // The first entry into a story: its first voyage is number 1; saves both.
  void FirstIntoStory();

  // Sailors.
  // A random level-1 recruit with a name from its class's name pool.
  d_Sailor CreateSailor(std::int32_t uid) const;
  // The captain for -1, else the crew member with the uid; none when absent.
  d_Sailor* GetSailor(std::int32_t uid) const;
  eExpState AddExpSailor(std::int32_t exp, std::int32_t sailor_id);
  // Pays one experience bonus unit for the sailor; Default (and nothing paid) when refused.
  eExpState BuyExpBonus(std::int32_t sailor_id);
  CommandCheck OnBoardSailor(std::int32_t sailor_id);
  CommandCheck LeaveShipSailor(std::int32_t sailor_id);
  // Off the ship, out of the crew and out of every tavern and clinic slot.
  CommandCheck FireSailor(const d_Sailor& sailor);

  // Tavern (index = slot index).
  CommandCheck StartRecruited(std::size_t index);
  // Creates the waiting recruit once; a recruit already waiting stays.
  void FinishRecruited();
  CommandCheck AcceptRecruited(std::size_t index);
  void DenyRecruited(std::size_t index);
  CommandCheck UnlockMoraleCure(std::size_t index);
  // Registers without saving: the registration lasts while the tavern is open.
  void RegisterMoraleCure(std::size_t index, std::int32_t sailor_id);
  CommandCheck StartMoraleCure(std::size_t index);
  CommandCheck FinishMoraleCure(std::size_t index);
  CommandCheck AdBoost_Tavern(std::size_t index);
  void ClearAllTavern();

  // Clinic.
  CommandCheck UnlockClinicCure(std::size_t index);
  // Registers without saving, with the price and time of the sailor's curable conditions.
  void RegisterClinicCure(std::size_t index, std::int32_t sailor_id);
  CommandCheck StartClinicCure(std::size_t index);
  CommandCheck FinishClinicCure(std::size_t index);
  CommandCheck AdBoostClinic(std::size_t index);
  void ClearAllClinic();

  // Shipyard (index into list_ship).
  CommandCheck UnlockShip(std::size_t index);
  CommandCheck UpgradeShip(std::size_t index);
  CommandCheck AdBoostShip(std::size_t index);
  // Makes another ship ready and sends the crew ashore.
  CommandCheck ReadyShip(std::int32_t index);
  void ChangeShipName(std::size_t index, const std::string& name);

  // Items (id: the item row id; sailor_uid: a crew member).
  static d_Item CreateItem(const l_ItemBuff& buff);
  // The captain's item goes to the sailor, who gains its loyalty as experience. Nothing happens
  // (Default, no save) when the captain does not carry it.
  eExpState GiftItem(std::int32_t id, std::int32_t sailor_uid);
  // Back to the captain, and the loyalty is taken away again; nothing when the sailor lacks it.
  eExpState RetrieveItem(std::int32_t id, std::int32_t sailor_uid);
  // Sold for its price (which may be 0); nothing when the captain does not carry it.
  CommandCheck SellItem(std::int32_t id);

  // Money. OnPayment never refuses: its callers check Is_Enough first.
  bool Is_Enough(ePayment_Type type, std::int32_t cost) const;
  void OnPayment(ePayment_Type type, std::int32_t cost, const std::function<void()>& payment_event_handler = {});
  // Does not save; the caller does.
  void OnGain(ePayment_Type type, std::int32_t cost);

  // Pets: each asks PetChecks; the gift's advert is the facade's.
  CommandCheck EquipPet(std::int32_t index);
  CommandCheck CreatePetEvent();
  CommandCheck RewardPetEvent();

  // Achievements: the indexes reached since the last evaluation; saves both.
  std::vector<std::int32_t> ResultAchievement();

  // Tutorial.
  void StartTutorial();
  // Advances from state when it is the current step; notifies and saves in every case.
  void NextTutorial(eTutorial state);
  void FinishTutorial();
  void SkipTutorial();

  // ---- the voyage: departure, days, return and anchoring ----
  // Every operation below works on the current story's voyage and its ready ship, and does
  // nothing while no voyage is under way (StartSail excepted) or its ship is missing.
  CommandCheck StartSail(const l_Chapter& chapter);
  // One night and the next day; nothing once the voyage has ended.
  CommandCheck NextSailDay();
  CommandCheck ReturnShip();
  CommandCheck GiveUpSail();
  // The pay-out: cargo sold, part of the voyage gold turned into experience for the free crew.
  void EndSail();
  void AnchorShip();
  // The player has read a part of the ended voyage's summary; refused for a part read already.
  CommandCheck SeeVoyageEnd(eVoyageEndSeen part);
  CommandCheck ChangeFoodConsume(std::int32_t sailor_uid, bool increase);
  void RemoveCargo(std::int32_t cargo_id);
  void ClearDailyLog();
  // Ends the voyage as a failure when the ship has sunk or nobody of the crew is free.
  void CheckSailFailure();
  void FailSail();

  // ---- the day's event, step by step ----
  // Each step asks EventChecks and is refused, changing and saving nothing, when the current
  // event is not at the step it belongs to, so a repeated or late press cannot move it off its path.
  CommandCheck StartEvent();
  CommandCheck LogSecondEventNode();
  CommandCheck SelectEventChoice(std::int32_t choice_index);
  CommandCheck ConfirmEventChoice();
  CommandCheck SelectEventSailor(std::int32_t sailor_index);
  CommandCheck ConfirmSelectSailor();
  CommandCheck StartEventDice();
  CommandCheck StartEventBattle();
  // A Skill is refused until the skill is charged.
  CommandCheck ActionEventBattle(eBattleBehavior behaviour);
  CommandCheck EndEventBattle();
  CommandCheck StartEventSearch();
  // A card already turned, or outside the table, is refused.
  CommandCheck ActionEventSearch(std::int32_t card_index);
  CommandCheck EndEventSearch();
  void ReservationEventNode();
  CommandCheck NextEventNode();
  CommandCheck EndEvent();
  // Brings a parked event forward once the current one is finished; saves only then.
  void NextEvent();
  void PlayEventSound();

 private:
  d_Story& Story() const;
  void NotifyShip() const { on_update_ship_handler.Notify(); }
  void NotifyWallet() const;
  // Pays an allowed command's wallet price (an advert is the facade's); the command saves.
  void PayPrice(const CommandCheck& check);
  // Buffs follow a changed item while a voyage runs.
  void RefreshVoyageBuffs();
  // The running voyage and its ship; none when no voyage runs or its ship is gone.
  d_Sail* Voyage() const;
  d_Ship* VoyageShip() const;
  // A node's first text is shown: its results are paid, the crew and the voyage are checked, and
  // a last node (or a failed voyage) writes the event's summary.
  void EnterNodeResults();
  void AddVisitedNode();
  // The reserved node becomes current and its first text and results follow.
  void EnterNextNode(d_Event& event);
  // A check was decided: the next node is reserved and the check's lines are written.
  void DecideCheck(bool success, const d_Log& result_line);

  static FileManager& Files();
  void LoadStories(FileManager& files);
  void StartFresh();
  // Keeps the unreadable file aside, logs it and records the problem for the player.
  void SetAside(FileManager& files, const std::string& file_name, const std::exception& failure);
  // A new system record opening a slot for every story file there, so none is hidden.
  void RebuildSystemRecord(FileManager& files);

  std::unique_ptr<DataCenter> data_center_;
  std::vector<std::string> load_problems_;
};

}  // namespace tidebook
