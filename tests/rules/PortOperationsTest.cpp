/*
 * Runs the port operations, from recruiting and cures to shipyard, gifts, sales and tutorial,
 * through a controller that saves to real files, then checks the story and which files were
 * written. An observer collects the file names, and Writes() hands them over and empties the list,
 * so a check covers what happened since the previous one. A record that has not changed is not
 * written again, so an empty list means either no save or nothing new to save. Timed work advances
 * with a settable clock.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/AtomicFile.h"
#include "rules/DataCalculator.h"
#include "rules/DataController.h"
#include "support/RulesTables.h"
#include "support/SaveFolderFixture.h"
#include "tables/l_Language.h"

namespace tidebook {
namespace {

using testing::RulesTables;
using Names = std::vector<std::string>;

// A controller on a fresh device with a Buccaneer story in slot 0. Saving is checked through
// the files the platform layer really wrote.
class PortOperationsTest : public testing::SaveFolderFixture {
 protected:
  PortOperationsTest() {
    // The observer is shared by the whole program and captures this fixture, so the destructor has
    // to remove it before writes_ is gone. It is set before the controller starts, and the files
    // written during set-up are then cleared away.
    AtomicFile::SetWriteObserver(
        [this](const std::string& path) { writes_.push_back(std::filesystem::path(path).filename().string()); });
    controller.Initialize();
    controller.Load();
    controller.CreateStory(0, controller.CreateCaptain(RulesTables::SailorRow(1)));
    writes_.clear();
  }
  ~PortOperationsTest() override { AtomicFile::SetWriteObserver({}); }

  // Looks up the current story on each call. After CreateStory or SelectStory it gives another
  // slot, while references taken earlier still belong to the old one.
  d_Story& story() { return *controller.cur_story(); }
  // The files written since the last call.
  Names Writes() { return std::exchange(writes_, {}); }

  // A recruit through the whole tavern cycle; gives its uid.
  std::int32_t Recruit() {
    // Needs slot 0 to be free and room in the crew. The hour is longer than the 600 seconds of a
    // normal recruitment. The uid is copied before accepting, because after that nobody is waiting
    // in the record.
    controller.StartRecruited(0);
    clock_.Advance(std::chrono::hours(1));
    controller.FinishRecruited();
    const std::int32_t uid = story().data_recruited.uid;
    controller.AcceptRecruited(0);
    return uid;
  }
  // The order matters: a locked ship cannot be made ready, and nobody can board while no ship is
  // ready.
  void ReadyAndBoard(std::int32_t uid) {
    controller.UnlockShip(0);
    controller.ReadyShip(0);
    controller.OnBoardSailor(uid);
  }
  // Sets the voyage records directly instead of going through the controller. Sailors have to be
  // on the ship beforehand, since the voyage's crew is taken from list_ship_crew as it stands. The
  // voyage starts with 50 food, which is also the most it can hold.
  void PutToSea() {
    story().data_sail.is_sailing = true;
    story().data_sail.OnBoard(story().data_captain, story().list_ship_crew);
    story().data_wallet.OnSail(50);
  }

  // Declared before the clock reference and the controller, because clock_ refers to a member of
  // it.
  RulesTables tables;
  SettableClock& clock_ = tables.clock;
  DataController controller;
  const Names story_file{"save_story0"};
  const Names both_files{"save_game", "save_story0"};

 private:
  Names writes_;
};

TEST_F(PortOperationsTest, ANewStoryIsCurrentAndWrittenWithTheSystemRecord) {
  controller.CreateStory(1, controller.CreateCaptain(RulesTables::SailorRow(1)));
  EXPECT_EQ(Writes(), (Names{"save_game", "save_story1"}));
  EXPECT_EQ(controller.data_game().cur_story_index, 1);
  EXPECT_EQ(controller.captain()->name, "Anne");
  EXPECT_EQ(story().data_wallet.gold, RulesTables::kStartMoney);
  ASSERT_EQ(controller.list_ship()->size(), 2u);
  EXPECT_EQ(controller.list_ship()->front().name, "Anne's Sloop");
  EXPECT_EQ(story().data_achievement.list_achievement.size(), 1u);

  // Which story is current is kept in the system record, so selecting one writes that file and
  // leaves the stories alone.
  controller.SelectStory(0);
  EXPECT_EQ(Writes(), Names{"save_game"});
  controller.FirstIntoStory();
  EXPECT_EQ(Writes(), story_file) << "the system record is unchanged, so it is not written";
  EXPECT_EQ(story().total_sail_count, 1);
  EXPECT_FALSE(story().is_first);
}

TEST_F(PortOperationsTest, TextsFollowTheLanguageSetAndLoaded) {
  controller.Set_Language(eLanguage::Korean);
  EXPECT_EQ(controller.CreateCaptain(RulesTables::SailorRow(1)).name, "앤");
  // Puts the shared language back to English, so that Korean can return only from what the first
  // controller saved.
  l_Language::SetCurrentLanguage(eLanguage::English);
  DataController restarted;
  restarted.Initialize();
  restarted.Load();
  EXPECT_EQ(l_Language::CurrentLanguage(), eLanguage::Korean);
}

TEST_F(PortOperationsTest, StorySlotsGrowUpToTheLimit) {
  controller.AddStorySlot();
  EXPECT_EQ(Writes(), Names{"save_game"});
  EXPECT_EQ(controller.list_story().size(), 3u);
  EXPECT_EQ(controller.data_game().open_slot_count, 3);
  // The slots already stand at the limit of three, so this call changes nothing and writes
  // nothing.
  controller.AddStorySlot();
  EXPECT_EQ(Writes(), Names{});
  EXPECT_EQ(controller.list_story().size(), 3u);
}

TEST_F(PortOperationsTest, TheFirstRecruitTakesTheTutorialTimeOnceAndIsCreatedOnce) {
  d_TavernSlot& slot = story().data_tavern.list_slot[0];
  controller.StartRecruited(0);
  EXPECT_EQ(Writes(), story_file);
  EXPECT_EQ(slot.total_time, RulesTables::kFirstSailorTime);
  // A recruitment counts as finished at exactly its total time, not a second later.
  clock_.Advance(std::chrono::seconds(RulesTables::kFirstSailorTime));
  EXPECT_TRUE(slot.GetFinish());

  controller.FinishRecruited();
  const std::string name = story().data_recruited.name;
  // A second press must not draw another sailor: the name stays and sailor_last_id remains 1, so
  // no uid is used up.
  controller.FinishRecruited();
  EXPECT_EQ(Writes(), story_file) << "the second press changes nothing";
  EXPECT_EQ(story().sailor_last_id, 1);
  EXPECT_EQ(story().data_recruited.uid, 0);
  EXPECT_EQ(story().data_recruited.name, name);
  EXPECT_EQ(name, "Tom");

  controller.AcceptRecruited(0);
  EXPECT_EQ(Writes(), story_file);
  ASSERT_EQ(controller.list_sailor()->size(), 1u);
  EXPECT_EQ(story().data_recruited.state, eSailorState::None);
  EXPECT_FALSE(story().data_tavern.first_recruited);
  EXPECT_FALSE(slot.is_starting);
  // Accepting cleared first_recruited and freed the slot, so this start takes its time and price
  // from the table row.
  controller.StartRecruited(0);
  EXPECT_EQ(slot.total_time, 600) << "the row's time from now on";
  EXPECT_EQ(slot.start_cost, 100);
}

TEST_F(PortOperationsTest, DenyingTheFirstRecruitAlsoEndsTheTutorialPrice) {
  controller.StartRecruited(0);
  controller.FinishRecruited();
  controller.DenyRecruited(0);
  EXPECT_TRUE(controller.list_sailor()->empty());
  EXPECT_EQ(story().data_recruited.state, eSailorState::None);
  EXPECT_FALSE(story().data_tavern.first_recruited);
}

TEST_F(PortOperationsTest, ACaptainWhoCanManNoShipRecruitsForWhatHisPurseHolds) {
  const d_TavernSlot& slot = story().data_tavern.list_slot[0];
  EXPECT_EQ(DataCalculator::Calc_RecruitCost(story(), slot), RulesTables::kFirstSailorCost);
  const std::int32_t hand = Recruit();
  controller.UnlockShip(0);
  story().list_ship[0].dic_stat[e_EffectType::Crew] = 2;  // the captain and one hand
  struct Case {
    std::int32_t gold;
    eSailorState hand_state;
    std::int32_t expected;
  };
  // A hand counts towards manning the ship unless he is missing or dead; one in the clinic still
  // counts. The ship needs two, so without him the captain cannot sail and the price of 100 is
  // held to the purse: 30 gold gives 30, none gives 0 and 500 gives 100. While he counts, the
  // price stays 100 even with 30 gold.
  for (const Case& c : std::vector<Case>{{30, eSailorState::Default, 100},
                                         {30, eSailorState::ClinicCure, 100},
                                         {30, eSailorState::Missing, 30},
                                         {0, eSailorState::Death, 0},
                                         {500, eSailorState::Missing, 100}}) {
    story().data_wallet.gold = c.gold;
    controller.GetSailor(hand)->state = c.hand_state;
    EXPECT_EQ(DataCalculator::Calc_RecruitCost(story(), slot), c.expected)
        << c.gold << " gold, hand in state " << static_cast<int>(c.hand_state);
  }
}

TEST_F(PortOperationsTest, AFullCrewOrNobodyWaitingLeavesTheTavernAsItIs) {
  controller.AcceptRecruited(0);
  EXPECT_TRUE(controller.list_sailor()->empty()) << "no empty record joins the crew";
  Recruit();
  Recruit();  // the captain allows 2
  controller.StartRecruited(0);
  // The clock does not move between these two calls and a recruit is still made; a clinic cure, by
  // contrast, refuses to finish early.
  controller.FinishRecruited();
  Writes();
  controller.AcceptRecruited(0);
  EXPECT_EQ(Writes(), Names{});
  EXPECT_EQ(controller.list_sailor()->size(), 2u);
  EXPECT_EQ(story().data_recruited.uid, 2) << "the recruit keeps waiting";
  // The slot stays in use along with the waiting recruit, so he can still be accepted once there
  // is room.
  EXPECT_TRUE(story().data_tavern.list_slot[0].is_starting);
}

TEST_F(PortOperationsTest, FiringTakesTheSailorOffTheShipAndOutOfEverySlot) {
  const std::int32_t boarded = Recruit();
  const std::int32_t patient = Recruit();
  ReadyAndBoard(boarded);
  ASSERT_TRUE(controller.GetSailor(boarded)->is_on_board);
  int ship_changes = 0;
  controller.on_update_ship_handler.Add([&ship_changes] { ++ship_changes; });
  Writes();

  // Firing removes the record that was passed in, so from here on the sailor is looked up by uid
  // and no longer through a reference.
  controller.FireSailor(*controller.GetSailor(boarded));
  EXPECT_EQ(Writes(), story_file);
  EXPECT_EQ(ship_changes, 1);
  EXPECT_EQ(controller.GetSailor(boarded), nullptr);
  EXPECT_TRUE(story().list_ship_crew_id.empty());
  EXPECT_TRUE(story().list_ship_crew.empty());

  controller.GetSailor(patient)->AddItem(RulesTables::ItemOf(RulesTables::kDisease));
  controller.UnlockClinicCure(0);
  controller.RegisterClinicCure(0, patient);
  controller.StartClinicCure(0);
  controller.UnlockMoraleCure(1);
  // -1 is the captain's uid. It has to survive the firing of the patient, which is why an empty
  // slot is marked with kNoSailor and not with -1.
  controller.RegisterMoraleCure(1, -1);
  controller.FireSailor(*controller.GetSailor(patient));
  const d_ClinicSlot& clinic = story().data_clinic.list_slot[0];
  EXPECT_EQ(clinic.sailor_id, d_PortSlot::kNoSailor);
  EXPECT_FALSE(clinic.is_starting);
  EXPECT_EQ(story().data_tavern.list_slot[1].sailor_id, -1) << "another sailor's registration stays";
}

TEST_F(PortOperationsTest, FiringARegisteredSailorLeavesNoSlotNamingHim) {
  const std::int32_t uid = Recruit();
  controller.GetSailor(uid)->cur_morale = 10;
  controller.UnlockMoraleCure(1);
  controller.RegisterMoraleCure(1, uid);
  controller.FireSailor(*controller.GetSailor(uid));
  EXPECT_EQ(story().data_tavern.list_slot[1].sailor_id, d_PortSlot::kNoSailor);
  Writes();
  // With nobody registered there is no cure to start, so the slot stays idle and no file is
  // written.
  controller.StartMoraleCure(1);
  EXPECT_FALSE(story().data_tavern.list_slot[1].is_starting);
  EXPECT_EQ(Writes(), Names{});
}

TEST_F(PortOperationsTest, AMoraleCureTakesTheSailorAshoreAndGivesMoraleBack) {
  const std::int32_t uid = Recruit();
  ReadyAndBoard(uid);
  // Points into the crew list, so it holds only as long as nobody is recruited or fired; this test
  // does neither afterwards.
  d_Sailor& sailor = *controller.GetSailor(uid);
  sailor.cur_morale = 30;
  controller.UnlockMoraleCure(1);
  Writes();
  controller.RegisterMoraleCure(1, uid);
  EXPECT_EQ(Writes(), Names{}) << "registering does not save";
  // Starting is the step that changes the sailor: he leaves the ship, both his flag and the list
  // of ids are updated, and the story is saved.
  controller.StartMoraleCure(1);
  EXPECT_EQ(Writes(), story_file);
  EXPECT_EQ(sailor.state, eSailorState::MoraleCure);
  EXPECT_FALSE(sailor.is_on_board);
  EXPECT_TRUE(story().list_ship_crew_id.empty());
  controller.ClearAllTavern();
  EXPECT_TRUE(story().data_tavern.list_slot[1].is_starting) << "a running cure survives closing the tavern";

  clock_.Advance(std::chrono::seconds(300));
  controller.FinishMoraleCure(1);
  // The cure gives 40 morale, from 30 to 70, and only on finishing; the slot is then free for
  // somebody else.
  EXPECT_EQ(sailor.cur_morale, 70);
  EXPECT_EQ(sailor.state, eSailorState::Default);
  EXPECT_EQ(story().data_tavern.list_slot[1].sailor_id, d_PortSlot::kNoSailor);
}

TEST_F(PortOperationsTest, AClinicCureRemovesTheCurableConditionsOnly) {
  d_Sailor& captain = *controller.captain();
  captain.AddItem(RulesTables::ItemOf(RulesTables::kDisease));
  captain.AddItem(RulesTables::ItemOf(RulesTables::kInjury));
  captain.AddItem(RulesTables::ItemOf(RulesTables::kIncurable));
  controller.UnlockClinicCure(1);
  controller.RegisterClinicCure(1, -1);
  const d_ClinicSlot& slot = story().data_clinic.list_slot[1];
  // Price and time are set on registering, before the cure starts.
  EXPECT_EQ(slot.start_cost, 80);
  EXPECT_EQ(slot.total_time, 150);
  EXPECT_TRUE(slot.is_captain);
  controller.StartClinicCure(1);
  EXPECT_EQ(captain.state, eSailorState::ClinicCure);
  EXPECT_TRUE(captain.is_on_board) << "the captain never leaves the ship";
  controller.AdBoostClinic(1);
  // The cure takes 150 seconds and the advert covers 90 of them, leaving 60. Finishing at once is
  // therefore refused, and after 60 seconds on the clock it goes through.
  EXPECT_EQ(slot.ad_time, 90);
  Writes();
  controller.FinishClinicCure(1);
  EXPECT_EQ(Writes(), Names{}) << "a cure ends when its time is up";
  clock_.Advance(std::chrono::seconds(60));
  controller.FinishClinicCure(1);
  EXPECT_EQ(Writes(), story_file);
  EXPECT_EQ(captain.state, eSailorState::Default);
  EXPECT_TRUE(captain.list_debuff_curable.empty());
  EXPECT_EQ(captain.list_debuff_incurable.size(), 1u);
  EXPECT_EQ(slot.sailor_id, d_PortSlot::kNoSailor);
}

TEST_F(PortOperationsTest, TheReadyShipChangesOnlyInPortAndSendsTheCrewAshore) {
  const std::int32_t uid = Recruit();
  ReadyAndBoard(uid);
  Writes();
  controller.ReadyShip(0);
  EXPECT_EQ(Writes(), Names{}) << "the ship already ready";

  PutToSea();
  // At sea the request is dropped whole: the selected ship, the crew aboard and the files all stay
  // as they were.
  controller.ReadyShip(1);
  EXPECT_EQ(Writes(), Names{});
  EXPECT_EQ(story().select_ship_index, 0);
  EXPECT_TRUE(controller.GetSailor(uid)->is_on_board);

  story().data_sail.is_sailing = false;
  controller.ReadyShip(1);
  EXPECT_EQ(Writes(), Names{}) << "a locked ship cannot be made ready";
  story().list_ship[1].Unlock();
  // Changing ships empties the crew list and clears the sailor's flag together, so nobody stays
  // marked aboard a ship he does not sail on.
  controller.ReadyShip(1);
  EXPECT_EQ(Writes(), story_file);
  EXPECT_EQ(story().select_ship_index, 1);
  EXPECT_FALSE(controller.GetSailor(uid)->is_on_board);
  EXPECT_TRUE(story().list_ship_crew.empty());
}

TEST_F(PortOperationsTest, ShipyardOperationsEachSave) {
  controller.UnlockShip(0);
  controller.UpgradeShip(0);
  controller.ChangeShipName(0, "Gull");
  EXPECT_EQ(Writes(), (Names{"save_story0", "save_story0", "save_story0"}));
  const d_Ship& ship = (*controller.list_ship())[0];
  EXPECT_FALSE(ship.is_lock);
  EXPECT_EQ(ship.lv, 2);
  // The whole difference is the upgrade's 500, so unlocking a ship through the controller takes no
  // gold.
  EXPECT_EQ(story().data_wallet.gold, RulesTables::kStartMoney - 500) << "the upgrade takes its price";
  EXPECT_EQ(ship.name, "Gull");
  controller.AdBoostShip(0);
  EXPECT_EQ(Writes(), Names{}) << "no repair runs for an advert to shorten";
  EXPECT_EQ(ship.repair_boost, 0);
}

TEST_F(PortOperationsTest, ItemsMoveBetweenCaptainAndSailorWithTheirLoyalty) {
  const std::int32_t uid = Recruit();
  d_Sailor& captain = *controller.captain();
  d_Sailor& sailor = *controller.GetSailor(uid);
  captain.AddItem(RulesTables::ItemOf(RulesTables::kCompass));
  Writes();
  EXPECT_EQ(controller.GiftItem(RulesTables::kCompass, uid), eExpState::Default);
  EXPECT_EQ(Writes(), story_file);
  EXPECT_TRUE(sailor.Have_ItemBuff(RulesTables::kCompass));
  EXPECT_FALSE(captain.Have_ItemBuff(RulesTables::kCompass));
  EXPECT_EQ(sailor.exp, 30);

  // Default also comes back for a gift that did not happen; the unchanged experience and the
  // missing write show the difference.
  EXPECT_EQ(controller.GiftItem(RulesTables::kCompass, uid), eExpState::Default);
  EXPECT_EQ(Writes(), Names{}) << "the captain has no second compass";
  EXPECT_EQ(sailor.exp, 30);

  // Taking the compass back also takes the 30 experience it brought, so giving and retrieving an
  // item leaves no gain behind.
  controller.RetrieveItem(RulesTables::kCompass, uid);
  EXPECT_TRUE(captain.Have_ItemBuff(RulesTables::kCompass));
  EXPECT_FALSE(sailor.Have_ItemBuff(RulesTables::kCompass));
  EXPECT_EQ(sailor.exp, 0);
}

TEST_F(PortOperationsTest, AGiftAtSeaRecomputesTheCrewBuffs) {
  const std::int32_t uid = Recruit();
  ReadyAndBoard(uid);
  PutToSea();
  controller.captain()->AddItem(RulesTables::ItemOf(RulesTables::kCompass));
  controller.GiftItem(RulesTables::kCompass, uid);
  // The compass is with the sailor by now, yet the captain's buffs show Combat 3: a gift at sea
  // works out the buffs again for the crew that sails together.
  EXPECT_EQ(controller.captain()->dic_buff[e_EffectType::Combat], 3);
}

TEST_F(PortOperationsTest, SellingPaysTheItemsPriceEvenWhenItIsNothing) {
  d_Sailor& captain = *controller.captain();
  captain.AddItem(RulesTables::ItemOf(RulesTables::kPebble));
  captain.AddItem(RulesTables::ItemOf(RulesTables::kCompass));
  std::vector<std::int32_t> golds;
  controller.on_update_wallet_handler.Add([&golds](const d_Wallet& wallet) { golds.push_back(wallet.gold); });
  // A price of 0 is still a sale: the pebble goes, the wallet handler runs with the gold
  // unchanged, and the story is saved because the item list differs.
  controller.SellItem(RulesTables::kPebble);
  EXPECT_FALSE(captain.Have_ItemBuff(RulesTables::kPebble));
  EXPECT_EQ(story().data_wallet.gold, RulesTables::kStartMoney);
  controller.SellItem(RulesTables::kCompass);
  EXPECT_EQ(story().data_wallet.gold, RulesTables::kStartMoney + 60) << "loyalty 30 at ExpBonusPer 50";
  EXPECT_EQ(story().data_achievement.achi_gold, 60);
  EXPECT_EQ(Writes(), (Names{"save_story0", "save_story0"}));
  EXPECT_EQ(golds, (std::vector<std::int32_t>{RulesTables::kStartMoney, RulesTables::kStartMoney + 60}));
  controller.SellItem(RulesTables::kCompass);
  EXPECT_EQ(Writes(), Names{}) << "nothing left to sell";
}

TEST_F(PortOperationsTest, PaymentsNotifyRunTheirStepAndSaveAfterIt) {
  EXPECT_TRUE(controller.Is_Enough(ePayment_Type::Gold, RulesTables::kStartMoney));
  EXPECT_FALSE(controller.Is_Enough(ePayment_Type::Gold, RulesTables::kStartMoney + 1));
  int notified = 0;
  controller.on_update_wallet_handler.Add([&notified](const d_Wallet&) { ++notified; });
  Names written_before_step;
  // The gold is taken first, then the step runs, then the payment saves. The step's own save
  // already contains the lower gold, so the final save finds nothing new and one file name is
  // recorded instead of two. Saving before the step would show up in written_before_step.
  controller.OnPayment(ePayment_Type::Gold, 300, [&] {
    written_before_step = Writes();
    controller.ChangeShipName(0, "Gull");
  });
  EXPECT_EQ(written_before_step, Names{});
  EXPECT_EQ(Writes(), story_file) << "the payment's own save finds the story as its step saved it";
  EXPECT_EQ(story().data_wallet.gold, RulesTables::kStartMoney - 300);
  EXPECT_EQ(story().list_ship[0].name, "Gull");
  EXPECT_EQ(notified, 1);

  controller.OnGain(ePayment_Type::Gold, 100);
  EXPECT_EQ(Writes(), Names{}) << "a gain is saved by its caller";
  EXPECT_EQ(notified, 2);
  // A reached achievement is reported once and saved at that moment, which also stores the gain
  // above; asking again gives an empty list.
  EXPECT_EQ(controller.ResultAchievement(), std::vector<std::int32_t>{0});
  EXPECT_EQ(Writes(), story_file);
  EXPECT_TRUE(controller.ResultAchievement().empty());
}

TEST_F(PortOperationsTest, PetGiftsGoToTheVoyageAtSeaAndToThePortAshore) {
  int event_changes = 0;
  controller.on_update_event_state.Add([&event_changes] { ++event_changes; });
  d_Pet& pet = story().list_pet[0];
  d_Wallet& wallet = story().data_wallet;

  controller.CreatePetEvent();
  EXPECT_EQ(pet.event_type, ePetEvent::Gold) << "ashore the gift is always gold";
  controller.RewardPetEvent();
  EXPECT_EQ(wallet.gold, RulesTables::kStartMoney + 30);
  pet.event_type = ePetEvent::Food;
  controller.RewardPetEvent();
  // The wallet's room for food is 0 in port, so the gift is lost and not kept for the next voyage.
  EXPECT_EQ(wallet.food, 0) << "no room for food in port";
  EXPECT_EQ(event_changes, 2);
  EXPECT_EQ(Writes(), (Names{"save_story0", "save_story0"})) << "the food that found no room changed nothing";

  const std::int32_t uid = Recruit();
  ReadyAndBoard(uid);
  PutToSea();
  d_Sailor& sailor = *controller.GetSailor(uid);
  sailor.cur_morale = 10;
  // Read after recruiting, which costs gold; the check below should see the effect of the gift
  // alone.
  const std::int32_t port_gold = wallet.gold;
  pet.event_type = ePetEvent::Gold;
  controller.RewardPetEvent();
  EXPECT_EQ(wallet.gold_sail, 30);
  EXPECT_EQ(wallet.gold, port_gold) << "the port money stays";
  pet.event_type = ePetEvent::Food;
  controller.RewardPetEvent();
  EXPECT_EQ(wallet.food, 50) << "already full";
  pet.event_type = ePetEvent::Morale;
  controller.RewardPetEvent();
  EXPECT_EQ(sailor.cur_morale, 30);
  d_Ship& ship = *story().Cur_Ship();
  ship.durability = 20;
  pet.event_type = ePetEvent::Ship;
  controller.RewardPetEvent();
  // The ship gift repairs 4 points here, from 20 to 24, and does not refill the hull.
  EXPECT_EQ(ship.durability, 24);
  for (int draw = 0; draw < 20; ++draw) controller.CreatePetEvent();
  EXPECT_NE(pet.event_type, ePetEvent::Food) << "this pet never draws food";
}

TEST_F(PortOperationsTest, AMoraleGiftCollectedAshoreReachesNobody) {
  const std::int32_t uid = Recruit();
  ReadyAndBoard(uid);
  PutToSea();
  story().data_sail.Clear();
  story().data_sail.is_sailing = false;
  Recruit();  // the crew list grows; the old voyage list must not be walked
  story().list_pet[0].event_type = ePetEvent::Morale;
  // Looked up by uid again instead of through a reference, because the second Recruit may have
  // moved the sailors in memory. The same move would leave old voyage pointers dangling.
  const std::int32_t morale = controller.GetSailor(uid)->cur_morale;
  controller.RewardPetEvent();
  EXPECT_EQ(controller.GetSailor(uid)->cur_morale, morale);
}

TEST_F(PortOperationsTest, TutorialStepsFollowTheDevice) {
  struct Case {
    bool device_finished;
    eTutorial current;
    eTutorial completed;
    eTutorial next;
  };
  // After Tuto1_1 the next step depends on the device: a new one goes on to Tuto3_1, while one
  // that has finished the tutorial before goes to Tuto2_1. In the fifth row Tuto4_1 is reported
  // while the story stands at Tuto4_2, so a late report moves nothing. End leads nowhere further.
  const Case cases[] = {
      {false, eTutorial::Tuto1_1, eTutorial::Tuto1_1, eTutorial::Tuto3_1},
      {true, eTutorial::Tuto1_1, eTutorial::Tuto1_1, eTutorial::Tuto2_1},
      {true, eTutorial::Tuto2_1, eTutorial::Tuto2_1, eTutorial::Tuto3_1},
      {false, eTutorial::Tuto3_5, eTutorial::Tuto3_5, eTutorial::Tuto4_1},
      {false, eTutorial::Tuto4_2, eTutorial::Tuto4_1, eTutorial::Tuto4_2},
      {false, eTutorial::End, eTutorial::End, eTutorial::End},
  };
  int notified = 0;
  controller.on_updata_tutorial_handler.Add([&notified] { ++notified; });
  for (const Case& c : cases) {
    controller.data_game().tutorial_finished = c.device_finished;
    story().tutorial_state = c.current;
    Writes();
    notified = 0;
    controller.NextTutorial(c.completed);
    EXPECT_EQ(story().tutorial_state, c.next) << static_cast<int>(c.current);
    // The step set by the loop differs from the one last saved, so there is something to write
    // even when NextTutorial does not move it. The loop also changes the system record, yet only
    // the story file appears.
    EXPECT_EQ(Writes(), story_file) << "saved even when the step stays";
    EXPECT_EQ(notified, 1);
  }
}

TEST_F(PortOperationsTest, SkippingOrTheLastStepFinishesTheTutorialOnTheDevice) {
  controller.StartTutorial();
  EXPECT_EQ(story().tutorial_state, eTutorial::Tuto1_1);
  controller.SkipTutorial();
  EXPECT_EQ(Writes(), (Names{"save_story0", "save_story0"}));
  // Completing Tuto2_2 after a skip ends the tutorial. The story and the device both record it, so
  // both files are written.
  controller.NextTutorial(eTutorial::Tuto2_2);
  EXPECT_EQ(Writes(), both_files);
  EXPECT_EQ(story().tutorial_state, eTutorial::End);
  EXPECT_TRUE(story().tutorial_finished);
  EXPECT_TRUE(controller.data_game().tutorial_finished);

  // A new story on the same device has its own tutorial state but shares the system record, where
  // the tutorial is already finished.
  controller.CreateStory(1, controller.CreateCaptain(RulesTables::SailorRow(1)));
  story().tutorial_state = eTutorial::Tuto8_4;
  Writes();
  controller.NextTutorial(eTutorial::Tuto8_4);
  EXPECT_EQ(story().tutorial_state, eTutorial::End);
  EXPECT_EQ(Writes(), (Names{"save_story1"})) << "the device knew the tutorial finished already";
}

TEST_F(PortOperationsTest, BoardingFollowsTheShipsCrewLimit) {
  const std::int32_t a = Recruit();
  const std::int32_t b = Recruit();
  int ship_changes = 0;
  controller.on_update_ship_handler.Add([&ship_changes] { ++ship_changes; });
  // Without a ready ship the call is dropped, so a is listed only once below, from the second
  // attempt.
  controller.OnBoardSailor(a);
  EXPECT_EQ(ship_changes, 0) << "no ship is ready";
  controller.UnlockShip(0);
  controller.ReadyShip(0);
  controller.OnBoardSailor(a);
  controller.OnBoardSailor(b);
  EXPECT_EQ(story().list_ship_crew_id, (std::vector<std::int32_t>{a, b}));
  controller.LeaveShipSailor(a);
  EXPECT_EQ(story().list_ship_crew_id, std::vector<std::int32_t>{b});
  EXPECT_EQ(ship_changes, 4);
  // 150 experience carries the sailor from level 1 to 2, and the result tells the caller so.
  EXPECT_EQ(controller.AddExpSailor(150, b), eExpState::LevelUp);
  EXPECT_EQ(controller.GetSailor(b)->lv, 2);
}

}  // namespace
}  // namespace tidebook
