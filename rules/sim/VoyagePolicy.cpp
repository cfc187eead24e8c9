/*
 * Plays one voyage the way a player at the buttons would, from setting sail until the voyage is
 * finished, then hands its outcome to the summary. Sail alternates between playing the event at
 * hand and ending the day; an event is played one step at a time, by its present state, until it
 * ends or is parked. The controller changes the story, and this code reads the story back
 * afterwards to see that the step took effect; where it did not, sim.Fail throws and ends the
 * voyage. The policy's draws come from PolicyRandom, so adding, dropping or reordering a draw
 * changes how a given seed plays out.
 */
#include "rules/sim/VoyagePolicy.h"

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "records/d_Story.h"
#include "rules/DataCalculator.h"
#include "rules/commands/EventChecks.h"
#include "rules/commands/VoyageChecks.h"
#include "rules/sim/CommandPlayer.h"
#include "rules/sim/ChoiceJudge.h"
#include "rules/sim/StorySimulator.h"
#include "tables/l_Cargo.h"
#include "tables/l_EventChoice.h"
#include "tables/l_EventNode.h"
#include "tables/l_Sailor.h"
#include "tables/l_SystemVariable.h"

namespace tidebook {

namespace {

// Turns a voyage that would loop for ever into a reported failure: day 1000 is still accepted, day
// 1001 is not.
constexpr int kMaxVoyageDays = 1000;
// The steps of one PlayEvent call, over all the nodes it passes through. Each duel turn, turned
// card and dropped cargo is a step of its own.
constexpr int kMaxEventSteps = 500;
// Choices in a hundred taken without weighing them.
constexpr int kWhimPercent = 10;

d_Sail& Voyage(StorySimulator& sim) { return sim.story().data_sail; }
d_Event& Event(StorySimulator& sim) { return sim.story().data_sail.cur_event; }

// The names are found by position, so they must follow the order of the enumerators. A value
// beyond the list is shown as its number.
std::string StateName(eEventState state) {
  static const char* const names[] = {"None",     "LogReward", "LogSecond", "ChoiceSailor", "Director",
                                      "Ongoing",  "Result",    "Delay",     "End"};
  const auto index = static_cast<std::size_t>(state);
  return index < std::size(names) ? names[index] : std::to_string(static_cast<int>(state));
}

// A button that must move the event on: when its check refuses it or it leaves the event where
// it was, the player is stuck.
void Press(StorySimulator& sim, std::string_view operation, const CommandCheck& check,
           const std::function<CommandCheck()>& apply) {
  // Copied before the operation runs, because the comparison and both messages need the state as
  // it was.
  const eEventState before = Event(sim).state;
  if (!CommandPlayer::Play(sim, operation, check, apply)) {
    sim.Fail(std::string(operation) + " was refused in state " + StateName(before) + ": " + check.ReasonText());
  }
  // A finished voyage is exempt: the player needs no further move there, so an unchanged state is
  // no dead end.
  if (Event(sim).state == before && !Voyage(sim).is_finish) {
    sim.Fail(std::string(operation) + " left event " + std::to_string(Event(sim).tid) + " in state " +
             StateName(before) + ", where the player can do nothing else");
  }
}

// Both kinds of duel are fought through data_battle, so the sailor's score, the Director step and
// the Ongoing step must agree on this test.
bool IsDuel(e_ChoiceType type) { return type == e_ChoiceType::Duel || type == e_ChoiceType::RevoltDuel; }

// How well a sailor suits the chosen check.
std::int64_t Suitability(const d_Ship& ship, const d_Sailor& sailor, const l_EventChoice& choice) {
  // A duel is scored by three fighting stats, another check by dice and stat points. The two
  // scales never meet, since scores are compared only between sailors for the same choice.
  if (IsDuel(choice.ChoiceType())) {
    return std::int64_t{sailor.GetFinalStat(e_EffectType::Strength)} + sailor.GetFinalStat(e_EffectType::Fortitude) +
           sailor.GetFinalStat(e_EffectType::Combat);
  }
  std::int64_t score = sailor.GetAllDice(false);
  for (e_EffectType stat : {choice.ChoiceTypeStat1(), choice.ChoiceTypeStat2()}) {
    // A choice may name fewer than two stats; None adds nothing. A stat named twice counts twice.
    if (stat != e_EffectType::None) score += d_Dice::StatPoint(ship, sailor, stat);
  }
  return score;
}

// What a sailor eats in a day at the normal ration.
std::int64_t NormalRation(const d_Sailor& sailor) {
  const auto base = l_SystemVariable::GetData<std::int32_t>(e_SystemVariable::BaseFoodConsumption);
  // The stat works as a percentage and the division drops the fraction: a base of 10 and a stat of
  // 75 give 750 / 100 = 7. Widening comes first so the product cannot overflow 32 bits.
  return std::int64_t{base} * sailor.GetFinalStat(e_EffectType::Food_Consume) / 100;
}

// The choice a sensible player takes: the best worth by the odds and stakes in sight, misjudged
// a little every time and now and then taken on a whim.
std::int32_t Preferred(StorySimulator& sim, const std::vector<std::int32_t>& possible) {
  // PolicyRandom leaves out its upper bound, so this draws 0 to 99 and the values 0 to 9 are the
  // whims.
  if (sim.PolicyRandom(0, 100) < kWhimPercent) {
    return possible[static_cast<std::size_t>(sim.PolicyRandom(0, static_cast<int>(possible.size())))];
  }
  const ChoiceJudge judge(sim.story(), sim.event_rows());
  const d_Event& event = Event(sim);
  std::int32_t best = possible.front();
  double best_worth = 0.0;
  for (std::size_t i = 0; i < possible.size(); ++i) {
    const l_EventChoice* choice = event.list_choice[static_cast<std::size_t>(possible[i])];
    // An empty entry in the choice list is worth 0, but still competes with the others through the
    // noise below.
    const double worth = choice ? judge.Worth(*choice) : 0.0;
    // The misjudgement grows with the stakes but never falls below 30. A worth of 100 has a spread
    // of 55 and is judged between 45 and 155; a worth of 0 is judged between -30 and 30.
    const double spread = 30.0 + std::abs(worth) * 0.25;
    const double judged = worth + spread * (sim.PolicyRandom(-100, 101) / 100.0);
    // The first choice is taken whatever its worth; otherwise the starting 0.0 would beat a list
    // of choices judged below zero. On a tie the earlier choice stays.
    if (i == 0 || judged > best_worth) {
      best = possible[i];
      best_worth = judged;
    }
  }
  return best;
}

}  // namespace

// Adds up experience over all levels, so that a difference of two totals stays right across a
// level gained. It walks back from the current row and adds NeedExp of each row that has a
// predecessor; the first row's is left out. With needs of 5, 10 and 20 for three rows and exp 3 on
// the third, the total is 3 + 20 + 10 = 33.
std::int64_t VoyagePolicy::Experience(const d_Sailor& sailor) {
  std::int64_t total = sailor.exp;
  for (const l_Sailor* row = sailor.l_cur_table; row; row = l_Sailor::GetPrevious(row)) {
    if (l_Sailor::GetPrevious(row)) total += row->NeedExp();
  }
  return total;
}

void VoyagePolicy::Sail(StorySimulator& sim, const l_Chapter& chapter) {
  DataController& controller = sim.controller();
  // Kept in a variable because its reason is needed for the message if the operation is refused.
  const CommandCheck sail = VoyageChecks::StartSail(sim.story());
  if (!CommandPlayer::Play(sim, "StartSail", sail, [&] { return controller.StartSail(chapter); })) {
    sim.Fail("StartSail was refused: " + sail.ReasonText());
  }
  d_Sail& voyage = Voyage(sim);
  if (!voyage.is_sailing) sim.Fail("StartSail did not put to sea");
  // Counts the day of departure; later days are counted in the loop, after each night.
  if (Event(sim).Is_Empty()) sim.summary().AddEventlessDay();

  // Taken before the first day as the base for the experience gained. It holds pointers, so the
  // sailor records must stay alive until the outcome is added up, even for those who die or go
  // missing.
  std::vector<std::pair<const d_Sailor*, std::int64_t>> crew;
  for (const d_Sailor* sailor : voyage.list_sailor) crew.emplace_back(sailor, Experience(*sailor));
  // The upper bound is exclusive, hence the + 1. A longest plan of 15 draws 5 to 15 days; one of 3
  // lowers the minimum as well and gives 3.
  const std::int32_t planned_days = sim.PolicyRandom(std::min(5, sim.options().longest_plan), sim.options().longest_plan + 1);
  bool gave_up = false;

  while (!voyage.is_finish) {
    if (voyage.sail_days > kMaxVoyageDays) sim.Fail("the voyage has not ended after " + std::to_string(kMaxVoyageDays) + " days");
    if (!voyage.list_daily_log.empty()) sim.Do("ClearDailyLog", true, [&] { controller.ClearDailyLog(); });
    const d_Event& event = Event(sim);
    // A delayed event is parked and must not be played now; PlayEvent would return at once.
    if (!event.Is_Empty() && !event.Is_Finish() && event.state != eEventState::Delay) PlayEvent(sim);
    // Closing the event popup redraws the voyage page, which brings a parked event forward.
    sim.Do("NextEvent", false, [&] { controller.NextEvent(); });
    // An event can end the voyage, and then no day is left to end.
    if (voyage.is_finish) break;
    // NextEvent may have brought forward an event that can be played. It is played in another
    // pass, before the night, so the day does not end with an event open.
    if (!Event(sim).Is_Empty() && !Event(sim).Is_Finish() && Event(sim).state != eEventState::Delay) continue;
    // Can become true only in the last pass, as EndDay reports giving up only after the voyage is
    // finished.
    gave_up = EndDay(sim, planned_days);
    if (!voyage.is_finish && Event(sim).Is_Empty()) sim.summary().AddEventlessDay();
  }

  SimulationSummary::Voyage outcome;
  // Giving up also marks the voyage as a failure, so it must be tested first to be told apart.
  outcome.ending = gave_up ? SimulationSummary::Ending::GaveUp
                   : voyage.is_failure ? SimulationSummary::Ending::Failed
                                       : SimulationSummary::Ending::Returned;
  outcome.days = voyage.sail_days;
  outcome.gold = sim.story().data_wallet.gold_sail;
  outcome.gold_kept = sim.story().data_wallet.gold_remain;
  for (const auto& [sailor, before] : crew) {
    // The gain of those lost on the way counts too, since the loop runs over the crew as it set
    // out.
    outcome.experience += Experience(*sailor) - before;
    outcome.deaths += sailor->state == eSailorState::Death ? 1 : 0;
    outcome.desertions += sailor->state == eSailorState::Missing ? 1 : 0;
  }
  sim.summary().AddVoyage(outcome);
}

// Runs the event as a state machine: each pass makes one move fitting the present state, and the
// controller decides which state follows. It returns when the event is parked or ended, or when
// event and voyage are both finished. A choice that led nowhere is remembered in abandoned, so
// that the player does not go round in circles between the choices and the sailors.
void VoyagePolicy::PlayEvent(StorySimulator& sim) {
  DataController& controller = sim.controller();
  std::set<std::int32_t> abandoned;  // choices the player tried and had to leave
  for (int step = 0; step < kMaxEventSteps; ++step) {
    d_Event& event = Event(sim);
    switch (event.state) {
      case eEventState::None:
        Press(sim, "StartEvent", EventChecks::StartEvent(sim.story()), [&] { return controller.StartEvent(); });
        break;
      case eEventState::LogReward: {
        if (!event.sound_played) sim.Do("PlayEventSound", true, [&] { controller.PlayEventSound(); });
        d_Ship& ship = *sim.story().Cur_Ship();
        // Comes before the cargo test: a failed voyage closes its event at once, even with an
        // overfull hold. What counts is that the event is finished, a stricter demand than the
        // changed state Press asks for.
        if (Voyage(sim).is_failure) {
          CommandPlayer::Play(sim, "EndEvent", EventChecks::EndEvent(sim.story()), [&] { return controller.EndEvent(); });
          if (!Event(sim).Is_Finish()) sim.Fail("EndEvent did not end the event of a failed voyage");
        } else if (ship.Is_OverCargo()) {
          // The full hold must be lightened first: the cheapest cargo goes overboard.
          const auto cheapest = std::min_element(ship.list_cargo.begin(), ship.list_cargo.end(),
                                                 [](const l_Cargo* a, const l_Cargo* b) { return a->CargoPrice() < b->CargoPrice(); });
          // The id is copied before the removal, which may invalidate the iterator. One piece goes
          // per step, and the loop comes back here until the hold is no longer over its limit.
          const std::int32_t id = (*cheapest)->ID();
          const std::size_t held = ship.list_cargo.size();
          sim.Do("RemoveCargo", true, [&] { controller.RemoveCargo(id); });
          // Exactly one piece must go, even when several in the hold share the same id.
          if (ship.list_cargo.size() != held - 1) sim.Fail("RemoveCargo did not drop cargo " + std::to_string(id));
        } else {
          Press(sim, "LogSecondEventNode", EventChecks::LogSecondEventNode(sim.story()), [&] { return controller.LogSecondEventNode(); });
        }
        break;
      }
      case eEventState::LogSecond:
        // A node without choices is the last one, so the event ends here.
        if (event.list_choice.empty()) {
          Press(sim, "EndEvent", EventChecks::EndEvent(sim.story()), [&] { return controller.EndEvent(); });
        } else {
          PlayLogSecond(sim, abandoned);
        }
        break;
      case eEventState::ChoiceSailor:
        PlayChoiceSailor(sim, abandoned);
        break;
      case eEventState::Director:
        if (IsDuel(event.Cur_ChoiceType())) {
          Press(sim, "StartEventBattle", EventChecks::StartEventBattle(sim.story()), [&] { return controller.StartEventBattle(); });
        } else {
          Press(sim, "StartEventSearch", EventChecks::StartEventSearch(sim.story()), [&] { return controller.StartEventSearch(); });
          // A search can be settled as it starts. PlayOngoing then never sees it, so its result is
          // counted here; otherwise it is counted there at the last card.
          if (Event(sim).state != eEventState::Ongoing) sim.summary().AddSearch(Event(sim).is_success);
        }
        break;
      case eEventState::Ongoing:
        PlayOngoing(sim);
        break;
      case eEventState::Result:
        Press(sim, "NextEventNode", EventChecks::NextEventNode(sim.story()), [&] { return controller.NextEventNode(); });
        break;
      case eEventState::Delay:
      case eEventState::End:
        return;
    }
    // Both are needed: when the voyage is finished but its event is not, the remaining steps of
    // the event must still be played.
    if (Voyage(sim).is_finish && Event(sim).Is_Finish()) return;
  }
  sim.Fail("event " + std::to_string(Event(sim).tid) + " has not ended after " + std::to_string(kMaxEventSteps) + " steps");
}

// Takes a choice in two moves, selecting and then confirming it. The indexes in possible and
// abandoned are positions in the event's own choice list.
void VoyagePolicy::PlayLogSecond(StorySimulator& sim, std::set<std::int32_t>& abandoned) {
  DataController& controller = sim.controller();
  d_Event& event = Event(sim);
  std::vector<std::int32_t> possible;
  for (std::size_t i = 0; i < event.list_choice.size(); ++i) {
    const auto index = static_cast<std::int32_t>(i);
    if (abandoned.contains(index)) continue;
    if (DataCalculator::Calc_ChoiceCondition(event.list_choice[i], sim.story()).is_possibility) possible.push_back(index);
  }
  // Reached when the conditions rule out every choice, or when the ones they allow were all
  // abandoned.
  if (possible.empty()) {
    sim.Fail("no choice of node " + std::to_string(event.cur_nid) + " can be taken, the player is stuck");
  }
  const std::int32_t choice = Preferred(sim, possible);
  // A choice may still be selected when the event comes back from picking a sailor, and is then
  // only confirmed.
  if (event.select_choice_index != choice) {
    CommandPlayer::Play(sim, "SelectEventChoice", EventChecks::SelectEventChoice(sim.story(), choice),
                        [&] { return controller.SelectEventChoice(choice); }, false);
  }
  // A revolt with nobody to lead it cannot be confirmed; the player picks another choice.
  if (!CommandPlayer::Play(sim, "ConfirmEventChoice", EventChecks::ConfirmEventChoice(sim.story()),
                           [&] { return controller.ConfirmEventChoice(); })) {
    // The next step of PlayEvent draws from the remaining choices.
    abandoned.insert(choice);
  }
}

// Needs two calls for one sailor: the first selects the best candidate, the next finds somebody
// selected and confirms. If nobody is fit, the choice is abandoned and the event returns to its
// choices.
void VoyagePolicy::PlayChoiceSailor(StorySimulator& sim, std::set<std::int32_t>& abandoned) {
  DataController& controller = sim.controller();
  d_Sail& voyage = Voyage(sim);
  d_Event& event = voyage.cur_event;
  if (event.select_sailor_index >= 0) {
    Press(sim, "ConfirmSelectSailor", EventChecks::ConfirmSelectSailor(sim.story()), [&] { return controller.ConfirmSelectSailor(); });
    return;
  }
  const l_EventChoice& choice = *event.Cur_Choice();
  const EventCalculator::ChoiceCondition condition = DataCalculator::Calc_ChoiceCondition(&choice, sim.story());
  const d_Ship& ship = *sim.story().Cur_Ship();
  std::int32_t best = -1;
  std::int64_t best_score = 0;
  for (std::size_t i = 0; i < voyage.list_sailor.size(); ++i) {
    const d_Sailor& sailor = *voyage.list_sailor[i];
    const auto index = static_cast<std::int32_t>(i);
    const bool allowed = condition.is_possibility &&
                         std::find(condition.sailors.begin(), condition.sailors.end(), &sailor) != condition.sailors.end();
    // A sailor who has already refused is passed over, so every refusal shortens the list of
    // candidates and the search for one comes to an end.
    if (!allowed || !sailor.Is_Freedom() || sailor.is_refuse_enable || index == event.revolt_sailor_index) continue;
    const std::int64_t score = Suitability(ship, sailor, choice);
    // Testing best < 0 lets the first candidate in even with a score of zero or less. Equal scores
    // keep the one earlier in the crew.
    if (best < 0 || score > best_score) {
      best = index;
      best_score = score;
    }
  }
  if (best >= 0) {
    CommandPlayer::Play(sim, "SelectEventSailor", EventChecks::SelectEventSailor(sim.story(), best),
                        [&] { return controller.SelectEventSailor(best); }, false);
    // Ending up with nobody selected is accepted only when the sailor refused; the next step then
    // tries the next best.
    if (event.select_sailor_index < 0 && !voyage.list_sailor[static_cast<std::size_t>(best)]->is_refuse_enable) {
      sim.Fail("SelectEventSailor chose nobody for crew index " + std::to_string(best) + ", who does not refuse");
    }
    return;
  }
  // Nobody can take the check: back to the choices.
  abandoned.insert(event.select_choice_index);
  Press(sim, "LogSecondEventNode", EventChecks::LogSecondEventNode(sim.story()), [&] { return controller.LogSecondEventNode(); });
}

// Makes one move of the check under way: the whole throw for dice, one turn of a duel or one card
// of a search. PlayEvent calls it again while the state stays Ongoing.
void VoyagePolicy::PlayOngoing(StorySimulator& sim) {
  DataController& controller = sim.controller();
  d_Event& event = Event(sim);
  const e_ChoiceType type = event.Cur_ChoiceType();
  if (type == e_ChoiceType::Dice) {
    Press(sim, "StartEventDice", EventChecks::StartEventDice(sim.story()), [&] { return controller.StartEventDice(); });
    sim.summary().AddDice(Event(sim).is_success);
    return;
  }
  if (IsDuel(type)) {
    if (!event.data_battle) sim.Fail("a duel is under way without its battle");
    d_Battle& battle = *event.data_battle;
    // The turn that decides a duel leaves it to be closed by the next call, and only then is its
    // result counted.
    if (battle.Is_Finished()) {
      Press(sim, "EndEventBattle", EventChecks::EndEventBattle(sim.story()), [&] { return controller.EndEventBattle(); });
      sim.summary().AddDuel(Event(sim).is_success);
      return;
    }
    eBattleBehavior behaviour = eBattleBehavior::Attack;
    // The order matters: a pending reroll must repeat the former action, and only without one is
    // the skill used when available. Failing both, the player defends against an enemy whose
    // attack exceeds its defence, otherwise one time in five. That draw is made only when the
    // comparison before it fails.
    if (battle.Is_Reroll()) {
      behaviour = battle.player_behavior;  // the view sends the same action again
    } else if (battle.Enable_Skill()) {
      behaviour = eBattleBehavior::Skill;
    } else if (battle.enemy_next_att_point > battle.enemy_next_def_point || sim.PolicyRandom(0, 5) == 0) {
      behaviour = eBattleBehavior::Defence;
    }
    const std::int32_t turn = battle.cur_turn;
    CommandPlayer::Play(sim, "ActionEventBattle", EventChecks::ActionEventBattle(sim.story(), behaviour),
                        [&] { return controller.ActionEventBattle(behaviour); });
    const d_Battle& after = *Event(sim).data_battle;
    // The turn number may stand still only for a reroll or a finished battle; anything else would
    // repeat the same turn until the step limit.
    if (after.cur_turn == turn && !after.Is_Reroll() && !after.Is_Finished()) {
      sim.Fail("ActionEventBattle played no turn");
    }
    return;
  }
  if (!event.data_search) sim.Fail("a search is under way without its cards");
  const d_Search& search = *event.data_search;
  std::vector<std::int32_t> hidden;
  for (std::int32_t card = 0; card < search.total_card_count; ++card) {
    if (std::find(search.list_open.begin(), search.list_open.end(), card) == search.list_open.end()) hidden.push_back(card);
  }
  if (hidden.empty()) sim.Fail("a search is under way with every card turned");
  const std::int32_t card = hidden[static_cast<std::size_t>(sim.PolicyRandom(0, static_cast<int>(hidden.size())))];
  // Copied as a number, because search refers to the live record, which changes with the card
  // turned.
  const std::size_t turned = search.list_open.size();
  CommandPlayer::Play(sim, "ActionEventSearch", EventChecks::ActionEventSearch(sim.story(), card),
                      [&] { return controller.ActionEventSearch(card); });
  const d_Event& after = Event(sim);
  // The search record may be gone once the search is settled, so the count is compared only while
  // it exists.
  if (after.data_search && after.data_search->list_open.size() != turned + 1) sim.Fail("ActionEventSearch turned no card");
  if (after.state != eEventState::Ongoing) sim.summary().AddSearch(after.is_success);
}

// Sets each free sailor's ration for the coming night, in crew order. Spare food is shared out
// first come, first served, so that order decides who gets a double ration when there is not
// enough for all.
void VoyagePolicy::SetRations(StorySimulator& sim) {
  DataController& controller = sim.controller();
  d_Sail& voyage = Voyage(sim);
  const d_Wallet& wallet = sim.story().data_wallet;
  const d_Ship& ship = *sim.story().Cur_Ship();
  // The days the food must still last: home is about as far as the days sailed out, or the
  // distance left at the last day's pace once turned.
  const std::int64_t pace = std::max<std::int64_t>(1, std::abs(ship.speed));
  // With 50 left to sail at a speed of 20 either way, 50 / 20 + 2 gives 4 days; outward bound on
  // day 6 it is 8. The 2 days are a margin, which also covers the fraction dropped by the
  // division.
  const std::int64_t days_left =
      voyage.is_returning ? voyage.sail_distance / pace + 2 : std::int64_t{voyage.sail_days} + 2;
  std::int64_t normal_total = 0;
  for (const d_Sailor* sailor : voyage.list_sailor) {
    if (sailor->Is_Freedom()) normal_total += NormalRation(*sailor);
  }
  // Food beyond full rations for every day left; double rations spend it.
  std::int64_t spare = wallet.food - normal_total * days_left;
  for (d_Sailor* sailor : voyage.list_sailor) {
    if (!sailor->Is_Freedom()) continue;
    const std::int32_t uid = sailor->uid;
    // Rations are cut only on the way home, when the store would not last; out at sea the
    // player turns home instead.
    eFoodState wanted = voyage.is_returning && spare < 0 ? eFoodState::Half : eFoodState::Normal;
    // Unhappy hands get a double ration while the store allows it for the rest of the way.
    const std::int64_t extra = NormalRation(*sailor) * days_left;
    // Example: food 100, normal rations of 10 a day and 8 days left leave 20 spare. An unhappy
    // sailor eating 2 a day needs 16 more, gets the double ration and leaves 4, too little for
    // another like him.
    if (sailor->GetMoraleLevel() <= 3 && spare >= extra) {
      wanted = eFoodState::Double;
      spare -= extra;
    }
    // An empty store overrides both wishes above.
    if (wallet.food == 0) wanted = eFoodState::None;
    // The button moves a ration one step at a time, and both loops rely on the states being
    // ordered from the smallest ration to the largest.
    while (sailor->food_consume < wanted) {
      // The up arrow is enabled only while the store covers the new total.
      const std::int64_t needed =
          voyage.Get_TotalFoodConsumeCount() - sailor->GetFoodConsumeCount() + sailor->GetNextFoodConsumeCount();
      // The total still holds the present rations of sailors later in the list. With a total of
      // 20, raising one from 2 to 4 needs 22, so a store of 21 leaves him where he is.
      if (wallet.food < needed) break;
      const eFoodState before = sailor->food_consume;
      CommandPlayer::Play(sim, "ChangeFoodConsume", VoyageChecks::ChangeFoodConsume(sim.story(), uid, true),
                          [&] { return controller.ChangeFoodConsume(uid, true); });
      // Without this test an operation that changes nothing would keep the loop running for ever.
      if (sailor->food_consume == before) sim.Fail("ChangeFoodConsume did not raise an affordable ration");
    }
    while (sailor->food_consume > wanted) {
      const eFoodState before = sailor->food_consume;
      CommandPlayer::Play(sim, "ChangeFoodConsume", VoyageChecks::ChangeFoodConsume(sim.story(), uid, false),
                          [&] { return controller.ChangeFoodConsume(uid, false); });
      if (sailor->food_consume == before) sim.Fail("ChangeFoodConsume did not lower a ration");
    }
  }
}

// Decides between giving up, turning home and sailing on, then plays the night. Returns true only
// after giving up, which ends the voyage without a night. Once the ship is returning, only the
// rations and the night are left.
bool VoyagePolicy::EndDay(StorySimulator& sim, std::int32_t planned_days) {
  DataController& controller = sim.controller();
  d_Sail& voyage = Voyage(sim);
  // Must come first, as the days of food below are worked out from the rations just set.
  SetRations(sim);
  if (!voyage.is_returning) {
    const d_Wallet& wallet = sim.story().data_wallet;
    const d_Ship& ship = *sim.story().Cur_Ship();
    const std::int64_t daily = std::max<std::int64_t>(1, voyage.Get_TotalFoodConsumeCount());
    // Food 65 at 5 a day lasts 13 days. On day 12 that is no more than 12 + 1, so the ship turns;
    // with 14 days of food it could sail on. The minimum of 1 above avoids dividing by zero when
    // nobody eats.
    const std::int64_t days_of_food = wallet.food / daily;
    // Giving up follows from an empty store after day 2, or from a chance of one in 200 on each
    // outward day.
    if ((wallet.food == 0 && voyage.sail_days > 2) || sim.PolicyRandom(0, 200) == 0) {
      CommandPlayer::Play(sim, "GiveUpSail", VoyageChecks::GiveUpSail(sim.story()), [&] { return controller.GiveUpSail(); });
      sim.Do("EndSail", true, [&] { controller.EndSail(); });
      if (!voyage.is_finish || !voyage.is_failure) sim.Fail("giving up did not end the voyage as a failure");
      return true;
    }
    // Below 40 percent, in whole numbers: 39 of 100 gives 390 < 400 and counts as low, 40 of 100
    // does not.
    const bool hull_low = ship.durability * 10 < ship.max_durability * 4;
    // A hand close to deserting is a reason to head for port.
    const bool crew_unhappy = std::any_of(voyage.list_sailor.begin(), voyage.list_sailor.end(), [](const d_Sailor* sailor) {
      // The captain's own mood is no reason to turn, nor is that of a sailor who is not free.
      return sailor->Is_Freedom() && !sailor->Is_Captain() && sailor->GetMoraleLevel() <= 2;
    });
    // Coming home takes about as many days as going out did.
    if (voyage.sail_days >= planned_days || days_of_food <= voyage.sail_days + 1 || hull_low ||
        (crew_unhappy && voyage.sail_days >= 3)) {
      // Turning does not use up the day: the night below follows just as it does when sailing on.
      CommandPlayer::Play(sim, "ReturnShip", VoyageChecks::ReturnShip(sim.story()), [&] { return controller.ReturnShip(); });
    }
  }
  CommandPlayer::PlayNight(sim);
  return false;
}

}  // namespace tidebook
