#include "rules/sim/StorySimulator.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <exception>
#include <limits>
#include <thread>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include "platform/BuildSettings.h"
#include "records/d_Story.h"
#include "records/eTutorial.h"
#include "rules/sim/MemorySaveFiles.h"
#include "rules/sim/PortPolicy.h"
#include "rules/sim/SimulationViolation.h"
#include "rules/sim/VoyagePolicy.h"
#include "services/utility/GameUtility.h"
#include "tables/l_BaseMoraleCheck.h"
#include "tables/l_Chapter.h"
#include "tables/l_Dialogue.h"
#include "tables/l_Effect.h"
#include "tables/l_EffectType.h"
#include "tables/l_EventNode.h"
#include "tables/l_LinkBuff.h"
#include "tables/l_Sailor.h"
#include "tables/l_ShipType.h"

namespace tidebook {

namespace {

// Each story has a seed of its own, so one story can be replayed alone.
std::uint64_t StorySeed(std::uint64_t seed, int story) {
  return seed * 0x9E3779B97F4A7C15ULL + static_cast<std::uint64_t>(story);
}

// The look-ups the game builds at start-up, once its tables are loaded.
void BuildTableDictionaries() {
  l_Effect::ListToDictionary();
  l_EffectType::ListToDictionary();
  l_ShipType::ListToDictionary();
  l_BaseMoraleCheck::ListToDictionary();
  l_LinkBuff::ListToDictionary();
  l_Dialogue::ListToDictionary();
}

}  // namespace

// The stories of a run, handed out in order to whichever thread asks; each story's violation is
// kept by its index, and every count of a summary adds up in any order, so the run's outcome
// does not depend on the threads.
class StorySimulator::StoryQueue {
 public:
  explicit StoryQueue(int stories) : failures(static_cast<std::size_t>(stories)) {}

  // The next story to play, or -1 once every story is handed out or an earlier one failed.
  int Next() {
    const int index = next_.fetch_add(1);
    if (index >= static_cast<int>(failures.size()) || index > first_failed_.load()) return -1;
    return index;
  }
  void Fail(int index, std::exception_ptr failure) {
    failures[static_cast<std::size_t>(index)] = std::move(failure);
    int seen = first_failed_.load();
    while (index < seen && !first_failed_.compare_exchange_weak(seen, index)) {
    }
  }
  // Throws the failure of the first story that failed.
  void RethrowFirstFailure() const {
    const int index = first_failed_.load();
    if (index != kNone) std::rethrow_exception(failures[static_cast<std::size_t>(index)]);
  }

  std::vector<std::exception_ptr> failures;

 private:
  static constexpr int kNone = std::numeric_limits<int>::max();
  std::atomic<int> next_{0};
  std::atomic<int> first_failed_{kNone};
};

StorySimulator::StorySimulator(Options options) : StorySimulator(options, Worker{}) {
  BuildTableDictionaries();
}

StorySimulator::StorySimulator(Options options, Worker worker)
    : options_(options),
      clock_(std::chrono::time_point_cast<Clock::TimePoint::duration>(std::chrono::system_clock::now())),
      story_start_(clock_.Now()) {
  place_.seed = options_.seed;
  Clock::SetCurrent(&clock_);
  Singleton<FileManager>::ResetForNewWorld();
  if (!options_.to_disk) {
    memory_files_ = &world_.CreateObject("FileManager").AddComponent<MemorySaveFiles>();
  } else if (worker.job > 0) {
    // Side by side, each thread saves into a folder of its own.
    FileManager& files = world_.CreateObject("FileManager").AddComponent<FileManager>();
    files.UseFolder(files.GetPath() + "job" + std::to_string(worker.job) + "/");
  }
  controller_.Initialize();
}

StorySimulator::~StorySimulator() {
  Clock::SetCurrent(nullptr);
  Singleton<FileManager>::ResetForNewWorld();
}

int StorySimulator::PolicyRandom(int min, int max) {
  if (max <= min) return min;
  return std::uniform_int_distribution<int>(min, max - 1)(policy_random_);
}

// Every story frees and makes its saved texts and records again and again. glibc hands a freed
// heap top back to the system at once, and each hand-back and regrowth takes the process's
// memory map lock, on which many threads then wait: a heap kept grown lets them run side by
// side. Process-wide and left so, as the simulator runs in processes of its own.
void StorySimulator::KeepFreedHeapForThreads() {
#if defined(__GLIBC__)
  constexpr int kKeptBytes = 32 * 1024 * 1024;  // glibc's largest mmap threshold
  mallopt(M_TRIM_THRESHOLD, kKeptBytes);
  mallopt(M_TOP_PAD, 16 * 1024 * 1024);
  mallopt(M_MMAP_THRESHOLD, kKeptBytes);
#endif
}

SimulationSummary StorySimulator::Run() {
  const auto started = std::chrono::steady_clock::now();
  StoryQueue queue(options_.stories);
  const int jobs = std::clamp(options_.jobs, 1, std::max(1, options_.stories));
  // Each thread adds its stories up as it plays them, leaving only one summary a thread to add
  // once they are all done.
  std::vector<SimulationSummary> played(static_cast<std::size_t>(jobs));
  if (jobs == 1) {
    PlayQueue(queue, played.front());
  } else {
    KeepFreedHeapForThreads();
    // Read once here: the build settings are filled on first use.
    BuildSettings::Current();
    std::vector<std::thread> threads;
    for (int job = 0; job < jobs; ++job) {
      threads.emplace_back([this, &queue, &played, job] {
        try {
          StorySimulator worker(options_, Worker{job + 1});
          // Added up apart from its neighbours in played, which other threads write.
          SimulationSummary stories;
          worker.PlayQueue(queue, stories);
          played[static_cast<std::size_t>(job)] = std::move(stories);
        } catch (...) {
          queue.Fail(0, std::current_exception());
        }
      });
    }
    for (std::thread& thread : threads) thread.join();
  }
  queue.RethrowFirstFailure();

  SimulationSummary summary;
  for (const SimulationSummary& stories : played) summary.Merge(stories);
  std::vector<std::int32_t> nodes;
  for (const l_EventNode& node : l_EventNode::Rows()) nodes.push_back(node.ID());
  summary.SetNodes(std::move(nodes));
  summary.SetElapsedSeconds(std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count());
  return summary;
}

void StorySimulator::PlayQueue(StoryQueue& queue, SimulationSummary& played) {
  invariants_.emplace();
  event_rows_.emplace();
  arc_closing_nodes_ = SimulationSummary::ReadArcClosingNodes();
  Do("Load", false, [this] { controller_.Load(); });
  for (int index = queue.Next(); index >= 0; index = queue.Next()) {
    try {
      played.Merge(PlayStory(index));
    } catch (const SimulationViolation&) {
      queue.Fail(index, std::current_exception());
    } catch (const std::exception& failure) {
      // A rule the policy asked outside an operation, such as a choice's conditions.
      try {
        Fail(std::string("the rules threw: ") + failure.what());
      } catch (const SimulationViolation&) {
        queue.Fail(index, std::current_exception());
      }
    }
  }
}

SimulationSummary StorySimulator::PlayStory(int index) {
  place_.story = index;
  place_.voyage = 0;
  place_.day = 0;
  checked_stretch_ = -1;
  summary_ = SimulationSummary();
  const std::uint64_t seed = StorySeed(options_.seed, index);
  GameUtility::SetSeed(seed);
  policy_random_.seed(~seed);
  clock_.Set(story_start_);
  controller_.data_center().Create();
  StartStory();

  bool stranded = false;
  for (int voyage = 1; voyage <= options_.voyages; ++voyage) {
    const l_Chapter* chapter = PortPolicy::PrepareVoyage(*this);
    if (!chapter) {
      stranded = true;
      break;
    }
    place_.voyage = voyage;
    summary_.BeginVoyage(chapter->ChapterLevel(), voyage == 1);
    VoyagePolicy::Sail(*this, *chapter);
  }
  PortPolicy::Anchor(*this);

  d_Story& played = story();
  summary_.AddStory(played.data_captain.lv, stranded);
  for (const d_Sailor& sailor : played.list_crew) summary_.AddCrewLevel(sailor.lv);
  for (std::int32_t node : played.list_acc_event_node) summary_.AddVisitedNode(node);
  summary_.AddStoryRecord(played, arc_closing_nodes_);
  return std::move(summary_);
}

void StorySimulator::StartStory() {
  const std::vector<const l_Sailor*> captains = l_Sailor::GetBaseSailorList();
  if (captains.empty()) Fail("the sailor table offers no captain");
  const l_Sailor& row = *captains[static_cast<std::size_t>(GameUtility::Random(0, static_cast<int>(captains.size())))];
  d_Sailor captain;
  Do("CreateCaptain", false, [&] { captain = controller_.CreateCaptain(row); });
  Do("CreateStory", true, [&] { controller_.CreateStory(0, captain); });
  Do("FirstIntoStory", true, [&] { controller_.FirstIntoStory(); });
  Do("StartTutorial", true, [&] { controller_.StartTutorial(); });
  Do("SkipTutorial", true, [&] { controller_.SkipTutorial(); });
  Do("NextTutorial", true, [&] { controller_.NextTutorial(eTutorial::Tuto2_2); });
}

std::int64_t StorySimulator::CheckedStretch() const {
  if (options_.check_saves == SaveChecks::Voyage) return place_.voyage;
  const d_Story* current = controller_.cur_story();
  const bool sailing = current && current->data_sail.is_sailing;
  // A stay in port is day 0 of the voyage before it.
  return static_cast<std::int64_t>(place_.voyage) * 100'000 + (sailing ? current->data_sail.sail_days + 1 : 0);
}

bool StorySimulator::SaveCheckDue() const {
  switch (options_.check_saves) {
    case SaveChecks::Every: return true;
    case SaveChecks::Off: return false;
    case SaveChecks::Day:
    case SaveChecks::Voyage: return CheckedStretch() != checked_stretch_;
  }
  return true;
}

void StorySimulator::Do(std::string_view operation, bool saves, const std::function<void()>& run) {
  place_.operation.assign(operation);
  d_Story* before_story = controller_.cur_story();
  const InvariantChecker::EventStep before =
      before_story ? InvariantChecker::Observe(*before_story) : InvariantChecker::EventStep{};
  // Decided before the operation: in memory only the saves that are compared keep their text.
  const bool check_saves = SaveCheckDue() && saves;
  if (memory_files_) memory_files_->KeepTexts(check_saves);
  try {
    run();
  } catch (const SimulationViolation&) {
    throw;
  } catch (const std::exception& failure) {
    Fail(std::string("the operation threw: ") + failure.what());
  }
  summary_.AddOperation();

  d_Story* after = controller_.cur_story();
  if (!after) {
    if (before_story) Fail("the story is gone");
    return;
  }
  place_.day = after->data_sail.is_sailing ? after->data_sail.sail_days : 0;
  if (std::optional<std::string> problem = invariants_->CheckStory(*after)) Fail(*problem);
  if (std::optional<std::string> problem = InvariantChecker::CheckEventStep(operation, before, *after)) Fail(*problem);
  if (!check_saves) return;
  checked_stretch_ = CheckedStretch();
  if (std::optional<std::string> problem = save_check_.Check(controller_, true)) Fail(*problem);
}

void StorySimulator::Fail(const std::string& problem) const { throw SimulationViolation(place_, problem); }

}  // namespace tidebook
