/*
 * Plays a voyage event through its popup and checks which step, view and buttons follow each
 * press. The event record holds the state and the popup shows it, so the tests call the popup's
 * handlers and then read both. A choice leads from the log to the pick of a sailor, on to a roll
 * or a duel, and through the result back to the log. Rolls and fights take many frames, so the
 * tests wait for a condition, within a limit, before they read the outcome.
 */
#include <gtest/gtest.h>

#include "engine/core/ObjectSpace.h"
#include "engine/render/SceneDrawer.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Panel.h"
#include "ui/events/Event_Battle.h"
#include "ui/events/Event_Dice.h"
#include "ui/events/Event_Log.h"
#include "ui/events/Event_Search.h"
#include "ui/frame/ViewBuilder.h"
#include "ui/items/Item_EventSailor.h"
#include "ui/popups/Popup_Cargo.h"
#include "ui/popups/Popup_Dice.h"
#include "ui/popups/Popup_Event.h"
#include "ui/popups/Popup_Message.h"
#include "VoyageFixture.h"

namespace tidebook::testing {
namespace {

class PopupEvent : public VoyageFixture {
 protected:
  // The voyage and its event have to be in place before the popup is shown, because opening it
  // starts the event.
  Popup_Event& Open(std::int32_t event_id) {
    StartVoyage();
    AtEvent(event_id);
    auto* popup = ui().Show_Popup<Popup_Event>(eUI_Popup::Popup_Event);
    EXPECT_NE(popup, nullptr);
    popup->Initialize();
    return *popup;
  }

  static bool Shown(const Button* button) { return button->gameObject().activeSelf(); }

  // Which views are shown, in the order log, dice, duel, search.
  static std::vector<bool> Views(const Popup_Event& popup) {
    return {popup.event_log->gameObject().activeSelf(), popup.event_dice->gameObject().activeSelf(),
            popup.event_battle->gameObject().activeSelf(), popup.event_search->gameObject().activeSelf()};
  }

  // Up to the pick of a sailor for the node's choice at index.
  void ToChoiceSailor(Popup_Event& popup, int index) {
    // Skipped when the event already stands at the choices, as it does after the left button has
    // led back from the pick of a sailor. That lets a test call this twice.
    if (event().state == eEventState::LogReward) popup.OnClick_Right();
    ASSERT_EQ(event().state, eEventState::LogSecond);
    // Clicking a choice only selects it and brings up the right button; pressing that button makes
    // the move.
    popup.event_log->choice_buttons[static_cast<std::size_t>(index)].button->Click();
    ASSERT_TRUE(Shown(popup.btn_Right));
    popup.OnClick_Right();
    ASSERT_EQ(event().state, eEventState::ChoiceSailor);
  }
};

TEST_F(PopupEvent, TheEventIsALogSheetOnTheRightPageAndTheDeckStaysInSightButOutOfReach) {
  Popup_Event& popup = Open(1);
  Frames(20);
  const RectF sheet = ObjectSpace::CanvasBounds(*popup.gameObject().FindChild("Card"));
  // The right page begins one page width from the book's left edge.
  const RectF right_page{ViewBuilder::kBookX + ViewBuilder::kPageWidth, ViewBuilder::kBookY, ViewBuilder::kPageWidth,
                         ViewBuilder::kPageHeight};
  EXPECT_NEAR(sheet.x, right_page.x, 0.5f);
  EXPECT_NEAR(sheet.y, right_page.y, 0.5f);
  EXPECT_NEAR(sheet.w, right_page.w, 0.5f);
  EXPECT_NEAR(sheet.h, right_page.h, 0.5f);
  EXPECT_EQ(popup.gameObject().GetComponent<Panel>(), nullptr) << "no night over the deck";
  const Vector2 on_deck{ViewBuilder::kBookX + ViewBuilder::kPageWidth / 2, ViewBuilder::kBookY + 600};
  // A point in the middle of the left page hits the popup's root object, which has no panel. That
  // is how the deck stays visible but cannot be pressed.
  EXPECT_EQ(SceneDrawer::HitTest(world(), on_deck), &popup.gameObject()) << "the sheet asks for an answer first";

  // A confirmation still dims the whole book.
  ui().Show_MessagePopup("sure?", {});
  auto* message = Popup_Base::GetActivePopup<Popup_Message>();
  ASSERT_NE(message, nullptr);
  const Panel* night = message->gameObject().GetComponent<Panel>();
  ASSERT_NE(night, nullptr);
  EXPECT_EQ(night->look, Panel::Look::Overlay);
}

TEST_F(PopupEvent, EachStepShowsItsOneViewAndTheButtonsItOffers) {
  Popup_Event& popup = Open(1);
  EXPECT_EQ(event().state, eEventState::LogReward) << "opening the popup starts the event";
  EXPECT_TRUE(event().sound_played) << "and plays the node's sound";
  // Taken after the opening, whose own changes would otherwise count as a difference. Comparing
  // the whole text catches a refresh that alters the stored story in some other field than the
  // state.
  const std::optional<std::string> opened = GameManager::I()->DataController()->data_center().GetData_Story(0);
  popup.Refresh();
  EXPECT_EQ(GameManager::I()->DataController()->data_center().GetData_Story(0), opened) << "a refresh changes nothing";
  EXPECT_EQ(Views(popup), (std::vector<bool>{true, false, false, false}));
  EXPECT_TRUE(Shown(popup.btn_Right));
  EXPECT_FALSE(Shown(popup.btn_Left));
  EXPECT_FALSE(Shown(popup.btn_Decision));
  EXPECT_FALSE(Shown(popup.btn_OK));

  ToChoiceSailor(popup, 0);
  EXPECT_EQ(Views(popup), (std::vector<bool>{false, true, false, false}));
  EXPECT_TRUE(Shown(popup.btn_Left));
  EXPECT_TRUE(Shown(popup.btn_Decision_Dimmed)) << "nobody picked yet";
  EXPECT_FALSE(Shown(popup.btn_Decision));
  popup.OnClick_Left();
  EXPECT_EQ(event().state, eEventState::LogSecond) << "back to the choices";
  EXPECT_EQ(Views(popup), (std::vector<bool>{true, false, false, false}));

  // Going back dropped the choice, so it is made again; this time the helper starts at LogSecond.
  ToChoiceSailor(popup, 0);
  popup.event_dice->list_card[0]->OnClick();
  ASSERT_TRUE(Shown(popup.btn_Decision));
  popup.OnClick_Decision();
  auto* dice = Popup_Base::GetActivePopup<Popup_Dice>();
  ASSERT_NE(dice, nullptr) << "the roll opens the dice popup";
  // The points are already settled in the event record when the popup opens, and the popup shows
  // the same ones.
  EXPECT_EQ(dice->dice, event().data_dice->dice_point);
  ASSERT_TRUE(RunUntil([&] { return !popup.event_dice->is_rolling; }, 300));
  EXPECT_FALSE(Popup_Base::ActivePopup<Popup_Dice>()) << "the host closes the dice popup once it has rolled";
  EXPECT_EQ(event().state, eEventState::Result);
  EXPECT_TRUE(Shown(popup.btn_Right));
  popup.OnClick_Right();
  EXPECT_EQ(event().state, eEventState::LogReward);
  EXPECT_EQ(Views(popup), (std::vector<bool>{true, false, false, false}));
}

TEST_F(PopupEvent, ADuelIsFoughtThroughTheHostAndItsDice) {
  Popup_Event& popup = Open(4);
  ToChoiceSailor(popup, 2);
  EXPECT_EQ(Views(popup), (std::vector<bool>{false, false, true, false}));
  Event_Battle& duel = *popup.event_battle;
  duel.list_card[0]->OnClick();
  ASSERT_TRUE(Shown(popup.btn_Decision));
  popup.OnClick_Decision();
  ASSERT_TRUE(RunUntil([&] { return duel.obj_fight->activeSelf(); }, 900)) << "after the duellists' introduction";
  EXPECT_EQ(event().state, eEventState::Ongoing);
  Shot("event_duel_fight");
  // The limit of 40 turns keeps a duel that never ends from hanging the test; if it runs out, the
  // wait for Result below fails.
  for (int turn = 0; turn < 40 && !event().data_battle->Is_Finished(); ++turn) {
    duel.OnClick_Attack();
    // Looked at before another frame runs, while the dice popup of this attack is still open.
    if (turn == 0) { EXPECT_TRUE(Popup_Base::ActivePopup<Popup_Dice>()) << "an attack rolls through the host's dice"; }
    // The next attack has to wait until this one has played out.
    ASSERT_TRUE(RunUntil([&] { return !duel.is_playing; }, 900));
  }
  // The duel's data can be finished before the event moves on to Result, so a few more frames are
  // allowed.
  ASSERT_TRUE(RunUntil([&] { return event().state == eEventState::Result; }, 60));
  EXPECT_FALSE(Popup_Base::ActivePopup<Popup_Dice>());
  EXPECT_TRUE(Shown(popup.btn_Right));
  Shot("event_duel_result");
  popup.OnClick_Right();
  EXPECT_EQ(event().state, eEventState::LogReward);
  EXPECT_EQ(Views(popup), (std::vector<bool>{true, false, false, false}));
}

TEST_F(PopupEvent, AnOverfullHoldOpensTheCargoPopupAndTheEventWaits) {
  Popup_Event& popup = Open(1);
  // The loop adds one unit at a time and stops at the first one over the limit, so it works for
  // whatever the ship can hold.
  d_Ship& ship = *story().Cur_Ship();
  while (!ship.Is_OverCargo()) ship.AddCargo(1);
  popup.OnClick_Right();
  auto* cargo = Popup_Base::GetActivePopup<Popup_Cargo>();
  ASSERT_NE(cargo, nullptr);
  EXPECT_TRUE(cargo->is_full);
  // The same press moves on to LogSecond when the hold has room; here the step must not change.
  EXPECT_EQ(event().state, eEventState::LogReward);
}

}  // namespace
}  // namespace tidebook::testing
