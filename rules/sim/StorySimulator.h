#pragma once

#include <cstdint>
#include <functional>
#include <random>
#include <string_view>

#include "engine/core/World.h"
#include "platform/SettableClock.h"
#include "rules/DataController.h"
#include "rules/sim/InvariantChecker.h"
#include "rules/sim/SimulationPlace.h"
#include "rules/sim/SimulationSummary.h"

namespace tidebook {

class d_Sailor;

// Plays whole stories without an interface: a random captain, the port played by PortPolicy
// and every voyage by VoyagePolicy, through the controller operations the interface calls, in
// the interface's order. Every operation is followed by the invariant checks, and every few
// operations by the save and reload comparison; the first broken rule ends the run with a
// SimulationViolation naming the place. The tables must be loaded; saves go to the app folder,
// or stay in memory.
class StorySimulator {
 public:
  struct Options {
    int stories = 1;
    int voyages = 1;  // per story
    std::uint64_t seed = 1;
    bool to_disk = true;
    int reload_interval = 16;  // operations between two save and reload comparisons
    int longest_plan = 15;     // the most days the player means to stay out before turning home
  };

  explicit StorySimulator(Options options);
  ~StorySimulator();
  StorySimulator(const StorySimulator&) = delete;
  StorySimulator& operator=(const StorySimulator&) = delete;

  // Plays every story; throws SimulationViolation at the first broken rule.
  SimulationSummary Run();

  // ---- for the policies ----
  DataController& controller() { return controller_; }
  d_Story& story() { return *controller_.cur_story(); }
  SettableClock& clock() { return clock_; }
  SimulationSummary& summary() { return summary_; }
  const SimulationPlace& place() const { return place_; }
  const Options& options() const { return options_; }
  // The policy's own choices come from a generator apart from the game's, seeded with the run.
  int PolicyRandom(int min, int max);

  // Runs one operation and checks the story after it. saves: whether the operation writes the
  // story, so that its file must then hold the story in memory.
  void Do(std::string_view operation, bool saves, const std::function<void()>& run);
  [[noreturn]] void Fail(const std::string& problem) const;

 private:
  void PlayStory(int index);
  void StartStory();
  void CheckReload(bool saved);

  Options options_;
  World world_;
  SettableClock clock_;
  DataController controller_;
  SimulationPlace place_;
  SimulationSummary summary_;
  std::mt19937_64 policy_random_;
  int since_reload_ = 0;
};

}  // namespace tidebook
