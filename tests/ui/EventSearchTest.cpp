/*
 * Plays a search event through its view on a stub host: a crew member is picked, the die is
 * rolled, then cards are turned until the find, or none at all when the total is too low. ToSearch
 * must run first, as it brings the event to the sailor pick that the view opens on. The tests and
 * the view share one record, event().data_search, so changes made to it between the roll and the
 * first card show up in the view. Records change at the call, pictures only as frames run, hence
 * the RunUntil waits.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "tables/l_EventChoice.h"
#include "ui/events/Event_Search.h"
#include "ui/items/Item_EventSailor.h"
#include "ui/items/Item_Search.h"
#include "EventHostStub.h"
#include "VoyageFixture.h"

namespace tidebook::testing {
namespace {

class EventSearch : public VoyageFixture {
 protected:
  // The event's first choice, a search, taken up to the pick of who searches; every crew
  // member's search stats moved by the given amount first.
  void ToSearch(std::int32_t event_id, int stat_change) {
    StartVoyage();
    AtEvent(event_id);
    for (d_Sailor* sailor : voyage().list_sailor) {
      // All four stats move together, so the outcome does not hinge on which of them the choice
      // tests.
      for (e_EffectType stat : {e_EffectType::Exploring, e_EffectType::Insight, e_EffectType::Foraging,
                                e_EffectType::Fortitude}) {
        sailor->AddStat_Event(stat, stat_change);
      }
    }
    InGameManager& facade = *InGameManager::I();
    // These calls have to come in this order: the choice can be selected and confirmed only once
    // the event has started and its log has been read. The assertion leaves only this helper when
    // it fails, not the test that called it.
    facade.StartEvent();
    facade.LogSecondEventNode();
    facade.SelectEventChoice(0);
    facade.ConfirmEventChoice();
    ASSERT_EQ(event().state, eEventState::ChoiceSailor);
  }

  // Picks the first card's sailor, confirms and lets the roll play out.
  void RollWithFirstSailor(EventHostStub& host, Event_Search& view) {
    // The click only picks the sailor; the decision handler confirms the pick, and Refresh brings
    // the view up to the state that follows. The roll is expected only after all three.
    view.list_card[0]->OnClick();
    host.on_click_decision_handler();
    host.Refresh();
    ASSERT_EQ(host.rolls.size(), 1u) << "the search rolls once through the dice popup";
    // The popup has to show the die already stored in the record, or the player would see one
    // number and be judged by another.
    EXPECT_EQ(host.rolls[0].dice, event().data_search->dice_point);
    EXPECT_TRUE(view.obj_stage_one->activeSelf()) << "the crew stays in view while the die rolls";
  }

  // Counts the cards that are in use and still face down. Without the first check an unused card
  // with its cover on would be counted too, and the sum could not be compared with
  // total_card_count.
  int CoveredCards(const Event_Search& view) {
    int covered = 0;
    for (const Item_Search* card : view.list_search_card) {
      covered += card->gameObject().activeSelf() && card->obj_cover->activeSelf();
    }
    return covered;
  }
};

TEST_F(EventSearch, TheRollGivesTurnsAndTheCardsAreTurnedUntilTheFind) {
  ToSearch(5, 30);
  auto [host, view] = EventHostStub::Host<Event_Search>(Layer(), Event_Search::BuildView);
  host->Refresh();
  EXPECT_TRUE(view->obj_stage_one->activeSelf());
  EXPECT_FALSE(view->obj_stage_two->activeSelf());
  EXPECT_FALSE(view->obj_dice_message->activeSelf());
  EXPECT_EQ(view->text_target->text(), std::to_string(event().Cur_Choice()->ChoiceTypeValue()));
  EXPECT_FALSE(view->list_card[0]->is_locked);
  Shot("event_search_choice");

  RollWithFirstSailor(*host, *view);
  ASSERT_EQ(event().state, eEventState::Ongoing);
  // Where the find lies is the search record's; put it out of the first card's way.
  event().data_search->treasure_index = 4;
  ASSERT_TRUE(RunUntil([&] { return view->obj_dice_message->activeSelf(); }, 30));
  // The message shows the total against the value asked for: a total of 17 against 12 reads "17 -
  // 12".
  EXPECT_EQ(view->text_dice_point->text(), std::to_string(event().data_search->total_point) + " - " +
                                               std::to_string(event().Cur_Choice()->ChoiceTypeValue()));
  Shot("event_search_rolled");
  ASSERT_TRUE(RunUntil([&] { return !view->is_rolling; }, 200));
  ASSERT_TRUE(view->obj_stage_two->activeSelf());
  // Taken before the first card, because a turned card uses up one turn: from 3 turns the first
  // click leaves 2.
  const int turns = event().data_search->remain_count;
  EXPECT_EQ(CoveredCards(*view), event().data_search->total_card_count);
  EXPECT_EQ(view->list_search_card[0]->image_cover->picture().icon, "dig-hole") << "a search ashore digs";
  EXPECT_TRUE(view->list_search_card[4]->is_treasure);
  EXPECT_FALSE(view->obj_success->activeSelf());
  EXPECT_FALSE(view->obj_failure->activeSelf());
  Shot("event_search_cards");

  Item_Search& empty = *view->list_search_card[0];
  empty.OnClick();
  // The record is checked before a single frame has run: the click itself spends the turn, and the
  // animation only follows.
  EXPECT_EQ(event().data_search->list_open, std::vector<std::int32_t>{0});
  EXPECT_EQ(event().data_search->remain_count, turns - 1);
  Frames(10);
  Shot("event_search_turning");
  ASSERT_TRUE(RunUntil([&] { return !empty.is_turning; }, 120));
  EXPECT_FALSE(empty.obj_cover->activeSelf());
  EXPECT_TRUE(empty.obj_smoke->activeSelf());
  EXPECT_FALSE(empty.obj_find->activeSelf());
  EXPECT_NE(view->text_remain_count->text().find(std::to_string(turns - 1)), std::string::npos);
  empty.OnClick();
  EXPECT_EQ(event().data_search->list_open.size(), 1u) << "a turned card stays turned";

  // The event left and opened again mid-search: the turned card lies face up.
  auto [second_host, second_view] = EventHostStub::Host<Event_Search>(Layer(), Event_Search::BuildView);
  second_host->Refresh();
  EXPECT_FALSE(second_view->list_search_card[0]->obj_cover->activeSelf());
  EXPECT_EQ(CoveredCards(*second_view), event().data_search->total_card_count - 1);
  // Both views work on the same event, so the second is put away before the first is played on.
  second_host->gameObject().SetActive(false);

  Item_Search& treasure = *view->list_search_card[4];
  treasure.OnClick();
  ASSERT_TRUE(RunUntil([&] { return !treasure.is_turning; }, 120));
  EXPECT_TRUE(treasure.obj_find->activeSelf());
  // Turning the find ends the search with no further input; the host's right-hand button then
  // leads on to the reward.
  EXPECT_TRUE(event().is_success);
  EXPECT_EQ(event().state, eEventState::Result);
  EXPECT_TRUE(view->obj_success->activeSelf());
  EXPECT_FALSE(view->obj_failure->activeSelf());
  view->list_search_card[1]->OnClick();
  EXPECT_EQ(event().data_search->list_open.size(), 2u) << "a finished search turns no more cards";
  Shot("event_search_found");
  host->on_click_right_handler();
  EXPECT_EQ(event().state, eEventState::LogReward);
}

TEST_F(EventSearch, ATotalTooLowShowsTheFailureWithoutAnyCardTurned) {
  // The loss of 1000 in each stat outweighs the die; the ASSERT_LT below makes sure of it before
  // the rest is judged.
  ToSearch(32, -1000);
  auto [host, view] = EventHostStub::Host<Event_Search>(Layer(), Event_Search::BuildView);
  host->Refresh();
  RollWithFirstSailor(*host, *view);
  ASSERT_LT(event().data_search->total_point, event().Cur_Choice()->ChoiceTypeValue());
  EXPECT_EQ(event().state, eEventState::Result) << "no turns: the search is over at once";
  ASSERT_TRUE(RunUntil([&] { return !view->is_rolling; }, 200));
  ASSERT_TRUE(view->obj_stage_two->activeSelf());
  EXPECT_TRUE(view->obj_failure->activeSelf());
  EXPECT_FALSE(view->obj_success->activeSelf());
  EXPECT_EQ(CoveredCards(*view), event().data_search->total_card_count);
  EXPECT_EQ(view->list_search_card[0]->image_cover->picture().icon, "monstera-leaf") << "a jungle search";
  // With the event already at its result, a click must neither turn the card nor enter it in
  // list_open.
  view->list_search_card[0]->OnClick();
  EXPECT_TRUE(event().data_search->list_open.empty());
  EXPECT_FALSE(event().is_success);
  Shot("event_search_too_low");
}

TEST_F(EventSearch, ASearchAtSeaWearsTheSeaCovers) {
  ToSearch(12, 30);
  auto [host, view] = EventHostStub::Host<Event_Search>(Layer(), Event_Search::BuildView);
  host->Refresh();
  RollWithFirstSailor(*host, *view);
  ASSERT_TRUE(RunUntil([&] { return !view->is_rolling; }, 200));
  // The cover follows the place of the search: events 5, 32 and 12 give a hole, a leaf and waves.
  EXPECT_EQ(view->list_search_card[0]->image_cover->picture().icon, "waves");
}

}  // namespace
}  // namespace tidebook::testing
