/*
 * Runs one command against the verdict its check gave beforehand and reports disagreements through
 * sim.Fail. A refused command is bracketed by two snapshots of the story and its save file; an
 * allowed one is compared with the wallet copied just before it. The night takes the same path and
 * then has the food it used compared with a separate count of the crew's rations.
 */
#include "rules/sim/CommandPlayer.h"

#include <cstdint>
#include <optional>
#include <string>

#include "records/FileManager.h"
#include "records/d_Story.h"
#include "rules/commands/VoyageChecks.h"
#include "rules/sim/InvariantChecker.h"
#include "rules/sim/RecordDigest.h"
#include "rules/sim/StorySimulator.h"

namespace tidebook {

namespace {

// The story as its file would hold it, by its digest, and the file as it is.
struct Snapshot {
  std::optional<std::uint64_t> story;
  std::optional<std::string> file;
};

// The story part stays empty when no story is current, and the file part when LoadFile gives none,
// so a story or save that appears between two snapshots also compares as different.
Snapshot Take(StorySimulator& sim) {
  DataController& controller = sim.controller();
  const int slot = controller.data_game().cur_story_index;
  Snapshot snapshot{std::nullopt, FileManager::I()->LoadFile(DataController::StoryFileNameOf(slot))};
  if (d_Story* story = controller.data_center().cur_story()) {
    // What the story's text would hold of its sailors' and ships' values.
    story->SaveSetting();
    snapshot.story = RecordDigest::Of(*story);
  }
  return snapshot;
}

}  // namespace

bool CommandPlayer::Play(StorySimulator& sim, std::string_view operation, const CommandCheck& check,
                         const std::function<CommandCheck()>& apply, bool saves) {
  if (!check) {
    const Snapshot before = Take(sim);
    sim.Do(operation, false, [&] {
      if (apply()) sim.Fail("the command ran although its check refused it: " + check.ReasonText());
    });
    const Snapshot after = Take(sim);
    if (after.story != before.story) sim.Fail("a refused command changed the story");
    if (after.file != before.file) sim.Fail("a refused command saved the story");
    return false;
  }
  // Copied by value, since the command changes the story's wallet in place and a reference would
  // show only the new amount.
  const d_Wallet wallet = sim.story().data_wallet;
  sim.Do(operation, saves, [&] {
    const CommandCheck done = apply();
    if (!done) sim.Fail("the command refused what its check allowed: " + done.ReasonText());
  });
  const CommandPrice& price = check.price();
  // Only gold prices are compared: with 100 gold before and 70 after, paid is 30 and must equal
  // price.cost.
  if (!price.IsAdvert() && price.cost > 0 && price.type == ePayment_Type::Gold) {
    const std::int64_t paid = static_cast<std::int64_t>(wallet.gold) - sim.story().data_wallet.gold;
    if (paid != price.cost) {
      sim.Fail("the command took " + std::to_string(paid) + " gold where its check asked " + std::to_string(price.cost));
    }
  }
  return true;
}

void CommandPlayer::PlayNight(StorySimulator& sim) {
  d_Story& story = sim.story();
  const CommandCheck check = VoyageChecks::NextSailDay(story);
  // A delayed outcome is paid before the night and may change the store itself.
  const bool delayed = story.data_sail.cur_event.state == eEventState::Delay;
  // Both amounts are read before the command runs, since afterwards the store no longer shows what
  // the night started with.
  const std::int64_t food_before = story.data_wallet.food;
  const std::int64_t rations = InvariantChecker::RationsOfPresentCrew(story.data_sail);
  Play(sim, "NextSailDay", check, [&] { return sim.controller().NextSailDay(); });
  if (!check || delayed) return;
  if (check.price().cost != rations) {
    sim.Fail("the night's food preview is " + std::to_string(check.price().cost) + " where the crew aboard eats " +
             std::to_string(rations));
  }
  const std::int64_t eaten = food_before - sim.story().data_wallet.food;
  if (std::optional<std::string> problem = InvariantChecker::CheckNightFood(rations, food_before, eaten)) {
    sim.Fail(*problem);
  }
}

}  // namespace tidebook
