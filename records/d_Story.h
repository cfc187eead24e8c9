#pragma once

#include <cstdint>
#include <vector>

#include "records/d_Achievement.h"
#include "records/d_Base.h"
#include "records/d_Chapter.h"
#include "records/d_Clinic.h"
#include "records/d_Log.h"
#include "records/d_Pet.h"
#include "records/d_Sail.h"
#include "records/d_Sailor.h"
#include "records/d_Ship.h"
#include "records/d_Tavern.h"
#include "records/d_Wallet.h"
#include "records/eTutorial.h"
#include "records/eVoyageEndSeen.h"
#include "tables/e_ShipType.h"

namespace tidebook {

// One save slot ("save_story{slot}"): a captain, the crew, the ships, the port and the voyage.
//
// list_ship_crew and the voyage's crew point into list_crew and at data_captain, so the crew
// list changes only through AddCrew and RemoveCrew, which point them at the right sailors
// again; for the same reason a story is neither copied nor moved.
//
// Pets: removing a pet listed before the equipped one moves select_pet_index down with it, so
// the same pet stays equipped.
class d_Story : public d_Base {
 public:
  d_Story() = default;
  d_Story(const d_Story&) = delete;
  d_Story& operator=(const d_Story&) = delete;

  template <typename Self, typename Visit>
  static void Fields(Self& self, Visit&& visit) {
    visit("tutorial_finished", self.tutorial_finished);
    visit("is_first", self.is_first);
    visit("total_sail_count", self.total_sail_count);
    visit("sailor_last_id", self.sailor_last_id);
    visit("select_ship_index", self.select_ship_index);
    visit("select_pet_index", self.select_pet_index);
    visit("select_chapter_id", self.select_chapter_id);
    visit("tutorial_state", self.tutorial_state);
    visit("data_sail", self.data_sail);
    visit("data_wallet", self.data_wallet);
    visit("data_tavern", self.data_tavern);
    visit("data_clinic", self.data_clinic);
    visit("data_captain", self.data_captain);
    visit("data_recruited", self.data_recruited);
    visit("data_achievement", self.data_achievement);
    visit("list_crew", self.list_crew);
    visit("list_ship", self.list_ship);
    visit("list_pet", self.list_pet);
    visit("list_chapter", self.list_chapter);
    visit("list_ship_crew_id", self.list_ship_crew_id);
    visit("list_acc_event_node", self.list_acc_event_node);
    visit("voyage_end_seen", self.voyage_end_seen);
    visit("list_log", self.list_log);
  }

  bool tutorial_finished = false;
  bool is_first = true;
  std::int32_t total_sail_count = 0;
  std::int32_t sailor_last_id = 0;
  std::int32_t select_ship_index = -1;
  std::int32_t select_pet_index = -1;
  std::int32_t select_chapter_id = 0;
  eTutorial tutorial_state = eTutorial::None;
  d_Sail data_sail;
  d_Wallet data_wallet;
  d_Tavern data_tavern;
  d_Clinic data_clinic;
  d_Sailor data_captain;
  d_Sailor data_recruited;  // state None: nobody waits in the tavern
  d_Achievement data_achievement;
  std::vector<d_Sailor> list_crew;
  std::vector<d_Ship> list_ship;
  std::vector<d_Pet> list_pet;
  std::vector<d_Chapter> list_chapter;
  std::vector<std::int32_t> list_ship_crew_id;
  std::vector<std::int32_t> list_acc_event_node;
  // Saves from before the marker have read everything.
  eVoyageEndSeen voyage_end_seen = eVoyageEndSeen::FreePort;
  std::vector<d_Sailor*> list_ship_crew;  // not stored: the sailors of list_ship_crew_id
  // The logs of the last arrival in port, kept until the free port summary has been read.
  std::vector<d_Log> list_log;

  // A voyage is under way and has not ended yet.
  bool Is_Sailing() const { return data_sail.is_sailing && !data_sail.is_finish; }
  bool Has_Seen(eVoyageEndSeen part) const { return voyage_end_seen >= part; }
  // The voyage has ended but its crew's share or level changes are unread: the story's place
  // is still the sea.
  bool Is_VoyageEndUnread() const {
    return data_sail.is_sailing && data_sail.is_finish && !Has_Seen(eVoyageEndSeen::LevelUps);
  }
  // None for a negative index (or one past the list).
  d_Ship* Cur_Ship();
  d_Pet* Cur_Pet();

  // The creation values; the captain, the ships and the achievements follow once the captain
  // is chosen.
  void Initialize();
  void CreateChapterList();
  void CreateShipList();
  void CreatePet();
  void CreateGold();
  void CreateAchievement();

  // False when no ship is ready, the ship is full or nobody of the crew has the id.
  bool InsertOnBoardSailor(std::int32_t sailor_id);
  // True without a ready ship, or once the ship's Crew stat is reached (the captain counts).
  bool Is_FullShip() const;
  void RemoveOnBoardSailor(std::int32_t sailor_id);
  bool Is_FullCrew() const;
  // The captain for -1, else the crew member with the uid; none when absent.
  d_Sailor* FindSailor(std::int32_t uid);
  // The captain first when it qualifies, then the crew in order.
  std::vector<d_Sailor*> Get_MoraleCureSailor();
  std::vector<d_Sailor*> Get_ClinicCureSailor();

  void AddCrew(d_Sailor sailor);
  // Takes the sailor off the ship first; false when nobody of the crew has the id.
  bool RemoveCrew(std::int32_t sailor_id);

  // False for a pet already owned or one the pet table does not hold.
  bool AddPet(std::int32_t id);
  bool RemovePet(std::int32_t id);
  void InsertAccrueNode(std::int32_t id);
  // False when no ship has the type or it is unlocked already.
  bool UnlockShip(e_ShipType type);

  void SaveSetting() override;
  void LoadSetting() override;

 private:
  d_Sailor* FindCrew(std::int32_t sailor_id);
  // Points list_ship_crew at the crew members of list_ship_crew_id again (ids that name nobody
  // of the crew are dropped), and puts them on board again while a voyage runs.
  void RebuildShipCrew();
};

}  // namespace tidebook
