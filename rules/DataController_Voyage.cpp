// The voyage: departure, the days at sea, rations, failure, giving up, the pay-out and anchoring.
#include <algorithm>

#include "rules/DataCalculator.h"
#include "rules/DataController.h"
#include "rules/commands/VoyageChecks.h"
#include "services/utility/GameMath.h"
#include "tables/l_Chapter.h"
#include "tables/l_SystemVariable.h"

namespace tidebook {

namespace {

std::int32_t Tuning(e_SystemVariable key) { return l_SystemVariable::GetData<std::int32_t>(key); }

// Clears the ids and the cargo entries together so that the two lists keep matching.
void LoseCargo(d_Ship& ship) {
  ship.list_cargo_id.clear();
  ship.list_cargo.clear();
}

// Relies on eFoodState rising from None to Double in steps of one. At Double the ration stays put
// instead of leaving the range; StepDown does the same at None.
eFoodState StepUp(eFoodState ration) {
  return ration == eFoodState::Double ? ration : static_cast<eFoodState>(static_cast<int>(ration) + 1);
}

eFoodState StepDown(eFoodState ration) {
  return ration == eFoodState::None ? ration : static_cast<eFoodState>(static_cast<int>(ration) - 1);
}

}  // namespace

// Null unless a story is selected, is at sea and has a ship. A voyage that is finished but not yet
// anchored still counts while is_sailing is set, which lets EndSail pay it out.
d_Sail* DataController::Voyage() const {
  d_Story* story = cur_story();
  if (!story || !story->data_sail.is_sailing || !story->Cur_Ship()) return nullptr;
  return &story->data_sail;
}

// Non-null whenever Voyage() is, so callers that have tested one may dereference the other.
d_Ship* DataController::VoyageShip() const { return Voyage() ? Story().Cur_Ship() : nullptr; }

// Reads the current event, so it is called after AddEvent. An empty event adds no node.
void DataController::AddVisitedNode() {
  const d_Event& event = Story().data_sail.cur_event;
  if (!event.Is_Empty()) Story().InsertAccrueNode(event.cur_nid);
}

CommandCheck DataController::StartSail(const l_Chapter& chapter) {
  d_Story& story = Story();
  // A finished voyage anchors first.
  const CommandCheck check = VoyageChecks::StartSail(story);
  if (!check) return check;
  d_Ship* ship = story.Cur_Ship();
  d_Sail& voyage = story.data_sail;
  d_Wallet& wallet = story.data_wallet;
  const std::int32_t food = ship->GetStat(e_EffectType::Food);

  // The crew goes aboard first, because the ship's start below takes the crew's summed Ship_HP and
  // the loop after it walks voyage.list_sailor.
  voyage.OnBoard(story.data_captain, story.list_ship_crew);
  voyage.OnSail(story.total_sail_count, chapter);
  ship->OnSail(voyage.Get_SailorSumStat(e_EffectType::Ship_HP));
  wallet.OnSail(food);
  for (d_Sailor* sailor : voyage.list_sailor) sailor->OnSail();

  // The speed is worked out once crew and ship are both ready, then it sets the distance; the
  // first event is drawn after that.
  ship->speed = DataCalculator::Calc_SailSpeed(voyage, *ship);
  voyage.Set_Distance(ship->speed);
  voyage.AddEvent(DataCalculator::Calc_SailEvent(story, voyage, *ship));
  AddVisitedNode();

  DataCalculator::Calc_SailorBuff(voyage, *ship);
  story.select_chapter_id = chapter.ID();
  Save_Story();
  return check;
}

// Passes one night and the day after it: delayed outcome, food, each sailor's night, then failure,
// arrival or a new event. The order matters, as each step works on what the ones before it left
// behind.
CommandCheck DataController::NextSailDay() {
  const CommandCheck check = VoyageChecks::NextSailDay(Story());
  if (!check) return check;
  d_Sail* voyage = Voyage();
  d_Story& story = Story();
  d_Ship& ship = *story.Cur_Ship();

  // A delayed outcome comes first, before the night's food.
  if (voyage->cur_event.state == eEventState::Delay) EnterNextNode(voyage->cur_event);

  voyage->sail_days += 1;
  // Emptied before the crew's night, so the list holds the entries of one night only, in crew
  // order.
  voyage->list_daily_log.clear();
  story.data_wallet.OnPayment(ePayment_Type::Food, VoyageChecks::NightFood(*voyage));
  NotifyWallet();
  for (std::size_t index = 0; index < voyage->list_sailor.size(); ++index) {
    std::vector<d_Log> logs =
        voyage->list_sailor[index]->OnNextDay(voyage->sail_days, static_cast<std::int32_t>(index), *voyage->l_table);
    voyage->list_daily_log.insert(voyage->list_daily_log.end(), logs.begin(), logs.end());
  }
  // The night may have changed the sailors, so buffs are worked out again before the speed is.
  DataCalculator::Calc_SailorBuff(*voyage, ship);

  // A voyage already finished at this point gets no failure check, no move and no new event, so
  // EndSail is not run for it from here.
  if (!voyage->is_finish) {
    CheckSailFailure();
    // Asked again because CheckSailFailure may just have ended the voyage and paid it out.
    if (!voyage->is_finish) {
      ship.speed = DataCalculator::Calc_SailSpeed(*voyage, ship);
      voyage->Set_Distance(ship.speed);
      // Less than one unit left counts as arrival. EndSail does not set the two flags itself, so
      // they are set before it.
      if (voyage->sail_distance < 1) {
        voyage->is_finish = true;
        voyage->is_failure = false;
        EndSail();
      } else {
        // The day's speed used yesterday's weather; today's is drawn after the move.
        voyage->data_weather.OnNextDay(voyage->Get_SailorSumStat(e_EffectType::Luck));
        voyage->AddEvent(DataCalculator::Calc_SailEvent(story, *voyage, ship));
        AddVisitedNode();
      }
    }
  }
  Save_Story();
  return check;
}

CommandCheck DataController::ChangeFoodConsume(std::int32_t sailor_uid, bool increase) {
  const CommandCheck check = VoyageChecks::ChangeFoodConsume(Story(), sailor_uid, increase);
  if (!check) return check;
  d_Sail& voyage = Story().data_sail;
  d_Sailor& sailor = *voyage.list_sailor[static_cast<std::size_t>(voyage.Get_SailorIndex(sailor_uid))];
  sailor.food_consume = increase ? StepUp(sailor.food_consume) : StepDown(sailor.food_consume);
  Save_Story();
  return check;
}

// Only marks the voyage as returning; it goes on day by day and is neither ended nor paid out
// here.
CommandCheck DataController::ReturnShip() {
  const CommandCheck check = VoyageChecks::ReturnShip(Story());
  if (!check) return check;
  Voyage()->is_returning = true;
  Save_Story();
  return check;
}

void DataController::CheckSailFailure() {
  d_Sail* voyage = Voyage();
  // An ended voyage has been paid out already; a second failure would pay it again.
  if (!voyage || voyage->is_finish) return;
  const bool sunk = VoyageShip()->Is_Sunken();
  // The crew cannot bring the ship home without its captain: his death loses the voyage, as
  // otherwise a node whose other hands all refuse could never be left.
  const bool lost = voyage->Is_AllDeath() || Story().data_captain.state == eSailorState::Death;
  if (sunk) voyage->cur_event.Add_DefaultLog(d_Log::Create_Text(Tuning(e_SystemVariable::SunkenMessage)));
  if (lost) voyage->cur_event.Add_DefaultLog(d_Log::Create_Text(Tuning(e_SystemVariable::AllCrewMissingMessage)));
  if (sunk || lost) {
    // Must come before EndSail, so that the pay-out finds the hold already emptied and the free
    // crew already marked dead or missing.
    FailSail();
    EndSail();
  }
}

void DataController::FailSail() {
  d_Sail* voyage = Voyage();
  if (!voyage) return;
  d_Ship& ship = *VoyageShip();
  voyage->is_finish = true;
  voyage->is_failure = true;
  LoseCargo(ship);
  ship.durability = 0;
  for (d_Sailor* sailor : voyage->list_sailor) {
    // Sailors who are not free keep the state they have.
    if (!sailor->Is_Freedom()) continue;
    if (sailor->Is_Captain()) {
      // The captain dies, while the others go missing and may still come back when AnchorShip
      // handles the missing.
      sailor->OnDeath();
    } else {
      sailor->OnMissing();
    }
  }
  Save_Story();
}

// A milder end than FailSail: the cargo is lost too, but nobody dies or goes missing, and the ship
// keeps part of its durability.
CommandCheck DataController::GiveUpSail() {
  const CommandCheck check = VoyageChecks::GiveUpSail(Story());
  if (!check) return check;
  d_Sail* voyage = Voyage();
  d_Ship& ship = *VoyageShip();
  // Despite the constant's name this is the percentage that remains: at 70, a durability of 200
  // becomes 140. Free sailors' morale shrinks by the same rule.
  const auto kept = static_cast<float>(Tuning(e_SystemVariable::AbondonSailingPenelty));
  voyage->is_finish = true;
  voyage->is_failure = true;
  voyage->cur_event.state = eEventState::End;
  voyage->cur_event.select_choice_index = -1;
  LoseCargo(ship);
  ship.durability = GameMath::Percent(static_cast<float>(ship.durability), kept);
  for (d_Sailor* sailor : voyage->list_sailor) {
    if (sailor->Is_Freedom()) sailor->cur_morale = GameMath::Percent(static_cast<float>(sailor->cur_morale), kept);
  }
  Save_Story();
  return check;
}

void DataController::EndSail() {
  d_Sail* voyage = Voyage();
  if (!voyage) return;
  d_Wallet& wallet = Story().data_wallet;
  // The cargo is sold first, because the shares below are taken from gold_sail including this sum.
  OnGain(ePayment_Type::Gold_Sail, VoyageShip()->GetTotalCargoPrice());

  std::vector<d_Sailor*> free_crew;
  std::copy_if(voyage->list_sailor.begin(), voyage->list_sailor.end(), std::back_inserter(free_crew),
               [](const d_Sailor* sailor) { return sailor->Is_Freedom(); });
  const auto count = static_cast<std::int32_t>(free_crew.size());
  std::int32_t share = 0;
  // With nobody free the share stays 0, which avoids dividing by zero and leaves all the gold in
  // gold_remain.
  if (count > 0) {
    // Value × percent first, then × 0.01, as every table percentage applies: 40 % of 100 is 40.
    share = GameMath::FloorToInt(static_cast<float>(wallet.gold_sail) *
                                 static_cast<float>(Tuning(e_SystemVariable::SailResultGoldToEXPRatio)) * 0.01f /
                                 static_cast<float>(count));
    const std::int32_t exp =
        GameMath::Percent(static_cast<float>(share), static_cast<float>(Tuning(e_SystemVariable::ExpBonusPer)));
    for (d_Sailor* sailor : free_crew) sailor->AddExp(exp);
  }
  // The product is taken in 64 bits so that it cannot overflow, and a ratio above 100 gives 0
  // instead of a negative sum.
  wallet.gold_remain = static_cast<std::int32_t>(
      std::max<std::int64_t>(0, std::int64_t{wallet.gold_sail} - std::int64_t{count} * share));
  Story().voyage_end_seen = eVoyageEndSeen::Nothing;
  Save_Story();
}

CommandCheck DataController::SeeVoyageEnd(eVoyageEndSeen part) {
  const CommandCheck check = VoyageChecks::SeeVoyageEnd(Story(), part);
  if (!check) return check;
  // Saved at once, so the part already seen is still known after the story is loaded again.
  Story().voyage_end_seen = part;
  Save_Story();
  return check;
}

// Turns a finished voyage back into life in port. It does nothing while the ship is still under
// way.
void DataController::AnchorShip() {
  d_Story& story = Story();
  d_Sail& voyage = story.data_sail;
  d_Ship* ship = story.Cur_Ship();
  if (!voyage.is_sailing || !voyage.is_finish || !ship) return;

  story.total_sail_count = voyage.sail_count + 1;
  const auto chapter = std::find_if(story.list_chapter.begin(), story.list_chapter.end(),
                                    [&voyage](const d_Chapter& each) { return each.id == voyage.tid; });
  // A chapter missing from the story's list gets no miles, but the achievement below still counts
  // them.
  if (chapter != story.list_chapter.end()) chapter->acc_nmile += voyage.sail_total_distance;
  story.data_achievement.Action_SailingDistance(voyage.tid, voyage.sail_total_distance);

  // Taken before OnReturnSail, while the ship is still in the condition the voyage left it in.
  const std::int32_t repair_time = DataCalculator::Calc_RepairShip(*ship);
  ship->OnReturnSail();
  ship->StartRepair(repair_time);
  story.data_wallet.OnReturnSail();

  // The ids are collected first, because RemoveCrew changes the list this loop walks.
  std::vector<std::int32_t> dead;
  for (const d_Sailor& sailor : story.list_crew) {
    if (sailor.state == eSailorState::Death) dead.push_back(sailor.uid);
  }
  for (const std::int32_t uid : dead) story.RemoveCrew(uid);
  story.list_log.clear();

  // The captain is not part of list_crew, so the removal above passes him by; a dead captain is
  // brought back here instead.
  if (story.data_captain.state == eSailorState::Death) {
    story.data_captain.OnReturnMissing();
  } else {
    story.data_captain.OnReturnSail(story.list_log);
  }
  story.list_ship_crew_id.clear();
  story.list_ship_crew.clear();
  // Holds pointers into list_crew, so it is filled only after the dead are removed, as removal can
  // move the remaining sailors in memory.
  std::vector<d_Sailor*> missing;
  for (d_Sailor& sailor : story.list_crew) {
    sailor.OnReturnSail(story.list_log);
    if (sailor.state == eSailorState::Missing) missing.push_back(&sailor);
  }
  DataCalculator::Calc_ReturnMissingSailor(missing, story.list_log);

  story.select_ship_index = -1;
  voyage.Clear();
  voyage.list_sailor.clear();
  Save_Story();
}

void DataController::RemoveCargo(std::int32_t cargo_id) {
  d_Ship* ship = VoyageShip();
  if (!ship) return;
  ship->RemoveCargo(cargo_id);
  Save_Story();
}

void DataController::ClearDailyLog() {
  d_Sail* voyage = Voyage();
  if (!voyage) return;
  voyage->list_daily_log.clear();
  Save_Story();
}

}  // namespace tidebook
