#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ScrollList.h"
#include "platform/AdNetworkStandIn.h"
#include "platform/TextFormat.h"
#include "records/d_Pet.h"
#include "services/AdsManager.h"
#include "tables/l_Pet.h"
#include "tables/l_SystemVariable.h"
#include "ui/items/Item_Pet.h"
#include "ui/pet/PetBridge.h"
#include "ui/pet/PetController.h"
#include "ui/pet/PetScheduler.h"
#include "ui/popups/Popup_Pet.h"
#include "ui/popups/Popup_PetEvent.h"
#include "VoyageFixture.h"

namespace tidebook::testing {
namespace {

// The shipped tuning with some values changed; the values read before are forgotten.
void SetTuning(const std::vector<std::pair<std::string, std::string>>& changes) {
  // Each call starts from the resource file again, so changes do not pile up: an empty list brings
  // back the shipped values, and a key left out loses what an earlier call gave it.
  std::ifstream file(std::string(TIDEBOOK_RESOURCE_DIR) + "/data/CsvTable/CSVOutput/l_SystemVariable.csv");
  std::stringstream out;
  std::string line;
  while (std::getline(file, line)) {
    for (const auto& [key, value] : changes) {
      // The commas on both sides keep a key from matching inside a longer one.
      const std::string marker = "," + key + ",";
      const std::size_t at = line.find(marker);
      if (at == std::string::npos) continue;
      // Only the text up to the next comma is replaced: with "100", a row "7,RandomEventRate,35,x"
      // becomes "7,RandomEventRate,100,x". The value needs a comma behind it, because substr
      // throws when find gives npos.
      const std::size_t value_end = line.find(',', at + marker.size());
      line = line.substr(0, at + marker.size()) + value + line.substr(value_end);
    }
    out << line << '\n';
  }
  l_SystemVariable::Unload();
  l_SystemVariable::LoadFromCSV(out.str());
}

class PetCompanion : public VoyageFixture {
 protected:
  void SetUp() override {
    VoyageFixture::SetUp();
    PreparePort();
    story().tutorial_finished = true;
    // A rate of 100 lets the first try after two seconds succeed, and the bounds 30 and 31 give an
    // interval of 30 seconds.
    SetTuning({{"RandomEventWaitingTime", "2"},
               {"RandomEventRate", "100"},
               {"RandomEventMinInterval", "30"},
               {"RandomEventMaxInterval", "31"}});
  }
  void TearDown() override {
    // The table is static and outlives the test, so the shipped values go back in for whatever
    // runs next.
    SetTuning({});
    VoyageFixture::TearDown();
  }

  PetScheduler& schedule() { return *ui().Pet(); }
  PetBridge& Anchor(const std::string& name) { return PetBridge::Build(Layer().CreateChild(name), 900, 700); }
  void StartVoyageFromPort() {
    InGameManager::I()->StartSail(*l_Chapter::First([](const l_Chapter& row) { return row.ID() == 1; }));
  }
  // Sixty frames make a second. Adding 0.5 rounds to the nearest frame where the cast alone would
  // cut off: 2.1 seconds are 126 frames.
  void Seconds(double seconds) { Frames(static_cast<int>(seconds * 60.0 + 0.5)); }
  bool Shown(const PetBridge& anchor) { return anchor.pet_ctrl && anchor.pet_ctrl->gameObject().activeSelf(); }

  // Watches the advert the pet's popup asks for to its end.
  void WatchAdvert() {
    AdNetworkStandIn& network = AdNetworkStandIn::Instance();
    // A failed ASSERT leaves only this helper; the calling test carries on with its own checks.
    ASSERT_TRUE(network.IsShowing());
    EXPECT_EQ(network.ShowingPlacement(), "RandomEvent");
    // The extra tenth of a second takes the advert past its full length before it is closed.
    Seconds(AdNetworkStandIn::kVideoSeconds + 0.1);
    network.Close();
  }
};

TEST_F(PetCompanion, ANewFigureTriesFirstThenShowsOncePerAnimationAndRestsItsInterval) {
  PetBridge& anchor = Anchor("Quay");
  ASSERT_NE(anchor.pet_ctrl, nullptr) << "the story's first pet goes along";
  EXPECT_EQ(schedule().pet_ctrl, anchor.pet_ctrl);
  EXPECT_EQ(schedule().State(), ePetState::Wait);
  EXPECT_FALSE(Shown(anchor));
  Seconds(1.9);
  EXPECT_FALSE(Shown(anchor));
  Seconds(0.2);
  EXPECT_EQ(schedule().State(), ePetState::Show);
  EXPECT_TRUE(Shown(anchor));
  const float length = anchor.pet_ctrl->GetAnimLength();
  Seconds(length / 2);
  // The pet appeared at 2.0 of the 2.1 seconds run so far, which is where the added 0.1 comes
  // from.
  EXPECT_NEAR(schedule().Cur_Time(), length / 2 + 0.1f, 0.05f) << "the show began once two seconds had passed";
  Seconds(length / 2 + 0.1);
  EXPECT_EQ(schedule().State(), ePetState::Interval);
  EXPECT_FALSE(Shown(anchor));
  // The interval has already run for about 0.2 seconds, so a zero here means that Cur_Time does
  // not count it.
  EXPECT_FLOAT_EQ(schedule().Cur_Time(), 0.0f);
  // With those 0.2 seconds this reaches about 29.7, just short of 30; the next 0.6 pass it.
  Seconds(29.5);
  EXPECT_EQ(schedule().State(), ePetState::Interval) << "a quiet interval of exactly 30 seconds";
  Seconds(0.6);
  EXPECT_EQ(schedule().State(), ePetState::Wait);
}

TEST_F(PetCompanion, NeverShowsBeforeTheTutorialEndsNorAtRateZero) {
  story().tutorial_finished = false;
  PetBridge& anchor = Anchor("Quay");
  Seconds(10);
  EXPECT_EQ(schedule().State(), ePetState::Wait);
  EXPECT_FALSE(Shown(anchor));

  // This replaces the fixture's tuning as a whole, so the interval bounds are the shipped ones
  // here.
  SetTuning({{"RandomEventWaitingTime", "2"}, {"RandomEventRate", "0"}});
  story().tutorial_finished = true;
  // Ten waiting times go by. A try that fails leaves the state at Wait and starts no interval.
  Seconds(20);
  EXPECT_EQ(schedule().State(), ePetState::Wait);
  EXPECT_FALSE(Shown(anchor));
}

TEST_F(PetCompanion, AnAnchorShownAgainDuringTheShowJoinsItWhereItStands) {
  PetBridge& anchor = Anchor("Quay");
  anchor.gameObject().parent()->SetActive(false);
  // Two seconds of waiting leave about 1.6 seconds of show, hence the check below for more than
  // 1.0.
  Seconds(2.1 + 1.5);
  ASSERT_EQ(schedule().State(), ePetState::Show) << "the schedule runs on while the view is hidden";
  anchor.gameObject().parent()->SetActive(true);
  ASSERT_TRUE(Shown(anchor));
  EXPECT_NEAR(anchor.pet_ctrl->anim->StateTime(), schedule().Cur_Time(), 0.05f);
  EXPECT_GT(anchor.pet_ctrl->anim->StateTime(), 1.0f) << "not from the start";
}

TEST_F(PetCompanion, APageTurnStopsTheScheduleAndTheNextAnchorStartsItAgain) {
  PetBridge& anchor = Anchor("Quay");
  Seconds(2.1);
  ASSERT_EQ(schedule().State(), ePetState::Show);
  ASSERT_NE(ui().Show_Paper(true, eUI_Paper::Page_Credits), nullptr);
  // The schedule has stopped by the time Show_Paper returns, while the page is still turning.
  EXPECT_FALSE(schedule().IsRunning());
  EXPECT_EQ(schedule().pet_ctrl, nullptr);
  ASSERT_TRUE(RunUntil([this] { return !ui().IsTurning(); }));
  (void)anchor;
  PetBridge& next = PetBridge::Build(*root().layer1, 900, 700);
  EXPECT_TRUE(schedule().IsRunning());
  EXPECT_EQ(schedule().State(), ePetState::Wait);
  EXPECT_FALSE(Shown(next));
}

TEST_F(PetCompanion, AnAnchorGoingAwayTakesItsFigureOffTheSchedule) {
  PetBridge& anchor = Anchor("Quay");
  ASSERT_TRUE(schedule().IsRunning());
  world().Destroy(anchor.gameObject());
  Frames(1);
  EXPECT_EQ(schedule().pet_ctrl, nullptr);
  EXPECT_FALSE(schedule().IsRunning());
  // Runs past the two-second wait with no figure left. Nothing is checked afterwards; getting
  // through these frames is the test.
  Seconds(3);
}

TEST_F(PetCompanion, ATapInPortOffersGoldPaidIntoThePortPurseAfterTheAdvert) {
  PetBridge& anchor = Anchor("Quay");
  Seconds(2.1);
  ASSERT_TRUE(Shown(anchor));
  // Set to another kind first, so that finding Gold below proves the tap chose it.
  story().list_pet.front().event_type = ePetEvent::Food;
  anchor.pet_ctrl->OnClick_Pet();
  EXPECT_EQ(schedule().State(), ePetState::Interval);
  Frames(1);
  EXPECT_FALSE(Shown(anchor)) << "a tap hides the pet at once";
  Popup_PetEvent* popup = Popup_Base::GetActivePopup<Popup_PetEvent>();
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(story().list_pet.front().event_type, ePetEvent::Gold);
  EXPECT_TRUE(popup->obj_icons[0]->activeSelf());
  EXPECT_FALSE(popup->obj_icons[1]->activeSelf());
  const l_Pet& row = *story().list_pet.front().l_table;
  EXPECT_EQ(popup->text_amount->text(), TextFormat::Format("{0:#,##0}", row.Gold()));
  Frames(12);
  Shot("pet_gift_en");

  const std::int32_t gold = story().data_wallet.gold;
  popup->OnClose();
  EXPECT_EQ(story().data_wallet.gold, gold) << "closing without the advert gives nothing";
  Frames(1);
  // The handler is called directly, so it offers the gift again although the figure is hidden and
  // the interval still runs.
  anchor.pet_ctrl->OnClick_Pet();
  popup = Popup_Base::GetActivePopup<Popup_PetEvent>();
  ASSERT_NE(popup, nullptr);
  popup->OnClick_Ad();
  WatchAdvert();
  EXPECT_EQ(story().data_wallet.gold, gold + row.Gold());
  EXPECT_FALSE(Popup_Base::ActivePopup<Popup_PetEvent>());
}

TEST_F(PetCompanion, AGoldGiftAtSeaGoesIntoTheVoyagePurse) {
  StartVoyageFromPort();
  d_Pet& pet = story().list_pet.front();
  Popup_PetEvent& popup = *ui().Show_Popup<Popup_PetEvent>(eUI_Popup::Popup_PetEvent);
  popup.setup_base();
  // Set between the two setup calls, so the offer is drawn as gold whatever setup_base left in the
  // record.
  pet.event_type = ePetEvent::Gold;
  popup.setup_ui();
  const std::int32_t port_gold = story().data_wallet.gold;
  const std::int32_t voyage_gold = story().data_wallet.gold_sail;
  popup.OnClick_Ad();
  WatchAdvert();
  EXPECT_EQ(story().data_wallet.gold, port_gold);
  EXPECT_EQ(story().data_wallet.gold_sail, voyage_gold + pet.l_table->Gold());
}

TEST_F(PetCompanion, TakingAnotherPetMarksItAndChangesTheNextFigure) {
  ASSERT_GE(l_Pet::Rows().size(), 2u);
  PetBridge& anchor = Anchor("Quay");
  PetController* first_figure = anchor.pet_ctrl;
  story().AddPet(l_Pet::Rows()[1].ID());
  int told = 0;
  Popup_Pet& list = *ui().Show_Popup<Popup_Pet>(eUI_Popup::Popup_Pet);
  list.Initialize([&told] { ++told; });
  EXPECT_FALSE(list.obj_empty->activeSelf());
  ASSERT_EQ(list.scroll->totalCount(), 2);
  Frames(12);
  Shot("pet_list_en");
  Item_Pet& second = *list.scroll->CellForIndex(1)->GetComponent<Item_Pet>();
  EXPECT_TRUE(second.obj_take->activeSelf());
  EXPECT_TRUE(list.scroll->CellForIndex(0)->GetComponent<Item_Pet>()->obj_selected->activeSelf());
  second.OnClick_Take();
  EXPECT_EQ(story().select_pet_index, 1);
  EXPECT_EQ(told, 1);
  EXPECT_TRUE(list.scroll->CellForIndex(1)->GetComponent<Item_Pet>()->obj_selected->activeSelf());
  EXPECT_EQ(anchor.pet_ctrl, first_figure) << "the figure changes when the anchor sets itself up";
  anchor.Refresh();
  // Only the address is compared, since the old figure may be gone after the refresh.
  EXPECT_NE(anchor.pet_ctrl, first_figure);
  // The anchor points at the story's own record and holds no copy of it.
  EXPECT_EQ(anchor.pet_data, &story().list_pet[1]);
}

TEST_F(PetCompanion, ThePortAndTheSailPageEachCarryAnAnchor) {
  ASSERT_NE(ui().Show_Paper(true, eUI_Paper::Page_Port), nullptr);
  // Both conditions are needed: the turn stops the schedule, and the new page's anchor has to
  // start it and wait before the pet shows.
  ASSERT_TRUE(RunUntil([this] { return !ui().IsTurning() && schedule().State() == ePetState::Show; }, 400));
  EXPECT_TRUE(schedule().pet_ctrl->gameObject().activeInHierarchy());
  Frames(60);
  Shot("pet_port");
  StartVoyageFromPort();
  ASSERT_NE(ui().Show_Paper(true, eUI_Paper::Page_Sail), nullptr);
  ASSERT_TRUE(RunUntil([this] { return !ui().IsTurning() && schedule().State() == ePetState::Show; }, 400));
  EXPECT_EQ(schedule().pet_ctrl->state_name, "Sail");
  Frames(60);
  Shot("pet_sail");
}

}  // namespace
}  // namespace tidebook::testing
