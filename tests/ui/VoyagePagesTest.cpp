/*
 * Plays days at sea inside the test process by calling the handlers behind the buttons, then
 * checks both the views and the story record beneath them. Each test begins with SailPage, because
 * it creates the story that story() dereferences and brings up the page the popups are opened
 * from. PlayEvent then works through an open event, and GiveUp goes through the day's end popup
 * and its question. Page turns and animations take frames, so the tests wait with RunUntil before
 * they look at the next page or a finished animation. Popups are looked up again after a step that
 * may have replaced them.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "frame/InGameManager.h"
#include "records/d_Story.h"
#include "rules/DataController.h"
#include "tables/l_Chapter.h"
#include "tables/l_Sailor.h"
#include "ui/deck/DeckUI.h"
#include "ui/events/Event_Battle.h"
#include "ui/events/Event_Dice.h"
#include "ui/events/Event_Log.h"
#include "ui/events/Event_Search.h"
#include "ui/items/Item_EventSailor.h"
#include "ui/items/Item_Search.h"
#include "ui/pages/Paper_Main.h"
#include "ui/pages/Paper_NextDay.h"
#include "ui/pages/Paper_Port.h"
#include "ui/pages/Paper_Sail.h"
#include "ui/popups/Popup_Dialogue.h"
#include "ui/popups/Popup_Dice.h"
#include "ui/popups/Popup_Event.h"
#include "ui/popups/Popup_FinishDay.h"
#include "ui/popups/Popup_FinishSail.h"
#include "ui/popups/Popup_FreePort.h"
#include "ui/popups/Popup_Message.h"
#include "ui/popups/Popup_ResultDay.h"
#include "ui/popups/Popup_SailorInfo.h"
#include "ui/popups/Popup_ShipInfo.h"
#include "BookFixture.h"

namespace tidebook::testing {
namespace {

class VoyagePages : public BookFixture {
 protected:
  DataController& game() { return *GameManager::I()->DataController(); }
  // Needs a current story, so it may be called only after CreateStory. It is looked up on each
  // call, which lets the tests go on using it after the last save has been restored.
  d_Story& story() { return *game().cur_story(); }

  // A story whose tutorial was skipped ahead but is not finished, at sea on the first chapter's
  // first day, on the sail page.
  Paper_Sail& SailPage() {
    // The order matters: the book must be open before a story is created, the ship is unlocked and
    // readied before anyone boards, and the hand is aboard before StartSail.
    OpenBook();
    DataController& controller = game();
    controller.CreateStory(0, controller.CreateCaptain(*l_Sailor::GetBaseSailorList().front()));
    controller.FirstIntoStory();
    controller.StartTutorial();
    controller.SkipTutorial();
    story().list_ship.front().Unlock();
    controller.ReadyShip(0);
    // While the tutorial runs, a single hand aboard lets the ship leave.
    const std::int32_t uid = story().sailor_last_id++;
    // The sailor joins the story's crew first, as OnBoardSailor is given nothing but his uid. The
    // counter was raised when the uid was taken, so the next sailor made from it gets a different
    // one.
    story().AddCrew(controller.CreateSailor(uid));
    controller.OnBoardSailor(uid);
    controller.StartSail(l_Chapter::Rows().front());
    // Expectations rather than assertions, because a fatal GoogleTest assertion can't be used in a
    // function that returns a value.
    EXPECT_TRUE(story().Is_Sailing());
    ui().Show_InGame();
    // Both halves are needed: the right page may already be current while the turn is still
    // running.
    EXPECT_TRUE(RunUntil([this] { return !ui().IsTurning() && dynamic_cast<Paper_Sail*>(ui().Get_Current_Paper()); }));
    return *dynamic_cast<Paper_Sail*>(ui().Get_Current_Paper());
  }

  // The day's end popup's give up, confirmed.
  void GiveUp(Paper_Sail& page) {
    page.OnShow_Next();
    auto* day_end = Popup_Base::GetActivePopup<Popup_FinishDay>();
    ASSERT_NE(day_end, nullptr);
    // The popup opens on the rations, and the right button moves it on to the sailing choices,
    // where giving up is offered. Giving up first raises a question, so nothing is final until its
    // OK.
    day_end->OnClick_Right();
    day_end->OnClick_GiveUp();
    auto* message = Popup_Base::GetActivePopup<Popup_Message>();
    ASSERT_NE(message, nullptr);
    message->OnClick_Ok();
  }

  // Looks at the whole hierarchy, so a button that is active itself but lies under a hidden view
  // counts as not shown.
  static bool Shown(const Button* button) { return button->gameObject().activeInHierarchy(); }

  // Plays the open event to its end by its offered buttons: the first possible choice, the
  // first sailor who may take it, the cards from the first, attack after attack.
  void PlayEvent(Popup_Event& popup) {
    // The bound keeps a stuck event from hanging the test: 1500 steps of 4 frames are at most 6000
    // frames. Reaching it raises no failure here, so the caller has to check that the popup is
    // gone.
    for (int step = 0; step < 1500 && Popup_Base::ActivePopup<Popup_Event>(); ++step) {
      // One action per step. The confirming buttons come first, so a choice or sailor picked in
      // one step is confirmed in a later one. The helpers return true once they have clicked
      // something, which stops the chain; Attack is what remains.
      if (Shown(popup.btn_OK)) popup.OnClick_OK();
      else if (Shown(popup.btn_Decision)) popup.OnClick_Decision();
      else if (Shown(popup.btn_Right)) popup.OnClick_Right();
      else if (!TakeChoice(popup) && !PickSailor(popup) && !TurnCard(popup)) Attack(popup);
      Frames(4);
    }
  }
  bool TakeChoice(Popup_Event& popup) {
    auto& buttons = popup.event_log->choice_buttons;
    if (!Shown(buttons[0].button)) return false;
    // An impossible first choice may leave a later one to take.
    std::size_t pick = 0;
    while (pick + 1 < buttons.size() && Shown(buttons[pick + 1].button) && Shown(popup.btn_Right_Dimmed)) ++pick;
    // The pick is 0 unless the dimmed right button is up. In that case it has run on to the last
    // choice shown, so with three on offer the third, index 2, is clicked.
    buttons[pick].button->Click();
    return true;
  }
  bool PickSailor(Popup_Event& popup) {
    // The casts give the list one element type, since the three views are different classes. Views
    // not in use drop out below because their cards are not active in the hierarchy.
    for (Event_Base* view : {static_cast<Event_Base*>(popup.event_dice), static_cast<Event_Base*>(popup.event_battle),
                             static_cast<Event_Base*>(popup.event_search)}) {
      for (Item_EventSailor* card : view->list_card) {
        // Passing over a selected card matters, because the same sailor would otherwise be clicked
        // again on the next step.
        if (!card->gameObject().activeInHierarchy() || card->is_locked || !card->is_meet || card->is_selected ||
            card->data->is_refuse_enable) {
          continue;
        }
        card->OnClick();
        return true;
      }
    }
    return false;
  }
  bool TurnCard(Popup_Event& popup) {
    for (Item_Search* card : popup.event_search->list_search_card) {
      // Open cards are passed over, so repeated calls turn them in list order; once all are open
      // the result is false and the step falls through to Attack.
      if (!card->gameObject().activeInHierarchy() || card->is_open) continue;
      card->OnClick();
      return true;
    }
    return false;
  }
  void Attack(Popup_Event& popup) {
    // With the attack button hidden nothing is clicked, and the step just lets its frames pass.
    if (popup.event_battle->btn_attack.button->gameObject().activeInHierarchy()) popup.event_battle->OnClick_Attack();
  }
};

TEST_F(VoyagePages, ADayIsPlayedFromTheEventToTheNextMorning) {
  Paper_Sail& page = SailPage();
  EXPECT_FALSE(page.lock_button);
  EXPECT_EQ(root().deck_ui->list_model.size(), story().data_sail.list_sailor.size()) << "the crew stands on deck";
  ASSERT_TRUE(page.obj_event_btn->activeSelf());
  page.OnShow_Event();
  auto* popup = Popup_Base::GetActivePopup<Popup_Event>();
  ASSERT_NE(popup, nullptr);
  EXPECT_NE(story().data_sail.cur_event.state, eEventState::None) << "opening the host starts the event";
  PlayEvent(*popup);
  ASSERT_FALSE(Popup_Base::ActivePopup<Popup_Event>());
  // The event itself may have ended the voyage, and then there is no next morning to check.
  if (story().data_sail.is_finish) return;
  // The results button depends on the event having left logs. Closing the results empties the
  // daily log, and that is what lets the next button take its place.
  if (page.obj_result_btn->activeSelf()) {
    page.OnShow_Result();
    auto* results = Popup_Base::GetActivePopup<Popup_ResultDay>();
    ASSERT_NE(results, nullptr);
    results->OnClose();
    EXPECT_TRUE(story().data_sail.list_daily_log.empty());
  }
  ASSERT_TRUE(page.obj_next_btn->activeSelf()) << "after the results the day can end";
  page.OnShow_Next();
  auto* day_end = Popup_Base::GetActivePopup<Popup_FinishDay>();
  ASSERT_NE(day_end, nullptr);
  EXPECT_TRUE(day_end->Is_Food_Viewer());
  day_end->OnClick_Right();
  EXPECT_FALSE(day_end->Is_Food_Viewer());
  EXPECT_TRUE(day_end->obj_sailing_button->activeInHierarchy());
  // Read before OnClick_Go, which moves the day on.
  const int day = story().data_sail.sail_days;
  day_end->OnClick_Go();
  EXPECT_EQ(story().data_sail.sail_days, day + 1);
  ASSERT_TRUE(RunUntil([this] { return !ui().IsTurning() && dynamic_cast<Paper_NextDay*>(ui().Get_Current_Paper()); }));
  dynamic_cast<Paper_NextDay*>(ui().Get_Current_Paper())->OnNext();
  ASSERT_TRUE(RunUntil([this] { return !ui().IsTurning() && dynamic_cast<Paper_Sail*>(ui().Get_Current_Paper()); }));
  EXPECT_EQ(root().deck_ui->list_model.size(), story().data_sail.list_sailor.size()) << "the figures stay";
}

TEST_F(VoyagePages, TheDayButtonFollowsTheEventAndTheDaysLog) {
  Paper_Sail& page = SailPage();
  d_Sail& voyage = story().data_sail;
  d_Event& event = voyage.cur_event;
  struct Case {
    eEventState state;
    bool delayed;
    int logs;
    GameObject* expected;
  };
  // Waiting logs come before an event in LogSecond, unless that event is delayed: one log without
  // delay gives the result button, two logs with delay give the event button. At End the logs
  // alone decide between result and next.
  for (const Case& c : {Case{eEventState::End, false, 2, page.obj_result_btn}, Case{eEventState::End, false, 0, page.obj_next_btn},
                        Case{eEventState::Delay, true, 0, page.obj_next_btn},
                        Case{eEventState::LogSecond, true, 2, page.obj_event_btn},
                        Case{eEventState::LogSecond, false, 0, page.obj_event_btn},
                        Case{eEventState::LogSecond, false, 1, page.obj_result_btn}}) {
    // Cleared in each round so that a follow-up event can't influence which button is shown.
    voyage.next_event.reset();
    event.state = c.state;
    event.is_delay = c.delayed;
    voyage.list_daily_log.assign(static_cast<std::size_t>(c.logs), d_Log::Create_Text(1));
    page.RefreshPaper();
    // The sum catches a second button left on, which the check of the expected button alone would
    // let through.
    const int shown = page.obj_result_btn->activeSelf() + page.obj_next_btn->activeSelf() + page.obj_event_btn->activeSelf();
    EXPECT_EQ(shown, 1);
    EXPECT_TRUE(c.expected->activeSelf()) << "state " << static_cast<int>(c.state) << " delayed " << c.delayed
                                          << " logs " << c.logs;
  }
}

TEST_F(VoyagePages, GivingUpEndsTheVoyageAndOpensItsEndAsAFailure) {
  GiveUp(SailPage());
  EXPECT_TRUE(story().data_sail.is_finish);
  EXPECT_TRUE(story().data_sail.is_failure);
  auto* finish = Popup_Base::GetActivePopup<Popup_FinishSail>();
  ASSERT_NE(finish, nullptr) << "the sail page's end check opens the voyage's end";
  EXPECT_TRUE(finish->obj_failure->activeSelf());
  EXPECT_FALSE(finish->obj_success->activeSelf());
  EXPECT_FALSE(finish->obj_ok_button->activeSelf());
  finish->OnClick_Right();
  EXPECT_TRUE(RunUntil([finish] { return finish->obj_ok_button->activeSelf(); }, 120)) << "OK once the shares are shown";
}

TEST_F(VoyagePages, AGiveUpTheRulesRefuseIsNotPaidOut) {
  Paper_Sail& page = SailPage();
  page.OnShow_Next();
  auto* day_end = Popup_Base::GetActivePopup<Popup_FinishDay>();
  ASSERT_NE(day_end, nullptr);
  day_end->OnClick_Right();
  day_end->OnClick_GiveUp();
  // The voyage ended while the question stood (its pay-out ran then).
  story().data_sail.is_finish = true;
  // Gives the wallet something a pay-out would move. The copy below is taken after this, so
  // gold_sail has to stay at 100 and gold_remain at its old value.
  story().data_wallet.gold_sail = 100;
  const d_Wallet before = story().data_wallet;
  auto* message = Popup_Base::GetActivePopup<Popup_Message>();
  ASSERT_NE(message, nullptr);
  message->OnClick_Ok();
  EXPECT_EQ(story().data_wallet.gold_sail, before.gold_sail);
  EXPECT_EQ(story().data_wallet.gold_remain, before.gold_remain);
  EXPECT_FALSE(story().data_sail.is_failure) << "the refused give-up changed nothing";
}

TEST_F(VoyagePages, AStoryClosedOnTheVoyagesEndReopensAtThePartNotYetRead) {
  // Closed and opened again: what was last saved, by way of the title page.
  const auto reopen = [this] {
    // Drops whatever was not saved, so every later expectation also proves that the game saved on
    // its own after the step before.
    game().RestoreLastSaved();
    ui().Show_Paper(false, eUI_Paper::Page_Main);
    EXPECT_TRUE(RunUntil([this] { return !ui().IsTurning() && dynamic_cast<Paper_Main*>(ui().Get_Current_Paper()); }));
    ui().Show_InGame();
    // Waits for the turn alone, without naming a page, because the story may reopen at sea or in
    // port.
    EXPECT_TRUE(RunUntil([this] { return !ui().IsTurning(); }));
    Frames(2);
  };
  GiveUp(SailPage());

  reopen();
  auto* finish = Popup_Base::GetActivePopup<Popup_FinishSail>();
  ASSERT_NE(finish, nullptr) << "nothing of the summary was read: it opens from its start";
  EXPECT_TRUE(finish->is_cargo_view);
  finish->OnClick_Right();

  reopen();
  // Fetched again because the earlier pointer belongs to the popup from before the reopening.
  finish = Popup_Base::GetActivePopup<Popup_FinishSail>();
  ASSERT_NE(finish, nullptr) << "the level changes were not read yet";
  EXPECT_FALSE(finish->is_cargo_view) << "the crew's share is not shown twice";
  ASSERT_TRUE(RunUntil([finish] { return finish->obj_ok_button->activeSelf(); }, 120));
  finish->OnClick_Ok();
  ASSERT_TRUE(RunUntil([this] { return !ui().IsTurning() && Popup_Base::GetActivePopup<Popup_FreePort>() != nullptr; }));
  // The count taken on arrival is the measure for the next reopening: a higher number would mean
  // the arrival was logged twice, a lower one that its logs were lost.
  const std::size_t port_logs = story().list_log.size();

  reopen();
  auto* free_port = Popup_Base::GetActivePopup<Popup_FreePort>();
  ASSERT_NE(free_port, nullptr) << "the free port summary was not read yet";
  EXPECT_EQ(story().list_log.size(), port_logs) << "with the logs of the arrival";
  EXPECT_TRUE(dynamic_cast<Paper_Port*>(ui().Get_Current_Paper()));
  free_port->OnClick_Ok();

  reopen();
  EXPECT_EQ(Popup_Base::GetActivePopup<Popup_FinishSail>(), nullptr);
  EXPECT_EQ(Popup_Base::GetActivePopup<Popup_FreePort>(), nullptr) << "everything was read";
}

TEST_F(VoyagePages, TheDiceLocksTheInputAndARerollShowsOnlyItsRow) {
  SailPage();
  auto* dice = ui().Show_Popup<Popup_Dice>(eUI_Popup::Popup_Dice);
  ASSERT_NE(dice, nullptr);
  EXPECT_TRUE(ui().IsLocked());
  // The second argument marks a reroll. The modifiers 2, 1 and 1 are not zero, yet their rows must
  // stay hidden.
  dice->Play(4, true, 3, 2, 1, 1);
  EXPECT_FALSE(dice->Is_Finish);
  ASSERT_TRUE(RunUntil([dice] { return dice->Is_Finish; }, 180));
  EXPECT_TRUE(dice->obj_reroll->activeSelf());
  EXPECT_FALSE(dice->obj_morale->activeSelf());
  EXPECT_FALSE(dice->obj_all_dice->activeSelf());
  EXPECT_FALSE(dice->obj_passive->activeSelf());
  // A plain throw shows its modifiers with their sign: -2 as morale, 1 as "+1" for all dice, while
  // the 0 hides the passive row.
  dice->Play(5, false, 3, -2, 1, 0);
  // Relies on Play clearing Is_Finish, which the first throw left true; otherwise the wait would
  // end at once and the old rows would be checked.
  ASSERT_TRUE(RunUntil([dice] { return dice->Is_Finish; }, 180));
  EXPECT_TRUE(dice->obj_morale->activeSelf());
  EXPECT_EQ(dice->text_morale_value->text(), "-2");
  EXPECT_EQ(dice->text_all_dice_value->text(), "+1");
  EXPECT_FALSE(dice->obj_passive->activeSelf());
  dice->OnClose();
  Frames(1);
  EXPECT_FALSE(ui().IsLocked());
}

TEST_F(VoyagePages, TheCrewSpeaksOnDeckWithinTheLongestPause) {
  Paper_Sail& page = SailPage();
  const std::size_t crew = story().data_sail.list_sailor.size();
  const auto spoke = [&page] {
    for (Popup_Dialogue* bubble : page.dialogues) {
      if (bubble->sailor) return true;
    }
    return false;
  };
  EXPECT_FALSE(spoke()) << "nobody speaks before the shortest pause";
  // The limit is 13 * 60 = 780, which leaves a margin of 60 over the longest pause.
  ASSERT_TRUE(RunUntil(spoke, (12 + 1) * 60)) << "someone speaks within the longest pause";
  for (std::size_t i = 0; i < page.dialogues.size(); ++i) {
    if (page.dialogues[i]->sailor) {
      EXPECT_LT(i, crew);
      EXPECT_EQ(page.dialogues[i]->sailor, story().data_sail.list_sailor[i]) << "each place speaks for its own sailor";
    }
  }
}

TEST_F(VoyagePages, TouchingACrewPlaceOpensThatSailorsSheetAndTheShipButtonItsSheet) {
  Paper_Sail& page = SailPage();
  page.OnClick_Sailor1();
  EXPECT_EQ(Popup_Base::GetActivePopup<Popup_SailorInfo>(), nullptr) << "not while the tutorial runs";
  game().FinishTutorial();
  story().AddCrew(game().CreateSailor(story().sailor_last_id++));
  // The voyage's list holds pointers to sailors owned by the story's crew, so the new hand has to
  // be in list_crew before his address is taken.
  story().data_sail.list_sailor.push_back(&story().list_crew.back());
  const std::size_t crew = story().data_sail.list_sailor.size();
  // Place 4 is touched next and must be empty for that check to mean anything.
  ASSERT_LT(crew, page.tran_char.size()) << "a free place is needed";
  page.OnClick_Sailor4();
  EXPECT_EQ(Popup_Base::GetActivePopup<Popup_SailorInfo>(), nullptr) << "an empty place does nothing";
  page.OnClick_Sailor1();
  auto* sheet = Popup_Base::GetActivePopup<Popup_SailorInfo>();
  ASSERT_NE(sheet, nullptr);
  sheet->OnClose();
  // Gives the closed sheet time to go, so that the lookup for the missing sailor doesn't find it.
  Frames(20);
  // Places count from 1 and the list from 0, so index 1 is the sailor behind OnClick_Sailor2.
  story().data_sail.list_sailor[1]->state = eSailorState::Missing;
  page.OnClick_Sailor2();
  EXPECT_EQ(Popup_Base::GetActivePopup<Popup_SailorInfo>(), nullptr) << "a missing sailor cannot be looked at";
  page.OnShow_ShipInfo();
  EXPECT_NE(Popup_Base::GetActivePopup<Popup_ShipInfo>(), nullptr);
}

}  // namespace
}  // namespace tidebook::testing
