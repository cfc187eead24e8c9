#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "BookFixture.h"
#include "records/d_Story.h"
#include "rules/DataController.h"
#include "tables/l_Chapter.h"
#include "tables/l_EventPool.h"
#include "tables/l_Sailor.h"

namespace tidebook::testing {
namespace {

// A story at sea written through the game's own operations, its day's event and the one
// waiting behind it fixed, then the real binary headless on a script in the same folder.
class EventScript : public BookFixture, public ::testing::WithParamInterface<eLanguage> {
 protected:
  void PrepareVoyage(eLanguage language) {
    ReachCover();
    DataController& game = *GameManager::I()->DataController();
    d_Story& story = StartFirstVoyage(game, language);
    d_Sail& voyage = story.data_sail;
    // The fishing event opens with a dice check; the island's first choice is a search.
    voyage.cur_event = Event(1, voyage, story);
    voyage.next_event = Event(5, voyage, story);
    game.Save();
    app_.reset();
    ResetManagers();
  }

  static d_Event Event(std::int32_t event_id, d_Sail& voyage, d_Story& story) {
    d_Event event;
    event.Initialize(*l_EventPool::First([event_id](const l_EventPool& row) { return row.EventID() == event_id; }));
    event.data_capture.Initialize(voyage.list_sailor, *story.Cur_Ship());
    return event;
  }

};

TEST_P(EventScript, AnEventIsReadRolledAndTheNextOneSearched) {
  PrepareVoyage(GetParam());
  EXPECT_TRUE(RunScript("voyage_event.txt", LanguageCode(GetParam())));
}

INSTANTIATE_TEST_SUITE_P(Languages, EventScript, ::testing::Values(eLanguage::English, eLanguage::Korean), LanguageName);

}  // namespace
}  // namespace tidebook::testing
