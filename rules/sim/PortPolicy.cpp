/*
 * Plays the time in port as a player with a limited purse would, and returns the chapter to sail
 * for, or null when the ship cannot be filled or no chapter has a row. PrepareVoyage fixes the
 * order of the steps, and hiring comes before spending on cures and upgrades. Steps that have a
 * check go through CommandPlayer, the others straight to sim.Do. The steps pass results on through
 * the story, each reading the gold and crew the one before it left. Timers are passed by moving
 * the simulator's clock.
 */
#include "rules/sim/PortPolicy.h"

#include <algorithm>
#include <chrono>
#include <vector>

#include "records/d_Story.h"
#include "rules/DataCalculator.h"
#include "rules/commands/PortChecks.h"
#include "rules/sim/CommandPlayer.h"
#include "rules/sim/StorySimulator.h"
#include "tables/l_Chapter.h"
#include "tables/l_Port.h"
#include "tables/l_Ship.h"

namespace tidebook {

namespace {

constexpr auto kSecond = std::chrono::seconds(1);

// The captain takes one of the ship's Crew places, so a stat of 5 gives 4, and a stat of 0 gives 0
// rather than -1.
int PlacesBesideCaptain(const d_Ship& ship) { return std::max(0, ship.GetStat(e_EffectType::Crew) - 1); }

// What the player keeps back before spending on ships: a new crew for the largest ship it
// has and two morale cures, as one bad voyage can cost that much.
std::int32_t Reserve(const d_Story& story) {
  // With 4 places on the largest unlocked ship, a recruit price of 30 and a cure at 20 in an
  // unlocked slot, the reserve is 4 * 30 + 2 * 20 = 160.
  int places = 0;
  for (const d_Ship& ship : story.list_ship) {
    if (!ship.is_lock) places = std::max(places, PlacesBesideCaptain(ship));
  }
  std::int32_t recruit = 0;
  std::int32_t cure = 0;
  for (const d_TavernSlot& slot : story.data_tavern.list_slot) {
    if (slot.Type() == e_SlotType::Recruit) {
      recruit = std::max(recruit, places * DataCalculator::Calc_RecruitCost(story, slot));
    }
    // The first cure slot that yields an amount decides, by way of cure == 0; its unlock cost is
    // added once while it is locked.
    if (slot.Type() == e_SlotType::MoraleCure && slot.l_table && cure == 0) {
      cure = 2 * slot.l_table->Cost() + (slot.is_lock ? slot.l_table->UnlockCost() : 0);
    }
  }
  return recruit + cure;
}

bool Command(StorySimulator& sim, std::string_view operation, const CommandCheck& check,
             const std::function<CommandCheck()>& apply) {
  return CommandPlayer::Play(sim, operation, check, apply);
}

// The player waits in port until the timer has run out.
void WaitFor(StorySimulator& sim, std::chrono::milliseconds remaining) {
  // The extra second puts the clock past the deadline instead of exactly on it. A timer that has
  // already run out moves no time.
  if (remaining > std::chrono::milliseconds::zero()) sim.clock().Advance(remaining + kSecond);
}

int FreeCrewCount(const d_Story& story) {
  return static_cast<int>(std::count_if(story.list_crew.begin(), story.list_crew.end(),
                                        [](const d_Sailor& sailor) { return sailor.Is_Freedom(); }));
}

}  // namespace

void PortPolicy::Anchor(StorySimulator& sim) {
  const d_Sail& voyage = sim.story().data_sail;
  if (voyage.is_sailing && voyage.is_finish) sim.Do("AnchorShip", true, [&] { sim.controller().AnchorShip(); });
}

const l_Chapter* PortPolicy::PrepareVoyage(StorySimulator& sim) {
  Anchor(sim);
  UnlockShips(sim);
  const int ship = ChooseShip(sim);
  if (ship < 0) return nullptr;
  // Hands to man the ship come first; what is left pays for the cures, then for the ships.
  Recruit(sim, PlacesBesideCaptain(sim.story().list_ship[static_cast<std::size_t>(ship)]));
  CureMorale(sim);
  CureInClinic(sim);
  UpgradeShip(sim);
  // Asked again because the upgrade can change the figures ships are ranked by, and hiring the
  // number of hands, so another ship may now win. The ship found here is the one waited for and
  // boarded.
  const int ready = ChooseShip(sim);
  // An upgrade may have added a berth.
  if (ready >= 0) Recruit(sim, PlacesBesideCaptain(sim.story().list_ship[static_cast<std::size_t>(ready)]));
  WaitForRepair(sim, ready);
  if (!Board(sim, ready)) return nullptr;
  return ChooseChapter(sim);
}

void PortPolicy::CureInClinic(StorySimulator& sim) {
  DataController& controller = sim.controller();
  d_Story& story = sim.story();
  for (d_Sailor* patient : story.Get_ClinicCureSailor()) {
    const std::int32_t uid = patient->uid;
    auto& slots = story.data_clinic.list_slot;
    // An unlocked slot is preferred, and a locked one is bought only when there is none. One slot
    // can serve the patients in turn, since each cure is waited out and finished before the next
    // begins.
    auto free_slot = std::find_if(slots.begin(), slots.end(), [](const d_ClinicSlot& slot) { return !slot.is_lock; });
    if (free_slot == slots.end()) {
      free_slot = std::find_if(slots.begin(), slots.end(), [](const d_ClinicSlot& slot) { return slot.is_lock; });
      if (free_slot == slots.end() || !free_slot->l_table) break;
      const std::size_t index = static_cast<std::size_t>(free_slot - slots.begin());
      if (!Command(sim, "UnlockClinicCure", PortChecks::UnlockClinicCure(story, index),
                   [&] { return controller.UnlockClinicCure(index); })) {
        break;
      }
    }
    const std::size_t index = static_cast<std::size_t>(free_slot - slots.begin());
    sim.Do("RegisterClinicCure", false, [&] { controller.RegisterClinicCure(index, uid); });
    if (!Command(sim, "StartClinicCure", PortChecks::StartClinicCure(story, index),
                 [&] { return controller.StartClinicCure(index); })) {
      break;
    }
    WaitFor(sim, slots[index].GetRemainTime());
    Command(sim, "FinishClinicCure", PortChecks::FinishClinicCure(story, index),
            [&] { return controller.FinishClinicCure(index); });
  }
  // Reached on every way out of the loop, including a break that left a patient registered but the
  // cure not started.
  sim.Do("ClearAllClinic", true, [&] { controller.ClearAllClinic(); });
}

void PortPolicy::CureMorale(StorySimulator& sim) {
  DataController& controller = sim.controller();
  d_Story& story = sim.story();
  for (d_Sailor* unhappy : story.Get_MoraleCureSailor()) {
    // Sailors close to deserting always; the merely gloomy when the money is plentiful; the
    // captain, who never deserts, only when the gloom costs rolls.
    const std::int32_t spare = story.data_wallet.gold - Reserve(story);
    // Morale levels up to worst_kept are treated: a sailor at level 3 is cured with 250 gold to
    // spare but passed over with 150. The spare gold is worked out anew for each sailor, as the
    // cures before may have lowered it.
    const int worst_kept = unhappy->Is_Captain() ? 2 : spare >= 200 ? 3 : 2;
    if (unhappy->GetMoraleLevel() > worst_kept) continue;
    const std::int32_t uid = unhappy->uid;
    auto& slots = story.data_tavern.list_slot;
    // A locked slot may be picked here; it is unlocked below, before the sailor is registered in
    // it.
    const auto slot = std::find_if(slots.begin(), slots.end(), [](const d_TavernSlot& candidate) {
      return candidate.Type() == e_SlotType::MoraleCure && !candidate.is_starting;
    });
    if (slot == slots.end() || !slot->l_table) break;
    const std::size_t index = static_cast<std::size_t>(slot - slots.begin());
    if (slot->is_lock && !Command(sim, "UnlockMoraleCure", PortChecks::UnlockMoraleCure(story, index),
                                  [&] { return controller.UnlockMoraleCure(index); })) {
      break;
    }
    sim.Do("RegisterMoraleCure", false, [&] { controller.RegisterMoraleCure(index, uid); });
    if (!Command(sim, "StartMoraleCure", PortChecks::StartMoraleCure(story, index),
                 [&] { return controller.StartMoraleCure(index); })) {
      break;
    }
    WaitFor(sim, slots[index].GetRemainTime());
    Command(sim, "FinishMoraleCure", PortChecks::FinishTavernSlot(story, index),
            [&] { return controller.FinishMoraleCure(index); });
  }
  sim.Do("ClearAllTavern", true, [&] { controller.ClearAllTavern(); });
}

void PortPolicy::Recruit(StorySimulator& sim, int wanted) {
  DataController& controller = sim.controller();
  d_Story& story = sim.story();
  auto& slots = story.data_tavern.list_slot;
  const auto slot = std::find_if(slots.begin(), slots.end(),
                                 [](const d_TavernSlot& candidate) { return candidate.Type() == e_SlotType::Recruit; });
  if (slot == slots.end()) return;
  const std::size_t index = static_cast<std::size_t>(slot - slots.begin());
  // The price the tavern's button shows.
  auto recruit_cost = [&] {
    const CommandCheck check = PortChecks::StartRecruited(story, index);
    // A check without a price above 0 would make the sailor look free to more_wanted, so the price
    // is then worked out from the slot.
    return check.price().cost > 0 ? check.price().cost : DataCalculator::Calc_RecruitCost(story, slots[index]);
  };
  // One spare hand beyond what the ship needs, when the money is plentiful.
  auto more_wanted = [&] {
    // With 4 wanted and 4 free, a fifth is hired only if the crew is not full and the gold covers
    // four times the price: at 30 each, 120 or more. With 5 free neither line holds and hiring
    // stops.
    if (FreeCrewCount(story) < wanted) return true;
    return FreeCrewCount(story) == wanted && !story.Is_FullCrew() &&
           story.data_wallet.gold >= 4 * recruit_cost();
  };
  // Sailors lost at sea hold places in a full crew; the player lets one go to hire a new hand.
  auto make_room = [&] {
    if (!story.Is_FullCrew()) return true;
    const auto missing = std::find_if(story.list_crew.begin(), story.list_crew.end(),
                                      [](const d_Sailor& sailor) { return sailor.state == eSailorState::Missing; });
    if (missing == story.list_crew.end()) return false;
    // Copied, so that the command is not handed a reference into the very list it may change.
    const d_Sailor fired = *missing;
    Command(sim, "FireSailor", PortChecks::FireSailor(story, fired.uid), [&] { return controller.FireSailor(fired); });
    return true;
  };
  // Hires one sailor per round until more_wanted says no or a start is refused. A recruitment
  // already running on entry is finished first, without paying for a new start.
  while (slots[index].is_starting || more_wanted()) {
    if (!slots[index].is_starting) {
      if (!make_room() || !Command(sim, "StartRecruited", PortChecks::StartRecruited(story, index),
                                   [&] { return controller.StartRecruited(index); })) {
        return;
      }
    }
    WaitFor(sim, slots[index].GetRemainTime());
    sim.Do("FinishRecruited", true, [&] { controller.FinishRecruited(); });
    // Room is asked for again because a recruitment that was already running skipped the first
    // make_room. If none can be made, the finished recruit is turned away.
    if (!make_room()) {
      sim.Do("DenyRecruited", true, [&] { controller.DenyRecruited(index); });
      return;
    }
    Command(sim, "AcceptRecruited", PortChecks::AcceptRecruited(story, index),
            [&] { return controller.AcceptRecruited(index); });
  }
}

void PortPolicy::UnlockShips(StorySimulator& sim) {
  DataController& controller = sim.controller();
  d_Story& story = sim.story();
  for (std::size_t index = 0; index < story.list_ship.size(); ++index) {
    d_Ship& ship = story.list_ship[index];
    if (!ship.is_lock || !ship.l_cur_table || ship.l_cur_table->NeedCost() < 0) continue;
    const CommandCheck unlock = PortChecks::UnlockShip(story, index);
    // Without any ship the first one is worth all the money; later ones only what is spare.
    const std::int32_t reserve = ChooseShip(sim) < 0 ? 0 : Reserve(story);
    if (story.data_wallet.gold < unlock.price().cost + reserve) continue;
    Command(sim, "UnlockShip", unlock, [&] { return controller.UnlockShip(index); });
  }
}

void PortPolicy::UpgradeShip(StorySimulator& sim) {
  DataController& controller = sim.controller();
  d_Story& story = sim.story();
  const int ready = ChooseShip(sim);
  if (ready < 0) return;
  const std::size_t index = static_cast<std::size_t>(ready);
  if (story.list_ship[index].Is_MaxLevel()) return;
  const CommandCheck upgrade = PortChecks::UpgradeShip(story, index);
  // Only an allowed upgrade is held back for the reserve. A refused one goes on to Command, where
  // the refusal itself is put to the test.
  if (upgrade && story.data_wallet.gold < upgrade.price().cost + Reserve(story)) return;
  Command(sim, "UpgradeShip", upgrade, [&] { return controller.UpgradeShip(index); });
}

// Gives the index of the best unlocked ship, or -1 when there is none. The first unlocked ship is
// held and each later one is compared with it; on a tie the earlier ship stays.
int PortPolicy::ChooseShip(StorySimulator& sim) {
  const d_Story& story = sim.story();
  const int hands = FreeCrewCount(story);
  int best = -1;
  for (std::size_t index = 0; index < story.list_ship.size(); ++index) {
    const d_Ship& ship = story.list_ship[index];
    if (ship.is_lock) continue;
    if (best < 0) {
      best = static_cast<int>(index);
      continue;
    }
    const d_Ship& held = story.list_ship[static_cast<std::size_t>(best)];
    const bool manned = PlacesBesideCaptain(ship) <= hands;
    const bool held_manned = PlacesBesideCaptain(held) <= hands;
    // A ship the crew can man first, then the larger store of food, then the higher level.
    if (manned != held_manned) {
      if (manned) best = static_cast<int>(index);
      continue;
    }
    const auto rank = [](const d_Ship& candidate) {
      return std::pair(candidate.GetStat(e_EffectType::Food), candidate.lv);
    };
    // Here both ships are manned or neither is. Among manned ships food decides before level: (30,
    // 2) beats (20, 5), and (30, 3) beats (30, 2). Among ships short of hands the one with fewer
    // places wins, as it needs the fewest more.
    if (manned ? rank(ship) > rank(held) : PlacesBesideCaptain(ship) < PlacesBesideCaptain(held)) {
      best = static_cast<int>(index);
    }
  }
  return best;
}

void PortPolicy::WaitForRepair(StorySimulator& sim, int ship_index) {
  if (ship_index < 0) return;
  const std::size_t index = static_cast<std::size_t>(ship_index);
  d_Ship& ship = sim.story().list_ship[index];
  if (!ship.Is_Repaired()) return;
  // The upper bound is not drawn, as its use for an index in ChooseChapter shows, so the result is
  // 0 or 1 and the advert is used for only some of the repairs.
  if (sim.PolicyRandom(0, 2) == 0) {
    DataController& controller = sim.controller();
    // The advert is the interface's; the rules shorten the repair once it has rewarded.
    Command(sim, "AdBoostShip", PortChecks::AdBoostShip(sim.story(), index), [&] { return controller.AdBoostShip(index); });
  }
  // Read after the possible advert, so that only what is left of the repair is waited for.
  WaitFor(sim, ship.GetRepairProgress().remaining);
}

bool PortPolicy::Board(StorySimulator& sim, int ship_index) {
  if (ship_index < 0) return false;
  DataController& controller = sim.controller();
  d_Story& story = sim.story();
  if (story.select_ship_index != ship_index) {
    Command(sim, "ReadyShip", PortChecks::ReadyShip(story, ship_index), [&] { return controller.ReadyShip(ship_index); });
  }
  std::vector<const d_Sailor*> waiting;
  for (const d_Sailor& sailor : story.list_crew) {
    if (sailor.Is_Freedom() && !sailor.is_on_board) waiting.push_back(&sailor);
  }
  // The highest levels board first. The stable sort keeps the crew's own order among equals, so
  // the same story boards the same sailors on each run.
  std::stable_sort(waiting.begin(), waiting.end(), [](const d_Sailor* a, const d_Sailor* b) { return a->lv > b->lv; });
  for (const d_Sailor* sailor : waiting) {
    if (story.Is_FullShip()) break;
    const std::int32_t uid = sailor->uid;
    Command(sim, "OnBoardSailor", PortChecks::OnBoardSailor(story, uid), [&] { return controller.OnBoardSailor(uid); });
  }
  // A ship short of even one hand does not sail: false makes PrepareVoyage return null.
  return story.Is_FullShip() && story.data_captain.Is_Freedom();
}

const l_Chapter* PortPolicy::ChooseChapter(StorySimulator& sim) {
  const d_Story& story = sim.story();
  std::vector<const l_Chapter*> within_reach;
  const l_Chapter* easiest = nullptr;
  for (const d_Chapter& chapter : story.list_chapter) {
    const l_Chapter* row = chapter.l_table;
    if (!row) continue;
    // Chosen without regard to the captain's level, as the fallback when nothing is within reach
    // or money is short. A captain at level 3 reaches chapters up to level 4.
    if (!easiest || row->ChapterLevel() < easiest->ChapterLevel()) easiest = row;
    if (row->ChapterLevel() <= story.data_captain.lv + 1) within_reach.push_back(row);
  }
  if (within_reach.empty()) return easiest;
  // Short of money for a new crew, the player plays safe in the easiest waters.
  if (story.data_wallet.gold < Reserve(story)) return easiest;
  // Mostly the hardest chapter within reach, now and then any of them.
  if (sim.PolicyRandom(0, 4) == 0) {
    return within_reach[static_cast<std::size_t>(sim.PolicyRandom(0, static_cast<int>(within_reach.size())))];
  }
  // The list cannot be empty here, so the iterator may be dereferenced. Of several chapters at the
  // highest level the first is taken.
  return *std::max_element(within_reach.begin(), within_reach.end(), [](const l_Chapter* a, const l_Chapter* b) {
    return a->ChapterLevel() < b->ChapterLevel();
  });
}

}  // namespace tidebook
