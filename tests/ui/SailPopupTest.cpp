#include <gtest/gtest.h>

#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"

#include "BookFixture.h"
#include "engine/core/GameObject.h"
#include "engine/widgets/ScrollList.h"
#include "records/d_Story.h"
#include "rules/DataController.h"
#include "tables/l_Sailor.h"
#include "ui/frame/UIManager.h"
#include "ui/popups/Popup_Sail.h"

namespace tidebook::testing {
namespace {

class SailPopup : public BookFixture {
 protected:
  DataController& game() { return *GameManager::I()->DataController(); }
  d_Story& story() { return *game().cur_story(); }

  // The first sloop ready (the captain and two places) and three recruits ashore, the last in a cure.
  Popup_Sail& Open() {
    OpenBook();
    game().CreateStory(0, game().CreateCaptain(*l_Sailor::GetBaseSailorList().front()));
    game().FinishTutorial();
    game().UnlockShip(0);
    game().ReadyShip(0);
    for (int i = 0; i < 3; ++i) story().AddCrew(game().CreateSailor(story().sailor_last_id++));
    story().list_crew.back().state = eSailorState::ClinicCure;
    Popup_Sail* popup = ui().Show_Popup<Popup_Sail>(eUI_Popup::Popup_Sail);
    EXPECT_NE(popup, nullptr);
    popup->Initialize();
    Frames(2);
    return *popup;
  }
};

bool SailEnabled(const Popup_Sail& popup) {
  return popup.obj_sail_button->activeSelf() && popup.obj_sail_button->GetComponent<Button>()->interactable();
}

TEST_F(SailPopup, OnlyFreeSailorsWaitAndTheShipSailsOnceFullWithAFreeCaptain) {
  Popup_Sail& popup = Open();
  ASSERT_EQ(popup.list_stan_by.size(), 2u);
  EXPECT_EQ(popup.list_stan_by[0], &story().list_crew[0]);
  EXPECT_EQ(popup.list_stan_by[1], &story().list_crew[1]);
  EXPECT_TRUE(popup.list_on[1]->activeSelf());
  EXPECT_FALSE(popup.list_on[2]->activeSelf());
  EXPECT_TRUE(popup.list_off[2]->activeSelf());
  EXPECT_FALSE(SailEnabled(popup));
  EXPECT_EQ(popup.text_sail_refusal->text(), "Fill every berth to sail: 2 empty") << "the button says why it waits";

  // Each press on a waiting card puts that sailor aboard and redraws the popup.
  for (int boarded = 1; boarded <= 2; ++boarded) {
    popup.scroll->CellForIndex(0)->FindChild("Card")->GetComponent<Item_Card>()->OnClick();
    Frames(1);
    EXPECT_EQ(popup.list_on_board.size(), static_cast<std::size_t>(boarded));
    EXPECT_TRUE(popup.sailors[boarded - 1]->gameObject().activeSelf());
  }
  EXPECT_TRUE(popup.list_stan_by.empty());
  EXPECT_TRUE(SailEnabled(popup));
  EXPECT_EQ(popup.text_sail_refusal->text(), "");

  // A press on an aboard card takes the sailor ashore again.
  popup.sailors[0]->OnClick();
  Frames(1);
  EXPECT_EQ(popup.list_on_board.size(), 1u);
  EXPECT_FALSE(popup.sailors[1]->gameObject().activeSelf());
  EXPECT_EQ(popup.list_stan_by.size(), 1u);
  EXPECT_FALSE(SailEnabled(popup));
  EXPECT_EQ(popup.text_sail_refusal->text(), "Fill every berth to sail: 1 empty");

  // Full again, but a captain in a cure keeps the ship in port.
  game().OnBoardSailor(popup.list_stan_by[0]->uid);
  story().data_captain.state = eSailorState::MoraleCure;
  popup.Refresh();
  EXPECT_FALSE(SailEnabled(popup));
  EXPECT_EQ(popup.text_sail_refusal->text(), "This sailor is busy in port");
}

}  // namespace
}  // namespace tidebook::testing
