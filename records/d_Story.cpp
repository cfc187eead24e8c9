/*
 * Runs one save slot: it creates its parts, moves sailors on and off the chosen ship, and passes
 * saving and loading on to each part. The crew lives by value in list_crew, while list_ship_crew
 * and the running voyage hold pointers into it, so a change to that vector is followed by
 * RebuildShipCrew, which finds the sailors again by their stored ids. Ships and pets are chosen by
 * index, with -1 for none. Pointers handed out by the finders last only until the list behind them
 * changes.
 */
#include "records/d_Story.h"

#include <algorithm>

#include "tables/l_Chapter.h"
#include "tables/l_Pet.h"
#include "tables/l_Ship.h"
#include "tables/l_SystemVariable.h"

namespace tidebook {

namespace {

// None for an index outside the list.
template <typename List>
auto EntryAt(List& list, std::int32_t index) -> decltype(&list[0]) {
  // The sign is tested before the cast, so the -1 of an empty choice gives null and not a huge
  // index.
  if (index < 0 || static_cast<std::size_t>(index) >= list.size()) return nullptr;
  return &list[static_cast<std::size_t>(index)];
}

// Strictly below: a sailor at full morale has nothing to cure.
bool BelowMorale(const d_Sailor& sailor) { return sailor.cur_morale < sailor.GetFinalStat(e_EffectType::Morale); }

bool HasCurableDebuff(const d_Sailor& sailor) { return !sailor.list_debuff_curable.empty(); }

}  // namespace

d_Ship* d_Story::Cur_Ship() { return EntryAt(list_ship, select_ship_index); }

d_Pet* d_Story::Cur_Pet() { return EntryAt(list_pet, select_pet_index); }

void d_Story::Initialize() {
  tutorial_finished = false;
  is_first = true;
  total_sail_count = 0;
  sailor_last_id = 0;
  select_ship_index = -1;
  select_pet_index = -1;
  select_chapter_id = 0;
  tutorial_state = eTutorial::None;
  data_sail = d_Sail();
  data_wallet = d_Wallet();
  data_tavern = d_Tavern();
  // Has to follow the assignment above, which would reset it.
  data_tavern.first_recruited = true;
  data_clinic = d_Clinic();
  data_captain = d_Sailor();
  data_recruited = d_Sailor();
  data_achievement = d_Achievement();
  list_crew.clear();
  list_ship.clear();
  list_pet.clear();
  list_chapter.clear();
  list_ship_crew_id.clear();
  list_acc_event_node.clear();
  // These point into the crew list emptied above, so they must go with it.
  list_ship_crew.clear();
  list_log.clear();
  voyage_end_seen = eVoyageEndSeen::FreePort;
  data_tavern.Initialize();
  data_clinic.Initialize();
  // The lists are empty by now, so each chapter row gets a fresh record. Ships are not created
  // here because their names need the captain's.
  CreateChapterList();
  CreatePet();
  CreateGold();
}

void d_Story::CreateChapterList() {
  const auto rows = l_Chapter::Rows();
  if (list_chapter.size() == rows.size()) return;
  for (const l_Chapter& row : rows) {
    const bool known = std::any_of(list_chapter.begin(), list_chapter.end(),
                                   [&row](const d_Chapter& chapter) { return chapter.id == row.ID(); });
    // Only missing chapters are added, and known ones keep their progress: with chapters 1 to 3
    // stored and rows 1 to 5, just 4 and 5 are appended.
    if (known) continue;
    list_chapter.emplace_back();
    list_chapter.back().Initialize(row);
  }
}

void d_Story::CreateShipList() {
  const std::vector<const l_Ship*> base_rows = l_Ship::GetBaseShipList();
  if (list_ship.size() == base_rows.size()) return;
  for (const l_Ship* row : base_rows) {
    // Compared by type, since a ship's id changes to that of its level's row when it is upgraded.
    // Type reads the current row, so loaded ships need their LoadSetting first.
    const bool known = std::any_of(list_ship.begin(), list_ship.end(),
                                   [row](const d_Ship& ship) { return ship.Type() == row->ShipType(); });
    if (known) continue;
    list_ship.emplace_back();
    // The captain's name goes into the ship's name, so it has to be set before this runs.
    list_ship.back().Initialize(*row, data_captain.name);
  }
}

void d_Story::CreatePet() {
  const auto rows = l_Pet::Rows();
  if (rows.empty()) return;  // a pet table without rows gives no pet to equip
  list_pet.emplace_back();
  list_pet.back().Initialize(rows.front());
  // The first entry is the new pet only because Initialize has emptied the list before.
  select_pet_index = 0;
}

void d_Story::CreateGold() { data_wallet.gold = l_SystemVariable::GetData<std::int32_t>(e_SystemVariable::StartMoney); }

// Needs the captain's class, so it waits until the captain is chosen.
void d_Story::CreateAchievement() { data_achievement.Initialize(data_captain.Type()); }

d_Sailor* d_Story::FindCrew(std::int32_t sailor_id) {
  const auto found = std::find_if(list_crew.begin(), list_crew.end(),
                                  [sailor_id](const d_Sailor& sailor) { return sailor.uid == sailor_id; });
  return found == list_crew.end() ? nullptr : &*found;
}

d_Sailor* d_Story::FindSailor(std::int32_t uid) { return uid == -1 ? &data_captain : FindCrew(uid); }

bool d_Story::InsertOnBoardSailor(std::int32_t sailor_id) {
  // All refusals come before the first change, so a false answer leaves the sailor and both lists
  // as they were.
  if (!Cur_Ship() || Is_FullShip()) return false;
  d_Sailor* sailor = FindCrew(sailor_id);
  if (!sailor) return false;
  sailor->is_on_board = true;
  // Id and pointer are added together to keep the two lists in the same order.
  list_ship_crew_id.push_back(sailor->uid);
  list_ship_crew.push_back(sailor);
  return true;
}

bool d_Story::Is_FullShip() const {
  const d_Ship* ship = EntryAt(list_ship, select_ship_index);
  if (!ship) return true;
  // At or over the limit, the captain counted: a ship whose Crew stat is below its crew takes
  // nobody more.
  return static_cast<std::size_t>(std::max(0, ship->GetStat(e_EffectType::Crew))) <= list_ship_crew_id.size() + 1;
}

void d_Story::RemoveOnBoardSailor(std::int32_t sailor_id) {
  // The captain's -1 is turned away here: the captain is not in the list of ids.
  if (sailor_id < 0 || !Cur_Ship()) return;
  if (d_Sailor* sailor = FindCrew(sailor_id)) {
    sailor->is_on_board = false;
    std::erase(list_ship_crew, sailor);
  }
  // Outside the branch above, so an id that names nobody of the crew is cleared as well.
  std::erase(list_ship_crew_id, sailor_id);
}

bool d_Story::Is_FullCrew() const {
  // The captain is not in list_crew and takes no place of this limit.
  return static_cast<std::int64_t>(list_crew.size()) >= data_captain.MaxCrew();
}

std::vector<d_Sailor*> d_Story::Get_MoraleCureSailor() {
  std::vector<d_Sailor*> sailors;
  if (data_captain.state == eSailorState::Default && BelowMorale(data_captain)) sailors.push_back(&data_captain);
  for (d_Sailor& sailor : list_crew) {
    if (sailor.Is_Freedom() && BelowMorale(sailor)) sailors.push_back(&sailor);
  }
  return sailors;
}

std::vector<d_Sailor*> d_Story::Get_ClinicCureSailor() {
  std::vector<d_Sailor*> sailors;
  if (data_captain.state == eSailorState::Default && HasCurableDebuff(data_captain)) {
    sailors.push_back(&data_captain);
  }
  for (d_Sailor& sailor : list_crew) {
    if (sailor.Is_Freedom() && HasCurableDebuff(sailor)) sailors.push_back(&sailor);
  }
  return sailors;
}

void d_Story::AddCrew(d_Sailor sailor) {
  list_crew.push_back(std::move(sailor));
  // Growing the vector may move every sailor in memory, which leaves the old pointers dangling.
  RebuildShipCrew();
}

bool d_Story::RemoveCrew(std::int32_t sailor_id) {
  const auto found = std::find_if(list_crew.begin(), list_crew.end(),
                                  [sailor_id](const d_Sailor& sailor) { return sailor.uid == sailor_id; });
  if (found == list_crew.end()) return false;
  std::erase(list_ship_crew_id, sailor_id);
  list_crew.erase(found);
  // Erasing shifts the later sailors down by one, so pointers to them would name the wrong person
  // or nobody.
  RebuildShipCrew();
  return true;
}

void d_Story::RebuildShipCrew() {
  list_ship_crew.clear();
  std::vector<std::int32_t> found_ids;
  for (const std::int32_t sailor_id : list_ship_crew_id) {
    d_Sailor* sailor = FindCrew(sailor_id);
    if (!sailor) continue;
    found_ids.push_back(sailor_id);
    list_ship_crew.push_back(sailor);
  }
  // The stored ids shrink to those that were found: 3, 7 and 9 with 7 gone become 3 and 9, in step
  // with the pointers.
  list_ship_crew_id = std::move(found_ids);
  // Tests is_sailing alone, so a voyage that has finished but is still being read gets fresh
  // pointers too.
  if (data_sail.is_sailing) data_sail.OnBoard(data_captain, list_ship_crew);
}

bool d_Story::AddPet(std::int32_t id) {
  const bool owned = std::any_of(list_pet.begin(), list_pet.end(), [id](const d_Pet& pet) { return pet.id == id; });
  if (owned) return false;
  const l_Pet* row = l_Pet::FindByKey(id);
  if (!row) return false;
  list_pet.emplace_back();
  list_pet.back().Initialize(*row);
  return true;
}

bool d_Story::RemovePet(std::int32_t id) {
  const auto found = std::find_if(list_pet.begin(), list_pet.end(), [id](const d_Pet& pet) { return pet.id == id; });
  if (found == list_pet.end()) return false;
  // Worked out before the erase, which invalidates found.
  const auto index = static_cast<std::int32_t>(found - list_pet.begin());
  list_pet.erase(found);
  if (index == select_pet_index) {
    select_pet_index = -1;
  } else if (index < select_pet_index) {
    // With the pet at 2 equipped, removing the one at 0 moves it to 1, and the index follows.
    --select_pet_index;
  }
  return true;
}

void d_Story::InsertAccrueNode(std::int32_t id) {
  if (std::find(list_acc_event_node.begin(), list_acc_event_node.end(), id) == list_acc_event_node.end()) {
    list_acc_event_node.push_back(id);
  }
  // Outside the check: the list keeps an id once, while the achievements hear of each visit.
  data_achievement.Action_Node(id);
}

bool d_Story::UnlockShip(e_ShipType type) {
  const auto found =
      std::find_if(list_ship.begin(), list_ship.end(), [type](const d_Ship& ship) { return ship.Type() == type; });
  // An unlocked ship answers false, so true means that this call opened it.
  if (found == list_ship.end() || !found->is_lock) return false;
  found->Unlock();
  return true;
}

void d_Story::SaveSetting() {
  // A ship's stats reach their stored text only through its SaveSetting, so this has to run before
  // Fields is read for writing.
  data_sail.SaveSetting();
  data_wallet.SaveSetting();
  data_captain.SaveSetting();
  data_recruited.SaveSetting();
  data_tavern.SaveSetting();
  data_clinic.SaveSetting();
  data_achievement.SaveSetting();
  for (d_Sailor& sailor : list_crew) sailor.SaveSetting();
  for (d_Ship& ship : list_ship) ship.SaveSetting();
  for (d_Pet& pet : list_pet) pet.SaveSetting();
  for (d_Chapter& chapter : list_chapter) chapter.SaveSetting();
}

void d_Story::LoadSetting() {
  data_sail.LoadSetting();
  data_wallet.LoadSetting();
  data_captain.LoadSetting();
  data_recruited.LoadSetting();
  data_tavern.LoadSetting();
  data_clinic.LoadSetting();
  data_achievement.LoadSetting();
  for (d_Sailor& sailor : list_crew) sailor.LoadSetting();
  for (d_Ship& ship : list_ship) ship.LoadSetting();
  for (d_Pet& pet : list_pet) pet.LoadSetting();
  for (d_Chapter& chapter : list_chapter) chapter.LoadSetting();
  // Waits until the sailors are loaded, because a running voyage takes them on board here.
  RebuildShipCrew();
  // Follows the loading of ships and captain, whose rows and name it uses, and adds ships that the
  // tables have gained since the save.
  CreateShipList();
  CreateChapterList();
}

}  // namespace tidebook
