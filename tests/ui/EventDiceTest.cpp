/*
 * Takes one event from the choice of a sailor to the outcome of a dice check. The commands bring
 * the records to the choice, the hosted view picks and confirms the first card, and the result is
 * compared with the event's dice data.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/widgets/Label.h"
#include "tables/l_EventChoice.h"
#include "ui/events/Event_Dice.h"
#include "ui/items/Item_EventSailor.h"
#include "EventHostStub.h"
#include "VoyageFixture.h"

namespace tidebook::testing {
namespace {

using EventDice = VoyageFixture;

TEST_F(EventDice, ThePickedSailorRollsAgainstTheTargetAndTheOutcomeIsShown) {
  StartVoyage();
  AtEvent(1);
  InGameManager& facade = *InGameManager::I();
  facade.StartEvent();
  facade.LogSecondEventNode();
  facade.SelectEventChoice(0);
  facade.ConfirmEventChoice();
  ASSERT_EQ(event().state, eEventState::ChoiceSailor);
  auto [host, view] = EventHostStub::Host<Event_Dice>(Layer(), Event_Dice::BuildView);
  host->Refresh();
  // The target is the choice's own value, read from its table row.
  EXPECT_EQ(view->text_target->text(), std::to_string(event().Cur_Choice()->ChoiceTypeValue()));
  ASSERT_TRUE(view->list_card[0]->gameObject().activeSelf());
  EXPECT_FALSE(view->list_card[0]->is_locked) << "cards take a pick while a sailor is chosen";
  Shot("event_dice_choice");

  view->list_card[0]->OnClick();
  // The pick is stored as the card's crew index, which need not be its place in the list.
  EXPECT_EQ(event().select_sailor_index, view->list_card[0]->crew_index);
  EXPECT_TRUE(view->list_card[0]->obj_select->activeSelf());
  host->on_click_decision_handler();
  host->Refresh();
  ASSERT_EQ(host->rolls.size(), 1u) << "entering the roll opens the dice popup once";
  EXPECT_EQ(host->rolls[0].dice, event().data_dice->dice_point);
  EXPECT_TRUE(view->list_card[0]->is_locked);
  // Both are waited for: the records may hold the outcome while the view is still rolling, and its
  // total and banners are checked below.
  ASSERT_TRUE(RunUntil([&] { return event().state == eEventState::Result && !view->is_rolling; }, 30));
  EXPECT_EQ(view->text_total->text(), std::to_string(event().data_dice->total_point));
  EXPECT_EQ(view->obj_win->activeSelf(), event().is_success);
  EXPECT_EQ(view->obj_lose->activeSelf(), !event().is_success);
  // Counted again because the refreshes on the way to the result must not open the popup a second
  // time.
  EXPECT_EQ(host->rolls.size(), 1u);
  Shot("event_dice_result");
}

}  // namespace
}  // namespace tidebook::testing
