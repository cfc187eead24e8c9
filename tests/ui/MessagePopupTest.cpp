/*
 * Checks the two forms of the message popup: with a callback it asks, offering OK and Cancel;
 * without one it is a notice with OK alone. SetUp opens the book, then creates a captain and a
 * story with the tutorial set to a known step, so a test can see whether closing the popup moved
 * it on.
 */
#include <gtest/gtest.h>

#include "BookFixture.h"
#include "engine/core/GameObject.h"
#include "records/d_Story.h"
#include "rules/DataController.h"
#include "tables/l_Sailor.h"
#include "ui/frame/Popup_Base.h"
#include "ui/popups/Popup_Message.h"

namespace tidebook::testing {
namespace {

class MessagePopup : public BookFixture {
 protected:
  void SetUp() override {
    BookFixture::SetUp();
    OpenBook();
    const d_Sailor captain = InGameManager::I()->CreateCaptain(*l_Sailor::GetBaseSailorList().front());
    InGameManager::I()->CreateStory(0, captain);
    story().tutorial_state = eTutorial::Tuto7_9;
  }

  d_Story& story() { return *GameManager::I()->DataController()->cur_story(); }

  Popup_Message& Show(std::function<void()> callback) {
    ui().Show_MessagePopup("a word", std::move(callback));
    Popup_Message* message = Popup_Base::GetActivePopup<Popup_Message>();
    // An ASSERT cannot be used in a function that returns a value, so a null popup is only
    // reported here.
    EXPECT_NE(message, nullptr);
    Frames(10);
    return *message;
  }
};

TEST_F(MessagePopup, CancelClosesAConfirmationWithoutDoingItOrAdvancingTheTutorial) {
  int called = 0;
  Popup_Message& message = Show([&called] { ++called; });
  GameObject& cancel = *message.gameObject().FindChild("Card/Cancel");
  ASSERT_TRUE(cancel.activeInHierarchy());
  Tap(cancel);
  Frames(30);
  EXPECT_EQ(called, 0);
  EXPECT_FALSE(Popup_Base::GetActivePopup<Popup_Message>());
  EXPECT_EQ(story().tutorial_state, eTutorial::Tuto7_9);
}

TEST_F(MessagePopup, APlainNoticeOffersOnlyOkInTheMiddle) {
  Popup_Message& message = Show({});
  EXPECT_FALSE(message.gameObject().FindChild("Card/Cancel")->activeSelf());
  const Transform& ok = message.gameObject().FindChild("Card/OK")->transform();
  const Transform& card = message.gameObject().FindChild("Card")->transform();
  // The button's middle must meet the card's: 100 wide on a card of 300, it stands at x 100.
  EXPECT_FLOAT_EQ(ok.position.x + ok.size.x / 2, card.size.x / 2);
}

}  // namespace
}  // namespace tidebook::testing
