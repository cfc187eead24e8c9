/*
 * Checks the event's text page in three situations: previewing choices, refusing one the crew
 * cannot afford, and showing a finished event. The records are moved on with the game's commands,
 * the hosted view is refreshed from them, and its lines, badges and buttons are compared with the
 * event.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ScrollList.h"
#include "tables/l_EventChoice.h"
#include "EventHostStub.h"
#include "VoyageFixture.h"

namespace tidebook::testing {
namespace {

using EventLog = VoyageFixture;

TEST_F(EventLog, ShowsTheNodeThenPreviewsTheChosenChoiceAndReplacesThePreviewOnASecondChoice) {
  StartVoyage();
  AtEvent(1);
  InGameManager::I()->StartEvent();
  auto [host, view] = EventHostStub::Host<Event_Log>(Layer(), Event_Log::BuildView);
  DataCenter& records = GameManager::I()->DataController()->data_center();
  // A copy of the stored story, compared after the refreshes to show that drawing the view saves
  // nothing.
  const std::optional<std::string> before = records.GetData_Story(0);
  host->Refresh();
  host->Refresh();
  EXPECT_EQ(records.GetData_Story(0), before) << "building the view, twice, changes nothing";
  EXPECT_FALSE(event().sound_played) << "the popup's opening plays the sound, not the view";
  EXPECT_FALSE(view->text_title->text().empty());
  EXPECT_FALSE(view->obj_choice->activeSelf()) << "the first text comes before the choices";
  Shot("event_log_reward");

  // The right-hand button moves the event on, and the refresh then shows the choices.
  host->on_click_right_handler();
  host->Refresh();
  ASSERT_EQ(event().state, eEventState::LogSecond);
  ASSERT_TRUE(view->obj_choice->activeSelf());
  EXPECT_TRUE(view->choice_buttons[0].obj_badge->activeSelf()) << "a dice choice shows its target";
  EXPECT_FALSE(view->choice_buttons[1].obj_badge->activeSelf());
  // Counted before anything is chosen, as the base for the line counts below.
  const std::size_t default_lines = event().list_default_log.size();

  view->choice_buttons[0].button->Click();
  EXPECT_EQ(event().select_choice_index, 0);
  // The view scrolls to where the preview begins. With 3 default lines it starts at index 3 and
  // the list grows to 5.
  EXPECT_EQ(view->start_line, static_cast<int>(default_lines));
  ASSERT_EQ(view->list_log.size(), default_lines + 2) << "the choice's text and its dice line";
  EXPECT_EQ(view->list_log.back().Type, eLogType::Condition_Dice);
  EXPECT_TRUE(view->choice_buttons[0].obj_chosen->activeSelf());
  Shot("event_log_choice_dice");

  view->choice_buttons[1].button->Click();
  // Still two lines over the base, not four: the second preview has taken the place of the first.
  ASSERT_EQ(view->list_log.size(), default_lines + 2) << "the choice's text and its one condition";
  EXPECT_EQ(view->list_log.back().Type, eLogType::Condition);
  EXPECT_FALSE(view->choice_buttons[0].obj_chosen->activeSelf());
  // Selecting refreshes the host, so an unchanged count shows that the repeated click was dropped.
  const int refreshes = host->refreshes;
  view->choice_buttons[1].button->Click();
  EXPECT_EQ(host->refreshes, refreshes) << "clicking the chosen choice again does nothing";
  Shot("event_log_choice_condition");
}

TEST_F(EventLog, AChoiceTheCrewCannotTakeSaysWhyBeforeItIsTapped) {
  StartVoyage();
  AtEvent(4);  // its first choice asks for 40 gold
  InGameManager::I()->StartEvent();
  InGameManager::I()->LogSecondEventNode();
  story().data_wallet.gold = 0;
  auto [host, view] = EventHostStub::Host<Event_Log>(Layer(), Event_Log::BuildView);
  host->Refresh();
  // Kept by reference through the refreshes below, which must rewrite this same label.
  const Label& reason = *view->choice_buttons[0].text_reason;
  ASSERT_TRUE(reason.gameObject().activeSelf());
  EXPECT_EQ(reason.text(), "Needs Gold 40");
  EXPECT_EQ(event().select_choice_index, -1) << "nothing was tapped";
  EXPECT_FALSE(view->choice_buttons[2].text_reason->gameObject().activeSelf()) << "a choice without conditions";
  Shot("event_log_choice_needs_en");
  InGameManager::I()->ChangeLanguage(eLanguage::Korean);
  host->Refresh();
  EXPECT_EQ(reason.text(), "필요 조건: 골드 40");
  Shot("event_log_choice_needs_ko");
  InGameManager::I()->ChangeLanguage(eLanguage::English);
  // Exactly the price, so having just enough counts as enough and the reason goes away.
  story().data_wallet.gold = 40;
  host->Refresh();
  EXPECT_FALSE(reason.gameObject().activeSelf());
}

TEST_F(EventLog, AFinishedEventShowsOnlyItsResultLinesFromTheTop) {
  StartVoyage();
  AtEvent(1);
  InGameManager::I()->StartEvent();
  InGameManager::I()->LogSecondEventNode();
  InGameManager::I()->SelectEventChoice(2);
  InGameManager::I()->ConfirmEventChoice();
  // Reward pages are passed with LogSecondEventNode and other states with EndEvent. None also
  // stops the loop, so an event that closed itself fails the check below instead of looping on.
  while (event().state != eEventState::End && event().state != eEventState::None) {
    if (event().state == eEventState::LogReward) InGameManager::I()->LogSecondEventNode();
    else InGameManager::I()->EndEvent();
  }
  ASSERT_EQ(event().state, eEventState::End);
  auto [host, view] = EventHostStub::Host<Event_Log>(Layer(), Event_Log::BuildView);
  host->Refresh();
  EXPECT_EQ(view->list_log, event().list_result_log);
  EXPECT_EQ(view->start_line, 0);
  EXPECT_TRUE(view->obj_result_tag->activeSelf());
  EXPECT_EQ(view->scroll->FirstVisibleIndex(), 0);
  Shot("event_log_end");
}

}  // namespace
}  // namespace tidebook::testing
