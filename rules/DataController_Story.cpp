// Story slots, achievements and the tutorial steps.
#include <stdexcept>

#include "rules/DataController.h"
#include "rules/commands/StoryChecks.h"
#include "tables/TableError.h"
#include "tables/l_Class.h"
#include "tables/l_Language.h"
#include "tables/l_NamePool.h"
#include "tables/l_Sailor.h"

namespace tidebook {

namespace {

// Returns a reference, so callers need no null test: a class without a row throws a TableError
// that points at the sailor's line in its table.
const l_Class& ClassOf(const l_Sailor& row) {
  const e_ClassType class_id = row.ClassID();
  const l_Class* found = l_Class::FindByKey(class_id);
  if (!found) {
    throw TableError(l_Sailor::Source(), l_Sailor::LineOf(row), "the class of sailor row " + std::to_string(row.Id()) +
                                                                    " has no row in l_Class");
  }
  return *found;
}

}  // namespace

// For code that cannot go on without a story. Callers that can accept none use cur_story() and
// test for null.
d_Story& DataController::Story() const {
  d_Story* story = cur_story();
  if (!story) throw std::logic_error("no story is selected");
  return *story;
}

d_Sailor DataController::CreateCaptain(const l_Sailor& data) const {
  d_Sailor captain;
  // The captain has the fixed uid -1 and takes no number from the story's sailor_last_id counter.
  captain.initialize(-1, l_Language::GetLanguage(ClassOf(data).CaptainNameLID()), data);
  return captain;
}

d_Sailor DataController::CreateSailor(std::int32_t uid) const {
  const l_Sailor& row = l_Sailor::GetRandom();
  // The row is drawn first because its class decides which pool the name comes from.
  const l_NamePool& name = l_NamePool::GetRandom(ClassOf(row).SailorNamePoolID());
  d_Sailor sailor;
  sailor.initialize(uid, l_Language::GetLanguage(name.NameLID()), row);
  return sailor;
}

CommandCheck DataController::CreateStory(int index, const d_Sailor& cap) {
  const CommandCheck check = StoryChecks::CreateStory(data_center(), index);
  if (!check) return check;
  auto story = std::make_unique<d_Story>();
  story->Initialize();
  story->data_captain = cap;
  story->CreateShipList();
  story->CreateAchievement();
  // The story is complete before it goes into the slot, and whatever the slot held before is
  // destroyed. An index past the list makes at() throw, with the current index still unchanged.
  list_story().at(static_cast<std::size_t>(index)) = std::move(story);
  data_game().cur_story_index = index;
  Save();
  return check;
}

CommandCheck DataController::AddStorySlot() {
  const CommandCheck check = StoryChecks::AddStorySlot(data_center());
  if (!check) return check;
  data_game().Add_StorySlot();
  // The new entry is empty until CreateStory fills it. The list and the slot count in the game
  // data must grow together, since restoring loads as many stories as that count says.
  list_story().emplace_back();
  Save_System();
  return check;
}

CommandCheck DataController::SelectStory(int index) {
  const CommandCheck check = StoryChecks::SelectStory(data_center(), index);
  if (!check) return check;
  data_game().cur_story_index = index;
  Save_System();
  return check;
}

void DataController::FirstIntoStory() {
  d_Story& story = Story();
  // The count starts at 1, is handed to each voyage by StartSail and is moved on by AnchorShip.
  story.total_sail_count = 1;
  story.is_first = false;
  story.list_log.clear();
  Save();
}

std::vector<std::int32_t> DataController::ResultAchievement() {
  std::vector<std::int32_t> reached = Story().data_achievement.Result_Achievement();
  Save();
  return reached;
}

void DataController::StartTutorial() {
  Story().tutorial_state = eTutorial::Tuto1_1;
  on_updata_tutorial_handler.Notify();
  Save_Story();
}

// The caller passes the step it believes is showing. If the story has already moved on, the step
// stays as it is, so a doubled call cannot skip one; listeners are still told and the story saved.
void DataController::NextTutorial(eTutorial state) {
  d_Story& story = Story();
  if (state == story.tutorial_state) {
    switch (state) {
      case eTutorial::Tuto1_1:
        // A device that has seen the tutorial once offers to skip it.
        story.tutorial_state = data_game().tutorial_finished ? eTutorial::Tuto2_1 : eTutorial::Tuto3_1;
        break;
      case eTutorial::Tuto2_1:
        story.tutorial_state = eTutorial::Tuto3_1;
        break;
      case eTutorial::Tuto2_2:
      case eTutorial::Tuto8_4:
        // Finishing notifies and saves both files itself.
        FinishTutorial();
        return;
      // End stays where it is, as the default branch would step to a value past it.
      case eTutorial::End:
        break;
      default:
        // Relies on eTutorial listing its steps in playing order, because the next step is simply
        // the next value.
        story.tutorial_state = static_cast<eTutorial>(static_cast<int>(state) + 1);
        break;
    }
  }
  on_updata_tutorial_handler.Notify();
  Save_Story();
}

void DataController::FinishTutorial() {
  d_Story& story = Story();
  // Two flags: the one in the game data makes later stories offer the skip at Tuto1_1, the other
  // belongs to this story alone.
  data_game().tutorial_finished = true;
  story.tutorial_finished = true;
  story.tutorial_state = eTutorial::End;
  on_updata_tutorial_handler.Notify();
  Save();
}

void DataController::SkipTutorial() {
  // Does not finish the tutorial yet: it shows Tuto2_2, and NextTutorial called with that step
  // finishes it.
  Story().tutorial_state = eTutorial::Tuto2_2;
  on_updata_tutorial_handler.Notify();
  Save_Story();
}

}  // namespace tidebook
