#pragma once

#include <cstdint>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

namespace tidebook {

class d_Story;

// What a simulation found about the content: how voyages end, how long they take, what they
// earn, how checks and duels go, who is lost and how much of the event graph is reached.
class SimulationSummary {
 public:
  enum class Ending { Returned, Failed, GaveUp };

  struct Voyage {
    Ending ending = Ending::Returned;
    std::int32_t days = 0;
    std::int64_t gold = 0;        // the voyage's gold at its end, cargo included
    std::int64_t gold_kept = 0;   // what went into the port money
    std::int64_t experience = 0;  // gained by the whole crew
    int deaths = 0;
    int desertions = 0;
  };

  // The checks and the voyage that follow count also for this chapter level, and for the first
  // voyages of the stories when first is set.
  void BeginVoyage(std::int32_t chapter_level, bool first);
  void AddVoyage(const Voyage& voyage);
  void AddDice(bool success);
  void AddSearch(bool success);
  void AddDuel(bool won);
  void AddStory(std::int32_t captain_level, bool stranded);
  void AddCrewLevel(std::int32_t level);
  void AddVisitedNode(std::int32_t node_id) { ++node_visits_[node_id]; }
  // The nodes that close each arc step, by the step's event: read from the tables once a run.
  using ArcClosingNodes = std::map<std::int32_t, std::set<std::int32_t>>;
  static ArcClosingNodes ReadArcClosingNodes();
  // What one story came to: the arc steps it closed (and by which node) and the best ship it owns.
  void AddStoryRecord(const d_Story& story, const ArcClosingNodes& arc_closing_nodes);
  void AddOperation() { ++operations_; }
  void AddEventlessDay() { ++eventless_days_; }
  void SetNodes(std::vector<std::int32_t> node_ids) { node_ids_ = std::move(node_ids); }
  void SetElapsedSeconds(double seconds) { elapsed_seconds_ = seconds; }
  // Adds what another part of the run found (the stories of a run are summed in story order).
  void Merge(const SimulationSummary& other);

  int voyages() const { return voyages_; }
  std::int64_t days() const { return days_; }
  std::int64_t operations() const { return operations_; }
  double elapsed_seconds() const { return elapsed_seconds_; }

  std::string Text() const;
  std::string Json() const;

 private:
  // What one slice of the voyages (a chapter level, or the first voyages) came to.
  struct Slice {
    int voyages = 0;
    int returns = 0;
    std::int64_t days = 0;
    std::int64_t gold_kept = 0;
    std::int64_t experience = 0;
    std::int64_t deaths = 0, desertions = 0;
    std::int64_t dice = 0, dice_won = 0;
    std::int64_t searches = 0, searches_won = 0;
    std::int64_t duels = 0, duels_won = 0;

    void Merge(const Slice& other);
  };
  template <typename Change>
  void Count(const Change& change);
  static std::string SliceText(const Slice& slice);
  static nlohmann::ordered_json SliceJson(const Slice& slice);
  std::vector<std::int32_t> UnreachedNodes() const;
  std::string ArcsText() const;
  nlohmann::ordered_json ArcsJson() const;

  static double Share(std::int64_t part, std::int64_t whole);
  double PerVoyage(std::int64_t total) const { return Share(total, voyages_); }
  double DaysPerSecond() const { return elapsed_seconds_ > 0 ? static_cast<double>(days_) / elapsed_seconds_ : 0.0; }

  int voyages_ = 0;
  int returns_ = 0;
  int failures_ = 0;
  int give_ups_ = 0;
  std::int64_t days_ = 0;
  std::int32_t shortest_ = 0;
  std::int32_t longest_ = 0;
  std::int64_t gold_ = 0;
  std::int64_t gold_kept_ = 0;
  std::int64_t experience_ = 0;
  int deaths_ = 0;
  int desertions_ = 0;
  std::int64_t dice_ = 0, dice_won_ = 0;
  std::int64_t searches_ = 0, searches_won_ = 0;
  std::int64_t duels_ = 0, duels_won_ = 0;
  int stories_ = 0;
  int stranded_ = 0;
  std::map<std::int32_t, int> captain_levels_;
  std::map<std::int32_t, int> crew_levels_;
  std::map<std::int32_t, std::int64_t> node_visits_;  // by node id: how many times it was played
  std::map<std::int32_t, int> voyage_lengths_;       // by days: how many voyages took that long
  std::map<std::string, int> best_ships_;  // stories by the most costly ship they own
  std::vector<std::int32_t> node_ids_;
  std::map<std::int32_t, Slice> chapters_;  // by chapter level
  // Arc steps by event: the stories that closed each, and how often each closing node ended it.
  std::map<std::int32_t, int> arcs_closed_;
  std::map<std::int32_t, std::map<std::int32_t, int>> arc_endings_;
  Slice first_voyages_;
  std::int32_t chapter_level_ = 0;
  bool first_voyage_ = false;
  std::int64_t operations_ = 0;
  std::int64_t eventless_days_ = 0;
  double elapsed_seconds_ = 0;
};

}  // namespace tidebook
