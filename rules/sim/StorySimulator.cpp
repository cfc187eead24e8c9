#include "rules/sim/StorySimulator.h"

#include <chrono>

#include "records/d_Story.h"
#include "records/eTutorial.h"
#include "rules/sim/MemorySaveFiles.h"
#include "rules/sim/PortPolicy.h"
#include "rules/sim/SaveReloadCheck.h"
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

StorySimulator::StorySimulator(Options options)
    : options_(options), clock_(std::chrono::time_point_cast<Clock::TimePoint::duration>(std::chrono::system_clock::now())) {
  place_.seed = options_.seed;
  BuildTableDictionaries();
  Clock::SetCurrent(&clock_);
  Singleton<FileManager>::ResetForNewWorld();
  if (!options_.to_disk) world_.CreateObject("FileManager").AddComponent<MemorySaveFiles>();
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

SimulationSummary StorySimulator::Run() {
  const auto started = std::chrono::steady_clock::now();
  std::vector<std::int32_t> nodes;
  for (const l_EventNode& node : l_EventNode::Rows()) nodes.push_back(node.ID());
  summary_.SetNodes(std::move(nodes));
  Do("Load", false, [this] { controller_.Load(); });
  for (int index = 0; index < options_.stories; ++index) {
    try {
      PlayStory(index);
    } catch (const SimulationViolation&) {
      throw;
    } catch (const std::exception& failure) {
      // A rule the policy asked outside an operation, such as a choice's conditions.
      Fail(std::string("the rules threw: ") + failure.what());
    }
  }
  summary_.SetElapsedSeconds(std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count());
  return summary_;
}

void StorySimulator::PlayStory(int index) {
  place_.story = index;
  place_.voyage = 0;
  const std::uint64_t seed = StorySeed(options_.seed, index);
  GameUtility::SetSeed(seed);
  policy_random_.seed(~seed);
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

void StorySimulator::Do(std::string_view operation, bool saves, const std::function<void()>& run) {
  place_.operation = std::string(operation);
  d_Story* before_story = controller_.cur_story();
  const InvariantChecker::EventStep before =
      before_story ? InvariantChecker::Observe(*before_story) : InvariantChecker::EventStep{};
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
  if (std::optional<std::string> problem = InvariantChecker::CheckStory(*after)) Fail(*problem);
  if (std::optional<std::string> problem = InvariantChecker::CheckEventStep(operation, before, *after)) Fail(*problem);
  if (++since_reload_ >= options_.reload_interval) {
    since_reload_ = 0;
    CheckReload(saves);
  }
}

void StorySimulator::CheckReload(bool saved) {
  if (std::optional<std::string> problem = SaveReloadCheck::Check(controller_, saved)) Fail(*problem);
}

void StorySimulator::Fail(const std::string& problem) const { throw SimulationViolation(place_, problem); }

}  // namespace tidebook
