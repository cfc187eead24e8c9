#include "rules/sim/SimulationSummary.h"

#include <algorithm>
#include <cstdio>
#include <nlohmann/json.hpp>

namespace tidebook {

namespace {

std::string Fixed(double value, int decimals) {
  char text[64];
  std::snprintf(text, sizeof text, "%.*f", decimals, value);
  return text;
}

std::string Percent(double share) { return Fixed(share * 100.0, 1) + "%"; }

std::string Levels(const std::map<std::int32_t, int>& levels) {
  std::string text;
  for (const auto& [level, count] : levels) {
    text += (text.empty() ? "" : ", ") + ("lv " + std::to_string(level) + ": " + std::to_string(count));
  }
  return text.empty() ? "none" : text;
}

nlohmann::ordered_json LevelsJson(const std::map<std::int32_t, int>& levels) {
  nlohmann::ordered_json object = nlohmann::ordered_json::object();
  for (const auto& [level, count] : levels) object[std::to_string(level)] = count;
  return object;
}

}  // namespace

double SimulationSummary::Share(std::int64_t part, std::int64_t whole) {
  return whole > 0 ? static_cast<double>(part) / static_cast<double>(whole) : 0.0;
}

template <typename Change>
void SimulationSummary::Count(const Change& change) {
  change(chapters_[chapter_level_]);
  if (first_voyage_) change(first_voyages_);
}

void SimulationSummary::BeginVoyage(std::int32_t chapter_level, bool first) {
  chapter_level_ = chapter_level;
  first_voyage_ = first;
}

void SimulationSummary::AddVoyage(const Voyage& voyage) {
  Count([&](Slice& slice) {
    ++slice.voyages;
    slice.returns += voyage.ending == Ending::Returned ? 1 : 0;
    slice.days += voyage.days;
    slice.gold_kept += voyage.gold_kept;
  });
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

void SimulationSummary::AddCrewLevel(std::int32_t level) { ++crew_levels_[level]; }

void SimulationSummary::Slice::Merge(const Slice& other) {
  voyages += other.voyages;
  returns += other.returns;
  days += other.days;
  gold_kept += other.gold_kept;
  dice += other.dice;
  dice_won += other.dice_won;
  duels += other.duels;
  duels_won += other.duels_won;
}

void SimulationSummary::Merge(const SimulationSummary& other) {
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
  for (const auto& [level, count] : other.captain_levels_) captain_levels_[level] += count;
  for (const auto& [level, count] : other.crew_levels_) crew_levels_[level] += count;
  visited_nodes_.insert(other.visited_nodes_.begin(), other.visited_nodes_.end());
  for (const auto& [level, slice] : other.chapters_) chapters_[level].Merge(slice);
  first_voyages_.Merge(other.first_voyages_);
  operations_ += other.operations_;
  eventless_days_ += other.eventless_days_;
}

std::vector<std::int32_t> SimulationSummary::UnreachedNodes() const {
  std::vector<std::int32_t> unreached;
  for (std::int32_t node : node_ids_) {
    if (!visited_nodes_.contains(node)) unreached.push_back(node);
  }
  return unreached;
}

std::string SimulationSummary::SliceText(const Slice& slice) {
  return std::to_string(slice.voyages) + " voyages, " + Percent(Share(slice.returns, slice.voyages)) + " returned, " +
         Fixed(Share(slice.days, slice.voyages), 1) + " days, " + Fixed(Share(slice.gold_kept, slice.voyages), 1) +
         " gold kept; dice " + Percent(Share(slice.dice_won, slice.dice)) + " of " + std::to_string(slice.dice) +
         ", duels " + Percent(Share(slice.duels_won, slice.duels)) + " of " + std::to_string(slice.duels);
}

nlohmann::ordered_json SimulationSummary::SliceJson(const Slice& slice) {
  nlohmann::ordered_json json;
  json["voyages"] = slice.voyages;
  json["return_rate"] = Share(slice.returns, slice.voyages);
  json["days_per_voyage"] = Share(slice.days, slice.voyages);
  json["gold_kept_per_voyage"] = Share(slice.gold_kept, slice.voyages);
  json["dice_success_rate"] = Share(slice.dice_won, slice.dice);
  json["duel_win_rate"] = Share(slice.duels_won, slice.duels);
  return json;
}

std::string SimulationSummary::Text() const {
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
  line("first voyages", SliceText(first_voyages_));
  for (const auto& [level, slice] : chapters_) line("chapter level " + std::to_string(level), SliceText(slice));
  line("dice checks", std::to_string(dice_) + ", " + Percent(Share(dice_won_, dice_)) + " passed");
  line("searches", std::to_string(searches_) + ", " + Percent(Share(searches_won_, searches_)) + " found");
  line("duels", std::to_string(duels_) + ", " + Percent(Share(duels_won_, duels_)) + " won");
  line("deaths", std::to_string(deaths_) + " (" + Fixed(PerVoyage(deaths_), 3) + " per voyage)");
  line("desertions", std::to_string(desertions_) + " (" + Fixed(PerVoyage(desertions_), 3) + " per voyage)");
  const std::vector<std::int32_t> unreached = UnreachedNodes();
  const auto reached = static_cast<std::int64_t>(node_ids_.size() - unreached.size());
  std::string unreached_text;
  for (std::int32_t node : unreached) unreached_text += " " + std::to_string(node);
  line("event nodes reached", std::to_string(reached) + " of " + std::to_string(node_ids_.size()) + " (" +
                                  Percent(Share(reached, static_cast<std::int64_t>(node_ids_.size()))) + ")" +
                                  (unreached.empty() ? "" : "; not reached:" + unreached_text));
  line("days without an event", std::to_string(eventless_days_));
  line("operations", std::to_string(operations_));
  line("time per simulated day", Fixed(ms_per_day, 3) + " ms (" + Fixed(elapsed_seconds_, 2) + " s in all, " +
                                     Fixed(DaysPerSecond(), 0) + " simulated days per second)");
  return text;
}

std::string SimulationSummary::Json() const {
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
  json["captain_levels"] = LevelsJson(captain_levels_);
  json["crew_levels"] = LevelsJson(crew_levels_);
  json["dice_checks"] = dice_;
  json["dice_success_rate"] = Share(dice_won_, dice_);
  json["searches"] = searches_;
  json["search_success_rate"] = Share(searches_won_, searches_);
  json["duels"] = duels_;
  json["duel_win_rate"] = Share(duels_won_, duels_);
  json["deaths"] = deaths_;
  json["desertions"] = desertions_;
  const std::vector<std::int32_t> unreached = UnreachedNodes();
  const auto reached = static_cast<std::int64_t>(node_ids_.size() - unreached.size());
  json["first_voyages"] = SliceJson(first_voyages_);
  nlohmann::ordered_json chapters = nlohmann::ordered_json::object();
  for (const auto& [level, slice] : chapters_) chapters[std::to_string(level)] = SliceJson(slice);
  json["chapter_levels"] = chapters;
  json["event_nodes_reached"] = reached;
  json["event_nodes"] = node_ids_.size();
  json["event_node_share"] = Share(reached, static_cast<std::int64_t>(node_ids_.size()));
  json["unreached_event_nodes"] = unreached;
  json["days_without_event"] = eventless_days_;
  json["operations"] = operations_;
  json["seconds"] = elapsed_seconds_;
  json["milliseconds_per_day"] = days_ > 0 ? elapsed_seconds_ * 1000.0 / static_cast<double>(days_) : 0.0;
  json["days_per_second"] = DaysPerSecond();
  return json.dump(2) + "\n";
}

}  // namespace tidebook
