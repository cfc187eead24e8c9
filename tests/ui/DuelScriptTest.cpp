#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "BookFixture.h"
#include "records/d_Story.h"
#include "rules/DataController.h"
#include "support/DuelStaging.h"
#include "tables/l_Chapter.h"
#include "tables/l_EventPool.h"
#include "tables/l_Sailor.h"

namespace tidebook::testing {
namespace {

// The trading event whose third choice is a duel against a smuggler.
constexpr std::int32_t kDuelEvent = 4;
constexpr std::int32_t kDuelChoice = 2;

// A story at sea written through the game's own operations with the duel as the day's event,
// then the real binary headless on a script.
class DuelScript : public BookFixture, public ::testing::WithParamInterface<eLanguage> {
 protected:
  // With a duel under way, the captain one blow from winning it.
  void PrepareVoyage(eLanguage language, bool nearly_won) {
    ReachCover();
    DataController& game = *GameManager::I()->DataController();
    d_Story& story = StartFirstVoyage(game, language);
    d_Sail& voyage = story.data_sail;
    voyage.cur_event.Initialize(
        *l_EventPool::First([](const l_EventPool& row) { return row.EventID() == kDuelEvent; }));
    voyage.cur_event.data_capture.Initialize(voyage.list_sailor, *story.Cur_Ship());
    if (nearly_won) {
      game.StartEvent();
      game.LogSecondEventNode();
      game.SelectEventChoice(kDuelChoice);
      game.ConfirmEventChoice();
      game.SelectEventSailor(0);
      game.ConfirmSelectSailor();
      game.StartEventBattle();
      ASSERT_EQ(voyage.cur_event.state, eEventState::Ongoing);
      StageWinningBlow(*voyage.cur_event.data_battle);
    }
    game.Save();
    app_.reset();
    ResetManagers();
  }
};

TEST_P(DuelScript, TheFighterIsPickedMeetsTheEnemyAndStrikes) {
  PrepareVoyage(GetParam(), false);
  EXPECT_TRUE(RunScript("voyage_duel.txt", LanguageCode(GetParam())));
}

TEST_P(DuelScript, TheLastBlowDecidesTheDuelAndTheEventGoesOn) {
  PrepareVoyage(GetParam(), true);
  EXPECT_TRUE(RunScript("voyage_duel_end.txt", LanguageCode(GetParam())));
}

INSTANTIATE_TEST_SUITE_P(Languages, DuelScript, ::testing::Values(eLanguage::English, eLanguage::Korean), LanguageName);

}  // namespace
}  // namespace tidebook::testing
