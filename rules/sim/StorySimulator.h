#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <random>
#include <string_view>
#include <vector>

#include "engine/core/World.h"
#include "platform/SettableClock.h"
#include "rules/DataController.h"
#include "rules/sim/EventRowIndex.h"
#include "rules/sim/InvariantChecker.h"
#include "rules/sim/SaveReloadCheck.h"
#include "rules/sim/SimulationPlace.h"
#include "rules/sim/SimulationSummary.h"

namespace tidebook {

class d_Sailor;

class MemorySaveFiles;

// Plays whole stories without an interface: a random captain, the port played by PortPolicy
// and every voyage by VoyagePolicy, through the controller operations the interface calls, in
// the interface's order. Every operation is followed by the invariant checks, and at the chosen
// rate by the save and reload comparison; the first broken rule ends the run with a
// SimulationViolation naming the place. The tables must be loaded; saves go to the app folder,
// or stay in memory, where a save is a cheap snapshot between two comparisons.
//
// Each story starts from a fresh system record, its own clock start and its own seeds, so a
// story plays the same whichever thread plays it after whichever other story: the summary of a
// seed is the same for any number of jobs.
class StorySimulator {
 public:
  // How often the save and reload comparison runs: after every operation, at the first saving
  // operation of each simulated day (a stay in port counts as one) or of each voyage, or never.
  enum class SaveChecks { Every, Day, Voyage, Off };

  struct Options {
    int stories = 1;
    int voyages = 1;  // per story
    std::uint64_t seed = 1;
    bool to_disk = true;
    SaveChecks check_saves = SaveChecks::Day;
    int jobs = 1;          // threads playing stories side by side
    int longest_plan = 15;  // the most days the player means to stay out before turning home
  };

  explicit StorySimulator(Options options);
  ~StorySimulator();
  StorySimulator(const StorySimulator&) = delete;
  StorySimulator& operator=(const StorySimulator&) = delete;

  // Plays every story; throws the SimulationViolation of the first story, in story order, that
  // broke a rule.
  SimulationSummary Run();

  // ---- for the policies ----
  DataController& controller() { return controller_; }
  d_Story& story() { return *controller_.cur_story(); }
  SettableClock& clock() { return clock_; }
  SimulationSummary& summary() { return summary_; }
  const SimulationPlace& place() const { return place_; }
  const Options& options() const { return options_; }
  const EventRowIndex& event_rows() const { return *event_rows_; }
  // The policy's own choices come from a generator apart from the game's, seeded with the run.
  int PolicyRandom(int min, int max);

  // Runs one operation and checks the story after it. saves: whether the operation writes the
  // story, so that its file must then hold the story in memory.
  void Do(std::string_view operation, bool saves, const std::function<void()>& run);
  [[noreturn]] void Fail(const std::string& problem) const;

 private:
  static void KeepFreedHeapForThreads();
  class StoryQueue;
  struct Worker {
    int job = 0;  // from 1 for the threads of a run with several jobs
  };

  // A simulator for one of the threads of a run: the tables' look-ups are built already.
  StorySimulator(Options options, Worker);
  // Plays stories from the queue until it is done, adding each one's summary to played.
  void PlayQueue(StoryQueue& queue, SimulationSummary& played);
  SimulationSummary PlayStory(int index);
  void StartStory();
  // Whether the operation about to run is followed by the save and reload comparison.
  bool SaveCheckDue() const;
  std::int64_t CheckedStretch() const;

  Options options_;
  World world_;
  SettableClock clock_;
  Clock::TimePoint story_start_;
  DataController controller_;
  MemorySaveFiles* memory_files_ = nullptr;
  SaveReloadCheck save_check_;
  // Made as a run starts, once the tables are loaded.
  std::optional<InvariantChecker> invariants_;
  std::optional<EventRowIndex> event_rows_;
  SimulationPlace place_;
  SimulationSummary summary_;
  SimulationSummary::ArcClosingNodes arc_closing_nodes_;  // read as a run starts
  std::mt19937_64 policy_random_;
  std::int64_t checked_stretch_ = -1;  // the day or voyage whose saves were compared last
};

}  // namespace tidebook
