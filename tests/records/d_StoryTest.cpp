/*
 * Exercises a story between voyages: its starting state, boarding, crew and pet changes, cure
 * candidates, unlocking, and the stored layout. The fixture creates the story as a new slot would,
 * and the tests change it through its methods or by setting fields. Much of the checking concerns
 * references that must follow their target: ship crew pointers when the crew list moves, and the
 * selected pet index when a pet is removed. The last tests cover key order, older texts without
 * newer keys, and loading after the tables have grown.
 */
#include "records/d_Story.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "StoryTables.h"
#include "records/RecordJson.h"
#include "support/ShippedHeader.h"
#include "tables/l_Chapter.h"
#include "tables/l_ItemBuff.h"
#include "tables/l_Ship.h"

namespace tidebook {
namespace {

using Ids = std::vector<std::int32_t>;

// The tables are declared before the story, so the rows it refers to outlive it.
class d_StoryTest : public ::testing::Test {
 protected:
  // What creating a story in a slot does.
  d_StoryTest() {
    story_.Initialize();
    // Has to precede the two calls below: ships are named after the captain, and achievements
    // record the captain's class.
    story_.data_captain = testing::StoryTables::Sailor(-1, "Ahab");
    story_.CreateShipList();
    story_.CreateAchievement();
  }

  // Three recruits in the crew and the Sloop (Crew 3) made ready.
  void CrewAndReadySloop() {
    // Uids 0 to 2 match the positions in list_crew, and the tests rely on this when they write
    // list_crew[2] for sailor 2.
    for (std::int32_t uid = 0; uid < 3; ++uid) story_.AddCrew(testing::StoryTables::Sailor(uid, "Sailor"));
    // Selects the ship by index without unlocking it. Boarding looks for a selected ship, not an
    // unlocked one.
    story_.select_ship_index = 0;
  }

  static Ids UidsOf(const std::vector<d_Sailor*>& sailors) {
    Ids uids;
    for (const d_Sailor* sailor : sailors) uids.push_back(sailor->uid);
    return uids;
  }

  testing::StoryTables tables_;
  d_Story story_;
};

TEST_F(d_StoryTest, ANewStoryHasOneEquippedPetNoReadyShipAndTheStartMoney) {
  ASSERT_EQ(story_.list_pet.size(), 1u);
  EXPECT_EQ(story_.select_pet_index, 0);
  ASSERT_NE(story_.Cur_Pet(), nullptr);
  EXPECT_EQ(story_.Cur_Pet()->id, 1);
  // -1 stands for no ship selected, and Cur_Ship then gives null.
  EXPECT_EQ(story_.select_ship_index, -1);
  EXPECT_EQ(story_.Cur_Ship(), nullptr);
  ASSERT_EQ(story_.list_ship.size(), 2u);
  for (const d_Ship& ship : story_.list_ship) EXPECT_TRUE(ship.is_lock) << ship.name;
  EXPECT_EQ(story_.list_ship[0].Type(), e_ShipType::Sloop);
  EXPECT_EQ(story_.list_ship[1].Type(), e_ShipType::Brigantine);
  EXPECT_EQ(story_.data_wallet.gold, testing::StoryTables::kStartMoney);
  EXPECT_EQ(story_.data_wallet.food, 0);
  ASSERT_EQ(story_.list_chapter.size(), 2u);
  EXPECT_EQ(story_.list_chapter[1].id, 2);
  EXPECT_NE(story_.list_chapter[1].l_table, nullptr);
  EXPECT_TRUE(story_.data_tavern.first_recruited);
  EXPECT_EQ(story_.data_tavern.list_slot.size(), 2u);
  EXPECT_EQ(story_.data_clinic.list_slot.size(), 1u);
  EXPECT_EQ(story_.data_recruited.state, eSailorState::None);
  EXPECT_EQ(story_.data_achievement.captain_type, e_ClassType::Buccaneer);
  EXPECT_EQ(story_.data_achievement.list_achievement.size(), 2u);
  EXPECT_TRUE(story_.is_first);
  EXPECT_EQ(story_.total_sail_count, 0);
  EXPECT_TRUE(story_.list_crew.empty());
}

// The captain takes one of the three places, which leaves two for recruits.
TEST_F(d_StoryTest, TheSloopOfCrewThreeIsFullWithTwoAboard) {
  CrewAndReadySloop();
  EXPECT_FALSE(story_.Is_FullShip());
  EXPECT_TRUE(story_.InsertOnBoardSailor(2));
  EXPECT_FALSE(story_.Is_FullShip());
  EXPECT_TRUE(story_.InsertOnBoardSailor(0));
  EXPECT_TRUE(story_.Is_FullShip());
  // A refused sailor leaves the ids, the pointers and the is_on_board flag as they were.
  EXPECT_FALSE(story_.InsertOnBoardSailor(1));
  EXPECT_EQ(story_.list_ship_crew_id, (Ids{2, 0}));
  EXPECT_EQ(UidsOf(story_.list_ship_crew), (Ids{2, 0}));
  EXPECT_TRUE(story_.list_crew[2].is_on_board);
  EXPECT_FALSE(story_.list_crew[1].is_on_board);

  story_.RemoveOnBoardSailor(2);
  EXPECT_FALSE(story_.list_crew[2].is_on_board);
  EXPECT_EQ(story_.list_ship_crew_id, Ids{0});
  EXPECT_TRUE(story_.InsertOnBoardSailor(1));
  // A newcomer goes to the end, so the freed first place is not filled: {2, 0} becomes {0}, then
  // {0, 1}.
  EXPECT_EQ(UidsOf(story_.list_ship_crew), (Ids{0, 1}));
}

TEST_F(d_StoryTest, NoReadyShipTakesNobody) {
  CrewAndReadySloop();
  story_.select_ship_index = -1;
  // Without a selected ship the answer is full, so a caller that checks Is_FullShip first offers
  // nobody a place.
  EXPECT_TRUE(story_.Is_FullShip());
  EXPECT_FALSE(story_.InsertOnBoardSailor(0));
  // With the ship selected again, the refusal below can only come from the unknown id.
  story_.select_ship_index = 0;
  EXPECT_FALSE(story_.InsertOnBoardSailor(42)) << "nobody of the crew has that id";
  EXPECT_TRUE(story_.list_ship_crew.empty());
}

TEST_F(d_StoryTest, TheShipCrewFollowsItsSailorsWhenTheCrewListChanges) {
  CrewAndReadySloop();
  ASSERT_TRUE(story_.InsertOnBoardSailor(2));
  ASSERT_TRUE(story_.InsertOnBoardSailor(1));
  // Adding 17 more sailors can make the vector move its elements to new storage. The ship crew
  // holds pointers into it, so they must be set again after each change.
  for (std::int32_t uid = 3; uid < 20; ++uid) story_.AddCrew(testing::StoryTables::Sailor(uid, "Later"));
  EXPECT_EQ(UidsOf(story_.list_ship_crew), (Ids{2, 1}));
  // Removing sailor 0 shifts the later ones down a position, which would leave the old pointers on
  // the wrong sailors.
  EXPECT_TRUE(story_.RemoveCrew(0));
  EXPECT_EQ(UidsOf(story_.list_ship_crew), (Ids{2, 1}));
  // Sailor 2 is aboard, so leaving the crew must also take him out of the ship crew's ids and
  // pointers.
  EXPECT_TRUE(story_.RemoveCrew(2));
  EXPECT_EQ(story_.list_ship_crew_id, Ids{1});
  EXPECT_EQ(UidsOf(story_.list_ship_crew), Ids{1});
  EXPECT_FALSE(story_.RemoveCrew(2));
}

// Is_FullCrew just reports the limit. AddCrew does not enforce it, as other tests add three or
// more sailors under the same captain.
TEST_F(d_StoryTest, TheCrewIsFullAtTheCaptainsMaxCrew) {
  story_.AddCrew(testing::StoryTables::Sailor(0, "One"));
  EXPECT_FALSE(story_.Is_FullCrew());
  story_.AddCrew(testing::StoryTables::Sailor(1, "Two"));
  EXPECT_TRUE(story_.Is_FullCrew());
}

TEST_F(d_StoryTest, CureCandidatesPutAQualifyingCaptainFirst) {
  CrewAndReadySloop();
  // Full morale is the final stat value. One point below it qualifies for the cure; exactly at it
  // does not.
  const std::int32_t full = story_.data_captain.GetFinalStat(e_EffectType::Morale);
  story_.data_captain.cur_morale = full - 1;
  story_.list_crew[0].cur_morale = full;
  story_.list_crew[1].state = eSailorState::ClinicCure;
  story_.list_crew[2].cur_morale = 0;
  // Sailor 0 is at full morale and sailor 1 is already being treated, which leaves the captain
  // (-1) and sailor 2.
  EXPECT_EQ(UidsOf(story_.Get_MoraleCureSailor()), (Ids{-1, 2}));
  story_.data_captain.state = eSailorState::MoraleCure;
  EXPECT_EQ(UidsOf(story_.Get_MoraleCureSailor()), Ids{2});

  d_Item disease;
  disease.Initialize(*l_ItemBuff::First([](const l_ItemBuff& row) { return row.Id() == 10; }));
  story_.list_crew[0].AddItem(disease);
  story_.list_crew[1].AddItem(disease);
  // Ends the captain's morale cure, so that it plays no part in the clinic list.
  story_.data_captain.state = eSailorState::Default;
  story_.data_captain.AddItem(disease);
  EXPECT_EQ(UidsOf(story_.Get_ClinicCureSailor()), (Ids{-1, 0})) << "sailor 1 is in the clinic already";
}

TEST_F(d_StoryTest, RemovingAPetKeepsTheSameOneEquipped) {
  EXPECT_TRUE(story_.AddPet(2));
  EXPECT_TRUE(story_.AddPet(3));
  EXPECT_FALSE(story_.AddPet(2)) << "owned already";
  EXPECT_FALSE(story_.AddPet(99)) << "not in the pet table";
  // Index 2 is pet 3. Removing pets 1 and 2 from in front of it must lower the index to 1 and then
  // 0; removing pet 3 itself leaves -1.
  story_.select_pet_index = 2;
  EXPECT_TRUE(story_.RemovePet(1));
  EXPECT_EQ(story_.Cur_Pet()->id, 3);
  EXPECT_TRUE(story_.RemovePet(2));
  EXPECT_EQ(story_.Cur_Pet()->id, 3);
  EXPECT_TRUE(story_.RemovePet(3));
  EXPECT_EQ(story_.select_pet_index, -1);
  EXPECT_EQ(story_.Cur_Pet(), nullptr);
  EXPECT_FALSE(story_.RemovePet(3));
}

TEST_F(d_StoryTest, AKnownNodeIsListedOnceButCountedAgain) {
  story_.InsertAccrueNode(7);
  story_.InsertAccrueNode(8);
  story_.InsertAccrueNode(7);
  // The list keeps the first occurrence and its order, while the achievement counter goes up on
  // each visit, so node 7 counts 2.
  EXPECT_EQ(story_.list_acc_event_node, (Ids{7, 8}));
  EXPECT_EQ(story_.data_achievement.dic_achi_node.at(7), 2);
  EXPECT_EQ(story_.data_achievement.Result_Achievement(), Ids{0});
}

// The result tells whether something changed: false for a type that is already unlocked as well as
// for one the story has no ship of.
TEST_F(d_StoryTest, AShipTypeUnlocksOnce) {
  EXPECT_TRUE(story_.UnlockShip(e_ShipType::Brigantine));
  EXPECT_FALSE(story_.list_ship[1].is_lock);
  EXPECT_TRUE(story_.list_ship[0].is_lock);
  EXPECT_FALSE(story_.UnlockShip(e_ShipType::Brigantine));
  EXPECT_FALSE(story_.UnlockShip(e_ShipType::Galleon)) << "no ship of that type";
}

// Works as an order check because the parsed object keeps its keys in text order; a sorting one
// would hide the order written.
std::vector<std::string> KeysOf(const std::string& text) {
  const RecordJson::Json object = RecordJson::Parse(text);
  std::vector<std::string> keys;
  for (const auto& item : object.items()) keys.push_back(item.key());
  return keys;
}

// The key order is part of the save format, so moving a field's declaration changes the text and
// fails here.
TEST_F(d_StoryTest, StoredKeysFollowTheDeclarationOrder) {
  using Keys = std::vector<std::string>;
  story_.SaveSetting();
  EXPECT_EQ(KeysOf(RecordJson::ToText(story_)),
            (Keys{"tutorial_finished", "is_first", "total_sail_count", "sailor_last_id", "select_ship_index",
                  "select_pet_index", "select_chapter_id", "tutorial_state", "data_sail", "data_wallet", "data_tavern",
                  "data_clinic", "data_captain", "data_recruited", "data_achievement", "list_crew", "list_ship",
                  "list_pet", "list_chapter", "list_ship_crew_id", "list_acc_event_node", "voyage_end_seen",
                  "list_log"}));
  EXPECT_EQ(KeysOf(RecordJson::ToText(story_.data_wallet)),
            (Keys{"gold", "gold_sail", "gold_remain", "food", "max_food"}));
  EXPECT_EQ(KeysOf(RecordJson::ToText(story_.data_achievement)),
            (Keys{"achi_gold", "list_goal", "json_dic_achi_dis", "json_dic_achi_node", "json_dic_achi_item",
                  "json_dic_achi_cargo", "captain_type"}));
  EXPECT_EQ(RecordJson::ToText(story_.list_pet[0]), R"({"id":1,"event_type":0})");
  EXPECT_EQ(RecordJson::ToText(story_.list_chapter[0]), R"({"id":1,"acc_nmile":0})");
}

TEST_F(d_StoryTest, ASaveWrittenBeforeTheVoyageEndMarkerHasReadItsSummary) {
  // Set to a value other than the expected one, so the result cannot come from the story that was
  // written.
  story_.voyage_end_seen = eVoyageEndSeen::Nothing;
  story_.SaveSetting();
  RecordJson::Json old = RecordJson::Parse(RecordJson::ToText(story_));
  old.erase("voyage_end_seen");
  old.erase("list_log");
  d_Story loaded;
  RecordJson::FromText(RecordJson::Dump(old), loaded);
  EXPECT_EQ(loaded.voyage_end_seen, eVoyageEndSeen::FreePort) << "nothing pops up that the game did not show then";
  EXPECT_TRUE(loaded.list_log.empty());
}

TEST_F(d_StoryTest, LoadingAppendsChaptersAndShipsNewToTheTables) {
  story_.list_chapter[0].acc_nmile = 40;
  story_.SaveSetting();
  // The text is taken under the old tables. The reload below brings in chapter 5 and the Galleon,
  // which the saved story has never seen.
  const std::string text = RecordJson::ToText(story_);
  l_Chapter::LoadFromCSV(testing::FixtureTable("l_Chapter",
      {"1,0,0,c,1,1,3,2,1,2",
       "2,0,0,c,2,2,3,2,3,0",
       "5,0,0,c,3,3,3,2,3,0"}));
  l_Ship::LoadFromCSV(testing::FixtureTable("l_Ship",
      {"1,Sloop,1,0,60,40,30,1,3,100,2,0,0,30",
       "2,Sloop,2,500,90,15,25,1,1,50,1,0,0,45",
       "3,Brigantine,1,0,60,80,20,2,6,200,4,0,0,30",
       "9,Galleon,1,0,60,90,10,3,8,300,6,0,0,30"}));

  d_Story read;
  RecordJson::FromText(text, read);
  read.LoadSetting();
  ASSERT_EQ(read.list_chapter.size(), 3u);
  EXPECT_EQ(read.list_chapter[0].acc_nmile, 40);
  EXPECT_EQ(read.list_chapter[2].id, 5);
  // Four rows give three ships, because the second row is a further level of the Sloop. There is
  // one ship for each type.
  ASSERT_EQ(read.list_ship.size(), 3u);
  EXPECT_EQ(read.list_ship[2].Type(), e_ShipType::Galleon);
  // An added ship starts locked and carries the saved captain's name, as in a new story.
  EXPECT_TRUE(read.list_ship[2].is_lock);
  EXPECT_NE(read.list_ship[2].name.find("Ahab"), std::string::npos) << read.list_ship[2].name;
}

}  // namespace
}  // namespace tidebook
