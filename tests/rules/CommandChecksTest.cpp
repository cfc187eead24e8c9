#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "platform/AtomicFile.h"
#include "rules/DataController.h"
#include "rules/commands/PortChecks.h"
#include "rules/commands/VoyageChecks.h"
#include "support/RulesTables.h"
#include "support/SaveFolderFixture.h"
#include "support/ShippedHeader.h"
#include "tables/l_Chapter.h"
#include "tables/l_Language.h"

namespace tidebook {
namespace {

using testing::RulesTables;

// Each command family refused for a reason the player can read, and a refused command neither
// changes the story nor writes it.
class CommandChecksTest : public testing::SaveFolderFixture {
 protected:
  CommandChecksTest() {
    AtomicFile::SetWriteObserver([this](const std::string&) { ++writes_; });
    controller.Initialize();
    controller.Load();
    controller.CreateStory(0, controller.CreateCaptain(RulesTables::SailorRow(1)));
  }
  ~CommandChecksTest() override { AtomicFile::SetWriteObserver({}); }

  d_Story& story() { return *controller.cur_story(); }
  std::string StoryText() { return *controller.data_center().GetData_Story(0); }

  RulesTables tables;
  DataController controller;
  int writes_ = 0;
};

struct RefusalCase {
  const char* what;
  std::function<void(d_Story&)> arrange;
  std::function<CommandCheck(DataController&)> command;
  CommandRefusal reason;
  std::vector<std::int64_t> numbers;
};

TEST_F(CommandChecksTest, ARefusedCommandSaysWhyAndChangesAndSavesNothing) {
  const std::vector<RefusalCase> cases = {
      {"an upgrade beyond the purse",
       [](d_Story& s) { s.list_ship[0].Unlock(); s.data_wallet.gold = 40; },
       [](DataController& c) { return c.UpgradeShip(0); }, CommandRefusal::NotEnoughGold, {500}},
      {"an upgrade of a ship not owned", [](d_Story&) {}, [](DataController& c) { return c.UpgradeShip(0); },
       CommandRefusal::ShipLocked, {}},
      {"a tavern slot still locked", [](d_Story&) {}, [](DataController& c) { return c.StartMoraleCure(1); },
       CommandRefusal::SlotLocked, {}},
      {"a clinic unlock beyond the purse", [](d_Story& s) { s.data_wallet.gold = 100; },
       [](DataController& c) { return c.UnlockClinicCure(1); }, CommandRefusal::NotEnoughGold, {400}},
      {"a cure with nobody in the slot", [](d_Story& s) { s.data_clinic.list_slot[0].Unlock(); },
       [](DataController& c) { return c.StartClinicCure(0); }, CommandRefusal::NoSailorChosen, {}},
      {"a hire with nobody waiting", [](d_Story&) {}, [](DataController& c) { return c.AcceptRecruited(0); },
       CommandRefusal::NobodyWaiting, {}},
      {"the captain sent ashore", [](d_Story&) {}, [](DataController& c) { return c.LeaveShipSailor(-1); },
       CommandRefusal::CaptainStays, {}},
      {"a sailor who is not there", [](d_Story&) {}, [](DataController& c) { return c.OnBoardSailor(42); },
       CommandRefusal::SailorGone, {}},
      {"a locked ship made ready", [](d_Story&) {}, [](DataController& c) { return c.ReadyShip(0); },
       CommandRefusal::ShipLocked, {}},
      {"an item the captain lacks", [](d_Story&) {}, [](DataController& c) { return c.SellItem(RulesTables::kCompass); },
       CommandRefusal::ItemNotCarried, {}},
      {"sailing with empty berths",
       [](d_Story& s) { s.list_ship[0].Unlock(); s.select_ship_index = 0; s.tutorial_finished = true; },
       [](DataController& c) { return c.StartSail(l_Chapter::Rows().front()); }, CommandRefusal::EmptyBerths, {3}},
      {"rations in port", [](d_Story&) {}, [](DataController& c) { return c.ChangeFoodConsume(-1, true); },
       CommandRefusal::NoVoyage, {}},
      {"a night in port", [](d_Story&) {}, [](DataController& c) { return c.NextSailDay(); }, CommandRefusal::NoVoyage, {}},
  };
  for (const RefusalCase& refusal : cases) {
    SCOPED_TRACE(refusal.what);
    controller.CreateStory(0, controller.CreateCaptain(RulesTables::SailorRow(1)));
    refusal.arrange(story());
    const std::string before = StoryText();
    writes_ = 0;
    const CommandCheck done = refusal.command(controller);
    EXPECT_FALSE(done);
    EXPECT_EQ(done.reason(), refusal.reason);
    EXPECT_EQ(done.numbers(), refusal.numbers);
    EXPECT_EQ(StoryText(), before);
    EXPECT_EQ(writes_, 0);
  }
}

TEST_F(CommandChecksTest, AnAllowedCommandTakesTheExactPriceItsCheckNamed) {
  story().data_wallet.gold = 1000;
  const CommandCheck unlock = PortChecks::UnlockMoraleCure(story(), 1);
  ASSERT_TRUE(unlock);
  EXPECT_EQ(unlock.price(), CommandPrice::Gold(300));
  EXPECT_TRUE(controller.UnlockMoraleCure(1));
  EXPECT_EQ(story().data_wallet.gold, 700);
  EXPECT_FALSE(story().data_tavern.list_slot[1].is_lock);
  EXPECT_FALSE(PortChecks::UnlockMoraleCure(story(), 1)) << "a slot unlocks once";

  story().list_ship[0].Unlock();
  const CommandCheck upgrade = PortChecks::UpgradeShip(story(), 0);
  EXPECT_EQ(upgrade.price(), CommandPrice::Gold(500));
  EXPECT_TRUE(controller.UpgradeShip(0));
  EXPECT_EQ(story().data_wallet.gold, 200);
  EXPECT_EQ(PortChecks::UpgradeShip(story(), 0).reason(), CommandRefusal::ShipAtMaxLevel);
}

TEST_F(CommandChecksTest, ARefusalReadsInThePlayersLanguageWithItsNumbers) {
  l_Language::LoadFromCSV(testing::FixtureTable("l_Language",
      {"41200,Refusal1,Not enough gold: {0:#{comma}##0} needed,금화가 부족합니다: {0:#{comma}##0} 필요,",
       "41203,Refusal4,Fill every berth to sail: {0} empty,모든 자리를 채워야 출항합니다: {0}자리 비어 있음,"}));
  const CommandCheck poor = CommandCheck::RefuseToPay(CommandPrice::Gold(4000));
  l_Language::SetCurrentLanguage(eLanguage::English);
  EXPECT_EQ(poor.ReasonText(), "Not enough gold: 4,000 needed");
  EXPECT_EQ(poor.price().cost, 4000) << "the button still shows its price";
  l_Language::SetCurrentLanguage(eLanguage::Korean);
  EXPECT_EQ(CommandCheck::Refuse(CommandRefusal::EmptyBerths, {1}).ReasonText(), "모든 자리를 채워야 출항합니다: 1자리 비어 있음");
  l_Language::SetCurrentLanguage(eLanguage::English);
  EXPECT_EQ(CommandCheck::Allow().ReasonText(), "");
}

}  // namespace
}  // namespace tidebook
