/*
 * Gathers counts from simulated voyages and stories and turns them into a report, as text or as
 * JSON. BeginVoyage sets the chapter level under which the dice, searches, duels and ending that
 * follow are counted, so it has to come before them. Those go into the running totals and, through
 * Count, into the slice of that level. AddStoryRecord looks at a story's ships and reached nodes,
 * using the closing nodes that ReadArcClosingNodes took from the tables. Sums are stored rather
 * than averages, so that Merge can add summaries together; rates are worked out when Text or Json
 * is called.
 */
#include "rules/sim/SimulationSummary.h"

#include <algorithm>
#include <cstdio>
#include <limits>
#include <unordered_map>
#include <nlohmann/json.hpp>

#include "records/d_Story.h"
#include "tables/l_EventNode.h"
#include "tables/l_EventPool.h"
#include "tables/l_Ship.h"

namespace tidebook {

namespace {

// What a ship type costs at the yard; one that cannot be bought ranks above all.
std::int64_t PurchaseCost(e_ShipType type) {
  const l_Ship* first = l_Ship::First([type](const l_Ship& row) { return row.ShipType() == type && row.Lv() == 1; });
  // A type without a level 1 row costs 0, so it ranks below every ship that has a price.
  if (!first) return 0;
  return first->NeedCost() < 0 ? std::numeric_limits<std::int64_t>::max() : first->NeedCost();
}

// Holds at most 63 characters: snprintf cuts a longer number instead of running past the buffer.
// Fixed(2.36, 1) gives "2.4".
std::string Fixed(double value, int decimals) {
  char text[64];
  std::snprintf(text, sizeof text, "%.*f", decimals, value);
  return text;
}

std::string Percent(double share) { return Fixed(share * 100.0, 1) + "%"; }

// The map is sorted, so levels come out ascending: {1: 3, 2: 5} gives "lv 1: 3, lv 2: 5".
std::string Levels(const std::map<std::int32_t, int>& levels) {
  std::string text;
  for (const auto& [level, count] : levels) {
    text += (text.empty() ? "" : ", ") + ("lv " + std::to_string(level) + ": " + std::to_string(count));
  }
  return text.empty() ? "none" : text;
}

// A count by key as an object: {"KEY": COUNT, ...}.
template <typename Count>
nlohmann::ordered_json CountsJson(const std::map<std::int32_t, Count>& counts) {
  // Made an object at once, so that no counts give {} and not null. Keys are added in the map's
  // numeric order and ordered_json keeps it: "2" stays before "10", which sorting as text would
  // reverse.
  nlohmann::ordered_json object = nlohmann::ordered_json::object();
  for (const auto& [key, count] : counts) object[std::to_string(key)] = count;
  return object;
}

}  // namespace

// The casts keep 3 of 4 at 0.75 where integer division would give 0. With nothing to divide by the
// result is 0.0, so a rate of zero can also mean that there were no tries.
double SimulationSummary::Share(std::int64_t part, std::int64_t whole) {
  return whole > 0 ? static_cast<double>(part) / static_cast<double>(whole) : 0.0;
}

// Applies one change to the slice of the current chapter level, created on first use, and during a
// first voyage to first_voyages_ as well. The change may therefore run twice and must touch
// nothing but the slice it is given; the totals are raised outside it.
template <typename Change>
void SimulationSummary::Count(const Change& change) {
  change(chapters_[chapter_level_]);
  if (first_voyage_) change(first_voyages_);
}

// Both values stay in force until the next call, so whatever is counted in between belongs to this
// voyage.
void SimulationSummary::BeginVoyage(std::int32_t chapter_level, bool first) {
  chapter_level_ = chapter_level;
  first_voyage_ = first;
}

void SimulationSummary::AddVoyage(const Voyage& voyage) {
  Count([&](Slice& slice) {
    ++slice.voyages;
    // A slice keeps the returns alone; the split into failed and given up is made for the totals
    // below.
    slice.returns += voyage.ending == Ending::Returned ? 1 : 0;
    slice.days += voyage.days;
    slice.gold_kept += voyage.gold_kept;
    slice.experience += voyage.experience;
    slice.deaths += voyage.deaths;
    slice.desertions += voyage.desertions;
  });
  ++voyage_lengths_[voyage.days];
  // voyages_ is still the count before this voyage here, and 0 means shortest_ holds no real
  // length yet. Raising voyages_ earlier would compare the first voyage with that starting value.
  shortest_ = voyages_ == 0 ? voyage.days : std::min(shortest_, voyage.days);
  longest_ = std::max(longest_, voyage.days);
  ++voyages_;
  switch (voyage.ending) {
    case Ending::Returned: ++returns_; break;
    case Ending::Failed: ++failures_; break;
    case Ending::GaveUp: ++give_ups_; break;
  }
  days_ += voyage.days;
  gold_ += voyage.gold;
  gold_kept_ += voyage.gold_kept;
  experience_ += voyage.experience;
  deaths_ += voyage.deaths;
  desertions_ += voyage.desertions;
}

void SimulationSummary::AddDice(bool success) {
  ++dice_;
  dice_won_ += success ? 1 : 0;
  Count([&](Slice& slice) {
    ++slice.dice;
    slice.dice_won += success ? 1 : 0;
  });
}

void SimulationSummary::AddSearch(bool success) {
  ++searches_;
  searches_won_ += success ? 1 : 0;
  Count([&](Slice& slice) {
    ++slice.searches;
    slice.searches_won += success ? 1 : 0;
  });
}

void SimulationSummary::AddDuel(bool won) {
  ++duels_;
  duels_won_ += won ? 1 : 0;
  Count([&](Slice& slice) {
    ++slice.duels;
    slice.duels_won += won ? 1 : 0;
  });
}

void SimulationSummary::AddStory(std::int32_t captain_level, bool stranded) {
  ++stories_;
  stranded_ += stranded ? 1 : 0;
  ++captain_levels_[captain_level];
}

// An arc step is an event whose pool entry loses its weight once the story has reached one of the
// event's own nodes: those nodes close the step (an ending, when it is the arc's last).
SimulationSummary::ArcClosingNodes SimulationSummary::ReadArcClosingNodes() {
  ArcClosingNodes closing;
  // Each node's event, found once rather than by a walk of the node table per pool entry.
  std::unordered_map<std::int32_t, std::int32_t> event_of_node;
  // Should a node ID occur twice, emplace keeps the event of the first row.
  for (const l_EventNode& node : l_EventNode::Rows()) event_of_node.emplace(node.ID(), node.EventID());
  for (const l_EventPool& entry : l_EventPool::Rows()) {
    const std::int32_t event = entry.EventID();
    // The five numbered condition columns become one array, so that a single loop can test them.
    const std::pair<e_EventAddConditionType, std::pair<std::int32_t, std::int32_t>> modifiers[] = {
        {entry.EventAddConditionType1(), {entry.EventAddConditionValue1(), entry.EventAddConditionRate1()}},
        {entry.EventAddConditionType2(), {entry.EventAddConditionValue2(), entry.EventAddConditionRate2()}},
        {entry.EventAddConditionType3(), {entry.EventAddConditionValue3(), entry.EventAddConditionRate3()}},
        {entry.EventAddConditionType4(), {entry.EventAddConditionValue4(), entry.EventAddConditionRate4()}},
        {entry.EventAddConditionType5(), {entry.EventAddConditionValue5(), entry.EventAddConditionRate5()}}};
    for (const auto& [type, value_rate] : modifiers) {
      const auto [node_id, rate] = value_rate;
      // Each condition is weighed alone against the base rate, and one that leaves some weight
      // does not close the step. With a base of 30, a rate of -30 leaves 0 and counts, while -20
      // leaves 10 and is passed over.
      if (type != e_EventAddConditionType::PrecedingNode || rate + entry.BaseEventRate() > 0) continue;
      const auto node = event_of_node.find(node_id);
      // A node of another event can also take the weight away, but that is no ending of this one.
      // Pool entries of the same event add to one set, and an event without such a node gets no
      // entry at all.
      if (node != event_of_node.end() && node->second == event) closing[event].insert(node_id);
    }
  }
  return closing;
}

void SimulationSummary::AddStoryRecord(const d_Story& story, const ArcClosingNodes& arc_closing_nodes) {
  const d_Ship* best = nullptr;
  for (const d_Ship& ship : story.list_ship) {
    if (ship.is_lock) continue;
    // The strict comparison keeps the earlier ship when costs are equal, and a ship's own level
    // plays no part. A story with every ship locked adds to no type.
    if (!best || PurchaseCost(ship.Type()) > PurchaseCost(best->Type())) best = &ship;
  }
  if (best) ++best_ships_[EnumText<e_ShipType>::Name(best->Type())];
  const std::vector<std::int32_t>& reached = story.list_acc_event_node;
  for (const auto& [event, nodes] : arc_closing_nodes) {
    // Several closing nodes may be reached in one story: each raises its own ending count, but the
    // flag lets the arc count once. With nodes 11 and 12 both reached, each ending gains 1 and the
    // event gains 1, not 2.
    bool closed = false;
    for (std::int32_t node : reached) {
      if (!nodes.contains(node)) continue;
      ++arc_endings_[event][node];
      closed = true;
    }
    // Adding 0 still creates the entry, so an arc that no story closed is listed with a count of
    // 0.
    arcs_closed_[event] += closed ? 1 : 0;
  }
}

// An event closed in 3 stories reads "event 5 3 (node 51 2, node 52 1)"; one without endings has
// no brackets.
std::string SimulationSummary::ArcsText() const {
  std::string text;
  for (const auto& [event, stories] : arcs_closed_) {
    text += (text.empty() ? "" : "; ") + ("event " + std::to_string(event) + " " + std::to_string(stories));
    const auto endings = arc_endings_.find(event);
    if (endings == arc_endings_.end()) continue;
    std::string by_node;
    for (const auto& [node, count] : endings->second) {
      by_node += (by_node.empty() ? "" : ", ") + ("node " + std::to_string(node) + " " + std::to_string(count));
    }
    text += " (" + by_node + ")";
  }
  return text.empty() ? "none" : text;
}

nlohmann::ordered_json SimulationSummary::ArcsJson() const {
  nlohmann::ordered_json arcs = nlohmann::ordered_json::object();
  for (const auto& [event, stories] : arcs_closed_) {
    // Stays {} for an arc nobody closed, so each event has the same two keys.
    nlohmann::ordered_json endings = nlohmann::ordered_json::object();
    const auto found = arc_endings_.find(event);
    if (found != arc_endings_.end()) {
      for (const auto& [node, count] : found->second) endings[std::to_string(node)] = count;
    }
    arcs[std::to_string(event)] = {{"stories", stories}, {"endings", endings}};
  }
  return arcs;
}

void SimulationSummary::AddCrewLevel(std::int32_t level) { ++crew_levels_[level]; }

// Wins and tries are added separately, which keeps later rates weighted: 1 of 2 and 9 of 10 merge
// to 10 of 12, or 83.3%, not the 70% that averaging both rates would give.
void SimulationSummary::Slice::Merge(const Slice& other) {
  voyages += other.voyages;
  returns += other.returns;
  days += other.days;
  gold_kept += other.gold_kept;
  experience += other.experience;
  deaths += other.deaths;
  desertions += other.desertions;
  dice += other.dice;
  dice_won += other.dice_won;
  searches += other.searches;
  searches_won += other.searches_won;
  duels += other.duels;
  duels_won += other.duels_won;
}

// The node list, the elapsed time and the voyage last begun are not merged: they stay this
// summary's own.
void SimulationSummary::Merge(const SimulationSummary& other) {
  // Has to run before voyages_ is raised, since 0 there means that shortest_ is not yet set. A
  // summary without voyages has no shortest length to offer and is passed over.
  if (other.voyages_ > 0) shortest_ = voyages_ == 0 ? other.shortest_ : std::min(shortest_, other.shortest_);
  longest_ = std::max(longest_, other.longest_);
  voyages_ += other.voyages_;
  returns_ += other.returns_;
  failures_ += other.failures_;
  give_ups_ += other.give_ups_;
  days_ += other.days_;
  gold_ += other.gold_;
  gold_kept_ += other.gold_kept_;
  experience_ += other.experience_;
  deaths_ += other.deaths_;
  desertions_ += other.desertions_;
  dice_ += other.dice_;
  dice_won_ += other.dice_won_;
  searches_ += other.searches_;
  searches_won_ += other.searches_won_;
  duels_ += other.duels_;
  duels_won_ += other.duels_won_;
  stories_ += other.stories_;
  stranded_ += other.stranded_;
  // A key missing here starts at zero, so the two summaries need not have seen the same levels,
  // nodes or ships.
  for (const auto& [level, count] : other.captain_levels_) captain_levels_[level] += count;
  for (const auto& [level, count] : other.crew_levels_) crew_levels_[level] += count;
  for (const auto& [node, visits] : other.node_visits_) node_visits_[node] += visits;
  for (const auto& [days, count] : other.voyage_lengths_) voyage_lengths_[days] += count;
  for (const auto& [ship, count] : other.best_ships_) best_ships_[ship] += count;
  for (const auto& [event, count] : other.arcs_closed_) arcs_closed_[event] += count;
  for (const auto& [event, endings] : other.arc_endings_) {
    for (const auto& [node, count] : endings) arc_endings_[event][node] += count;
  }
  for (const auto& [level, slice] : other.chapters_) chapters_[level].Merge(slice);
  first_voyages_.Merge(other.first_voyages_);
  operations_ += other.operations_;
  eventless_days_ += other.eventless_days_;
}

std::vector<std::int32_t> SimulationSummary::UnreachedNodes() const {
  std::vector<std::int32_t> unreached;
  for (std::int32_t node : node_ids_) {
    // Having an entry is what counts as reached, whatever its number. Visits to nodes outside
    // node_ids_ change nothing here.
    if (!node_visits_.contains(node)) unreached.push_back(node);
  }
  return unreached;
}

// Searches, experience, deaths and desertions are left to SliceJson; this line shows the number of
// tries beside the dice and duel rates.
std::string SimulationSummary::SliceText(const Slice& slice) {
  return std::to_string(slice.voyages) + " voyages, " + Percent(Share(slice.returns, slice.voyages)) + " returned, " +
         Fixed(Share(slice.days, slice.voyages), 1) + " days, " + Fixed(Share(slice.gold_kept, slice.voyages), 1) +
         " gold kept; dice " + Percent(Share(slice.dice_won, slice.dice)) + " of " + std::to_string(slice.dice) +
         ", duels " + Percent(Share(slice.duels_won, slice.duels)) + " of " + std::to_string(slice.duels);
}

// Rates are unrounded fractions from 0 to 1, not percentages: 3 duels won of 4 is 0.75 here and
// "75.0%" in SliceText.
nlohmann::ordered_json SimulationSummary::SliceJson(const Slice& slice) {
  nlohmann::ordered_json json;
  json["voyages"] = slice.voyages;
  json["return_rate"] = Share(slice.returns, slice.voyages);
  json["days_per_voyage"] = Share(slice.days, slice.voyages);
  json["gold_kept_per_voyage"] = Share(slice.gold_kept, slice.voyages);
  json["experience_per_voyage"] = Share(slice.experience, slice.voyages);
  json["deaths_per_voyage"] = Share(slice.deaths, slice.voyages);
  json["desertions_per_voyage"] = Share(slice.desertions, slice.voyages);
  json["dice_success_rate"] = Share(slice.dice_won, slice.dice);
  json["search_success_rate"] = Share(slice.searches_won, slice.searches);
  json["duel_win_rate"] = Share(slice.duels_won, slice.duels);
  return json;
}

std::string SimulationSummary::Text() const {
  // Seconds become milliseconds before the division: 2.5 s over 1000 days is 2.5 ms a day. Without
  // any days it is 0.
  const double ms_per_day = days_ > 0 ? elapsed_seconds_ * 1000.0 / static_cast<double>(days_) : 0.0;
  std::string text;
  auto line = [&text](const std::string& name, const std::string& value) { text += name + ": " + value + "\n"; };
  line("stories", std::to_string(stories_) + " (" + std::to_string(stranded_) + " could not put to sea any more)");
  line("voyages", std::to_string(voyages_) + ": " + std::to_string(returns_) + " returned, " +
                      std::to_string(failures_) + " failed, " + std::to_string(give_ups_) + " given up");
  line("days per voyage", Fixed(PerVoyage(days_), 2) + " (shortest " + std::to_string(shortest_) + ", longest " +
                              std::to_string(longest_) + ")");
  line("gold per voyage", Fixed(PerVoyage(gold_), 1) + " earned, " + Fixed(PerVoyage(gold_kept_), 1) +
                              " kept for the port");
  line("experience per voyage", Fixed(PerVoyage(experience_), 1));
  line("captain levels at the end", Levels(captain_levels_));
  line("crew levels at the end", Levels(crew_levels_));
  std::string ships;
  for (const auto& [name, count] : best_ships_) ships += (ships.empty() ? "" : ", ") + (name + ": " + std::to_string(count));
  line("best ship at the end", ships.empty() ? "none" : ships);
  line("first voyages", SliceText(first_voyages_));
  for (const auto& [level, slice] : chapters_) line("chapter level " + std::to_string(level), SliceText(slice));
  line("dice checks", std::to_string(dice_) + ", " + Percent(Share(dice_won_, dice_)) + " passed");
  line("searches", std::to_string(searches_) + ", " + Percent(Share(searches_won_, searches_)) + " found");
  line("duels", std::to_string(duels_) + ", " + Percent(Share(duels_won_, duels_)) + " won");
  line("deaths", std::to_string(deaths_) + " (" + Fixed(PerVoyage(deaths_), 3) + " per voyage)");
  line("desertions", std::to_string(desertions_) + " (" + Fixed(PerVoyage(desertions_), 3) + " per voyage)");
  const std::vector<std::int32_t> unreached = UnreachedNodes();
  // Cannot fall below zero, as the unreached nodes are picked out of node_ids_ itself.
  const auto reached = static_cast<std::int64_t>(node_ids_.size() - unreached.size());
  std::string unreached_text;
  // Each number brings its own leading space, which is why the label "not reached:" below ends
  // without one.
  for (std::int32_t node : unreached) unreached_text += " " + std::to_string(node);
  line("event nodes reached", std::to_string(reached) + " of " + std::to_string(node_ids_.size()) + " (" +
                                  Percent(Share(reached, static_cast<std::int64_t>(node_ids_.size()))) + ")" +
                                  (unreached.empty() ? "" : "; not reached:" + unreached_text));
  line("arc steps closed (stories, by closing node)", ArcsText());
  line("days without an event", std::to_string(eventless_days_));
  line("operations", std::to_string(operations_));
  line("time per simulated day", Fixed(ms_per_day, 3) + " ms (" + Fixed(elapsed_seconds_, 2) + " s in all, " +
                                     Fixed(DaysPerSecond(), 0) + " simulated days per second)");
  return text;
}

std::string SimulationSummary::Json() const {
  // The ordered type writes keys in the order they are assigned below, so moving a line moves its
  // field in the output.
  nlohmann::ordered_json json;
  json["stories"] = stories_;
  json["stranded_stories"] = stranded_;
  json["voyages"] = voyages_;
  json["returns"] = returns_;
  json["failures"] = failures_;
  json["given_up"] = give_ups_;
  json["days"] = days_;
  json["days_per_voyage"] = PerVoyage(days_);
  json["shortest_voyage_days"] = shortest_;
  json["longest_voyage_days"] = longest_;
  json["gold_per_voyage"] = PerVoyage(gold_);
  json["gold_kept_per_voyage"] = PerVoyage(gold_kept_);
  json["experience_per_voyage"] = PerVoyage(experience_);
  json["captain_levels"] = CountsJson(captain_levels_);
  json["crew_levels"] = CountsJson(crew_levels_);
  // Keyed by the ship type's name, so it needs no CountsJson to turn numbers into keys.
  json["best_ships"] = best_ships_;
  json["dice_checks"] = dice_;
  json["dice_success_rate"] = Share(dice_won_, dice_);
  json["searches"] = searches_;
  json["search_success_rate"] = Share(searches_won_, searches_);
  json["duels"] = duels_;
  json["duel_win_rate"] = Share(duels_won_, duels_);
  json["deaths"] = deaths_;
  json["desertions"] = desertions_;
  const std::vector<std::int32_t> unreached = UnreachedNodes();
  // Worked out as in Text, so both reports agree on the nodes reached.
  const auto reached = static_cast<std::int64_t>(node_ids_.size() - unreached.size());
  json["first_voyages"] = SliceJson(first_voyages_);
  nlohmann::ordered_json chapters = nlohmann::ordered_json::object();
  for (const auto& [level, slice] : chapters_) chapters[std::to_string(level)] = SliceJson(slice);
  json["chapter_levels"] = chapters;
  json["event_nodes_reached"] = reached;
  json["event_nodes"] = node_ids_.size();
  json["event_node_share"] = Share(reached, static_cast<std::int64_t>(node_ids_.size()));
  json["unreached_event_nodes"] = unreached;
  json["event_node_visits"] = CountsJson(node_visits_);
  json["voyage_lengths"] = CountsJson(voyage_lengths_);
  json["arcs_closed"] = ArcsJson();
  json["days_without_event"] = eventless_days_;
  json["operations"] = operations_;
  json["seconds"] = elapsed_seconds_;
  json["milliseconds_per_day"] = days_ > 0 ? elapsed_seconds_ * 1000.0 / static_cast<double>(days_) : 0.0;
  json["days_per_second"] = DaysPerSecond();
  return json.dump(2) + "\n";
}

}  // namespace tidebook
