/*
 * Runs controller commands that must be refused or allowed and compares the CommandCheck they
 * return with the expected reason, numbers, text or price. One fixture starts in port with a new
 * story, the other puts a prepared crew to sea so that the day's event can be stepped through.
 * Both count file writes through the AtomicFile observer. A refusal case goes through a strict
 * order: set up the state, take the story text, zero the counter, run the command, then compare.
 * The last test turns refusals into player text in two languages.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/AtomicFile.h"
#include "rules/DataController.h"
#include "rules/commands/EventChecks.h"
#include "rules/commands/PetChecks.h"
#include "rules/commands/PortChecks.h"
#include "rules/commands/StoryChecks.h"
#include "rules/commands/VoyageChecks.h"
#include "support/RulesTables.h"
#include "support/SaveFolderFixture.h"
#include "support/ShippedHeader.h"
#include "support/VoyageTables.h"
#include "tables/l_Chapter.h"
#include "tables/l_Language.h"

namespace tidebook {
namespace {

using testing::RulesTables;

// Each command family refused for a reason the player can read, and a refused command neither
// changes the story nor writes it.
class CommandChecksTest : public testing::SaveFolderFixture {
 protected:
  // The observer comes first, so the writes made by this setup are counted too; a test that cares
  // about writes_ sets it back to 0 itself. Initialize has to precede Load, and both precede
  // CreateStory. The tables member is declared before controller, so it is constructed before this
  // body asks for a sailor row.
  CommandChecksTest() {
    AtomicFile::SetWriteObserver([this](const std::string&) { ++writes_; });
    controller.Initialize();
    controller.Load();
    controller.CreateStory(0, controller.CreateCaptain(RulesTables::SailorRow(1)));
  }
  // The observer is static and holds this fixture's address, so it is replaced by an empty one
  // before the fixture goes away.
  ~CommandChecksTest() override { AtomicFile::SetWriteObserver({}); }

  // Looks the story up at each call instead of keeping a reference, because the refusal loop
  // creates a new story in slot 0 for every case. The current slot must hold a story, as the
  // pointer is not checked.
  d_Story& story() { return *controller.cur_story(); }
  // Slot 0 must have a text, since the result is dereferenced without a check.
  std::string StoryText() { return *controller.data_center().GetData_Story(0); }

  RulesTables tables;
  DataController controller;
  int writes_ = 0;
};

// One refusal: arrange edits a newly created story, then command runs against the controller. The
// numbers are compared as a whole list, so {} demands that the refusal carries none.
struct RefusalCase {
  const char* what;
  std::function<void(d_Story&)> arrange;
  std::function<CommandCheck(DataController&)> command;
  CommandRefusal reason;
  std::vector<std::int64_t> numbers;
};

TEST_F(CommandChecksTest, ARefusedCommandSaysWhyAndChangesAndSavesNothing) {
  // The numbers are what the refusal quotes to the player. A purse of 40 against an upgrade of 500
  // yields 500, the full price, and not the missing 460; sailing with nobody aboard beside the
  // captain yields 3, the count of empty berths.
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
      {"a companion the story lacks", [](d_Story&) {}, [](DataController& c) { return c.EquipPet(3); },
       CommandRefusal::NoPet, {}},
      {"the companion already along", [](d_Story&) {}, [](DataController& c) { return c.EquipPet(0); },
       CommandRefusal::PetAlreadyAlong, {}},
      {"a gift with no companion along", [](d_Story& s) { s.select_pet_index = -1; },
       [](DataController& c) { return c.RewardPetEvent(); }, CommandRefusal::NoPet, {}},
      {"an empty story slot played", [](d_Story&) {}, [](DataController& c) { return c.SelectStory(1); },
       CommandRefusal::StoryEmpty, {}},
      {"a story slot not open", [](d_Story&) {}, [](DataController& c) { return c.SelectStory(5); },
       CommandRefusal::SlotLocked, {}},
      {"a new story in a slot not open", [](d_Story&) {},
       [](DataController& c) { return c.CreateStory(5, c.CreateCaptain(RulesTables::SailorRow(1))); },
       CommandRefusal::SlotLocked, {}},
  };
  for (const RefusalCase& refusal : cases) {
    SCOPED_TRACE(refusal.what);
    // A new story per case keeps one arrangement, such as an unlocked ship or a deselected pet,
    // from deciding the outcome of the next case.
    controller.CreateStory(0, controller.CreateCaptain(RulesTables::SailorRow(1)));
    refusal.arrange(story());
    // Taken after arrange, so the edits made by the test itself are not mistaken for changes made
    // by the command.
    const std::string before = StoryText();
    // Reset only now, because creating the story may have written files.
    writes_ = 0;
    const CommandCheck done = refusal.command(controller);
    EXPECT_FALSE(done);
    EXPECT_EQ(done.reason(), refusal.reason);
    EXPECT_EQ(done.numbers(), refusal.numbers);
    EXPECT_EQ(StoryText(), before);
    EXPECT_EQ(writes_, 0);
  }
}

// Follows one purse through several commands: 1000 - 300 for the tavern slot is 700, - 500 for the
// upgrade is 200, + 30 from the gift is 230. The steps therefore depend on their order.
TEST_F(CommandChecksTest, AnAllowedCommandTakesTheExactPriceItsCheckNamed) {
  story().data_wallet.gold = 1000;
  // The check is asked on the same story just before the command runs. Asking takes no gold: the
  // purse is 700 after the command, so the 300 was paid once.
  const CommandCheck unlock = PortChecks::UnlockMoraleCure(story(), 1);
  ASSERT_TRUE(unlock);
  EXPECT_EQ(unlock.price(), CommandPrice::Gold(300));
  EXPECT_TRUE(controller.UnlockMoraleCure(1));
  EXPECT_EQ(story().data_wallet.gold, 700);
  EXPECT_FALSE(story().data_tavern.list_slot[1].is_lock);
  EXPECT_FALSE(PortChecks::UnlockMoraleCure(story(), 1)) << "a slot unlocks once";

  // A locked ship would be refused with ShipLocked before any price mattered, so it is unlocked by
  // hand.
  story().list_ship[0].Unlock();
  const CommandCheck upgrade = PortChecks::UpgradeShip(story(), 0);
  EXPECT_EQ(upgrade.price(), CommandPrice::Gold(500));
  EXPECT_TRUE(controller.UpgradeShip(0));
  EXPECT_EQ(story().data_wallet.gold, 200);
  // The purse is down to 200 by now, yet the reason given is the level and not the gold.
  EXPECT_EQ(PortChecks::UpgradeShip(story(), 0).reason(), CommandRefusal::ShipAtMaxLevel);

  // These two commands are priced by an advert placement instead of gold. The gift is then claimed
  // by a direct call, which adds to the purse and deducts nothing.
  EXPECT_EQ(StoryChecks::AddStorySlot(controller.data_center()).price(), CommandPrice::Advert(eAdsDisplacement::SaveSlotUnlock));
  EXPECT_EQ(PetChecks::RewardPetEvent(story()).price(), CommandPrice::Advert(eAdsDisplacement::RandomEvent));
  EXPECT_TRUE(controller.RewardPetEvent());
  EXPECT_EQ(story().data_wallet.gold, 230) << "the cat's gift of 30 gold in port";
}

// The day's event step by step: a step pressed off its moment, or a choice the crew cannot
// take, is refused and leaves the event, the story and its file as they were.
class EventChecksTest : public testing::SaveFolderFixture {
 protected:
  // No story is created here. AtSea has to run before anything reads the current story.
  EventChecksTest() {
    AtomicFile::SetWriteObserver([this](const std::string&) { ++writes_; });
    controller.Initialize();
    controller.Load();
  }
  ~EventChecksTest() override { AtomicFile::SetWriteObserver({}); }

  // Puts a fresh story straight into slot 0 and sails it to the given chapter, dropping whatever
  // voyage or event an earlier case left there. The id must name a row of the voyage tables, as
  // the pointer is used unchecked. ASSERT_TRUE needs a void function and returns from this helper
  // alone.
  void AtSea(std::int32_t chapter_id) {
    controller.list_story()[0] = std::make_unique<d_Story>();
    testing::FillPortStory(*controller.cur_story(), 3);
    const l_Chapter* chapter = l_Chapter::First([chapter_id](const l_Chapter& row) { return row.ID() == chapter_id; });
    ASSERT_TRUE(controller.StartSail(*chapter));
  }
  // The two calls that bring an event to the node where choices are offered; picking a choice
  // before them is refused with NotNow. It is static with a matching signature, so a case can pass
  // it directly as its arrange step.
  static void ToChoices(DataController& c) {
    c.StartEvent();
    c.LogSecondEventNode();
  }
  // Picking and confirming are separate commands, for the choice and then for the sailor at
  // position 0. Confirming without a picked sailor is refused with NoSailorChosen, so the order
  // matters. The results are dropped here: a refused step would only show later as an unexpected
  // reason.
  static void ChooseWithCaptain(DataController& c, std::int32_t choice_index) {
    ToChoices(c);
    c.SelectEventChoice(choice_index);
    c.ConfirmEventChoice();
    c.SelectEventSailor(0);
    c.ConfirmSelectSailor();
  }
  // The reference points into the current story and goes stale once AtSea replaces that story.
  static const d_Event& Event(DataController& c) { return c.cur_story()->data_sail.cur_event; }

  testing::VoyageTables tables;
  DataController controller;
  int writes_ = 0;
};

// Here arrange drives the controller rather than editing the story, because an event state is
// reached by playing its steps. The chapter decides which event is met, and an empty text demands
// a refusal without one.
struct EventRefusalCase {
  const char* what;
  std::int32_t chapter;
  std::function<void(DataController&)> arrange;
  std::function<CommandCheck(DataController&)> command;
  CommandRefusal reason;
  std::string text;
};

TEST_F(EventChecksTest, AStepOffItsMomentIsRefusedAndChangesAndSavesNothing) {
  using C = DataController;
  const std::vector<EventRefusalCase> cases = {
      {"a choice before the event began", 1, [](C&) {}, [](C& c) { return c.SelectEventChoice(0); },
       CommandRefusal::NotNow, ""},
      {"a choice the node does not offer", 1, ToChoices, [](C& c) { return c.SelectEventChoice(5); },
       CommandRefusal::NotNow, ""},
      {"a choice whose gold is short", 4, [](C& c) { ToChoices(c); c.SelectEventChoice(1); },
       [](C& c) { return c.ConfirmEventChoice(); }, CommandRefusal::ConditionUnmet, "50"},
      {"the rebel picked to fight his own revolt", 5,
       [](C& c) { ToChoices(c); c.SelectEventChoice(0); c.ConfirmEventChoice(); },
       [](C& c) { return c.SelectEventSailor(1); }, CommandRefusal::NotNow, ""},
      {"a check confirmed with nobody picked", 1,
       [](C& c) { ToChoices(c); c.SelectEventChoice(1); c.ConfirmEventChoice(); },
       [](C& c) { return c.ConfirmSelectSailor(); }, CommandRefusal::NoSailorChosen, ""},
      {"an uncharged skill", 1, [](C& c) { ChooseWithCaptain(c, 1); c.StartEventBattle(); },
       [](C& c) { return c.ActionEventBattle(eBattleBehavior::Skill); }, CommandRefusal::SkillNotCharged, ""},
      {"a duel ended before it is over", 1, [](C& c) { ChooseWithCaptain(c, 1); c.StartEventBattle(); },
       [](C& c) { return c.EndEventBattle(); }, CommandRefusal::NotFinished, ""},
      {"a card turned twice", 1,
       [](C& c) {
         ChooseWithCaptain(c, 2);
         c.StartEventSearch();
         // Opens card 0 unless the treasure lies there, and card 1 in that case, so the opened
         // card is not the treasure wherever it was placed. The command then turns the same card
         // again through list_open.
         c.ActionEventSearch(Event(c).data_search->treasure_index == 0 ? 1 : 0);
       },
       [](C& c) { return c.ActionEventSearch(Event(c).data_search->list_open.front()); }, CommandRefusal::CardTurned,
       ""},
      {"an event ended before its last node", 1, [](C& c) { c.StartEvent(); }, [](C& c) { return c.EndEvent(); },
       CommandRefusal::NotNow, ""},
      {"the crew's share read twice", 1,
       [](C& c) {
         // The voyage has to be given up and ended before its closing pages can be read. The first
         // reading happens here, which makes the command under test the second one.
         c.GiveUpSail();
         c.EndSail();
         c.SeeVoyageEnd(eVoyageEndSeen::CrewShare);
       },
       [](C& c) { return c.SeeVoyageEnd(eVoyageEndSeen::CrewShare); }, CommandRefusal::NotNow, ""},
  };
  for (const EventRefusalCase& refusal : cases) {
    SCOPED_TRACE(refusal.what);
    AtSea(refusal.chapter);
    refusal.arrange(controller);
    // The snapshot follows arrange, which has already moved the event forward.
    const std::string before = *controller.data_center().GetData_Story(0);
    writes_ = 0;
    const CommandCheck done = refusal.command(controller);
    EXPECT_FALSE(done);
    EXPECT_EQ(done.reason(), refusal.reason);
    EXPECT_EQ(done.text(), refusal.text);
    EXPECT_EQ(*controller.data_center().GetData_Story(0), before);
    EXPECT_EQ(writes_, 0);
  }
}

TEST_F(EventChecksTest, AChoiceSaysWhatItLacksBeforeItIsTapped) {
  AtSea(4);
  ToChoices(controller);
  d_Story& story = *controller.cur_story();
  // The check is called without selecting the choice, and its text is the amount required.
  const CommandCheck gold = EventChecks::Choose(story, 1);
  EXPECT_EQ(gold.reason(), CommandRefusal::ConditionUnmet);
  EXPECT_EQ(gold.text(), "50");
  EXPECT_TRUE(EventChecks::Choose(story, 2)) << "a choice without conditions";
  EXPECT_EQ(Event(controller).select_choice_index, -1) << "asking picks nothing";
  // Exactly 50 satisfies the gold condition, so the answer moves on to the strength condition and
  // its 5.
  story.data_wallet.gold = 50;
  // Everyone aboard is set to 1, below the required 5, so the refusal does not depend on the stats
  // the crew was built with.
  for (d_Sailor* sailor : story.data_sail.list_sailor) testing::VoyageStory::SetStat(*sailor, e_EffectType::Strength, 1);
  EXPECT_EQ(EventChecks::Choose(story, 1).text(), "5") << "the purse is full now, but nobody is strong enough";
}

TEST_F(CommandChecksTest, ARefusalReadsInThePlayersLanguageWithItsNumbers) {
  // The rows are comma-separated, so the number format writes its thousands separator as {comma};
  // the amount 4000 still reads as 4,000.
  l_Language::LoadFromCSV(testing::FixtureTable("l_Language",
      {"41200,Refusal1,Not enough gold: {0:#{comma}##0} needed,금화가 부족합니다: {0:#{comma}##0} 필요,",
       "41203,Refusal4,Fill every berth to sail: {0} empty,모든 자리를 채워야 출항합니다: {0}자리 비어 있음,"}));
  // Built before a language is set: the check keeps reason and price, and ReasonText picks the
  // wording when it is called.
  const CommandCheck poor = CommandCheck::RefuseToPay(CommandPrice::Gold(4000));
  l_Language::SetCurrentLanguage(eLanguage::English);
  EXPECT_EQ(poor.ReasonText(), "Not enough gold: 4,000 needed");
  EXPECT_EQ(poor.price().cost, 4000) << "the button still shows its price";
  l_Language::SetCurrentLanguage(eLanguage::Korean);
  EXPECT_EQ(CommandCheck::Refuse(CommandRefusal::EmptyBerths, {1}).ReasonText(), "모든 자리를 채워야 출항합니다: 1자리 비어 있음");
  // The current language is static, so it is put back to English after the Korean check.
  l_Language::SetCurrentLanguage(eLanguage::English);
  EXPECT_EQ(CommandCheck::Allow().ReasonText(), "");
}

}  // namespace
}  // namespace tidebook
