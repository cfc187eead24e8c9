/*
 * Builds a story in the middle of a voyage, writes it to text, reads it back and checks that
 * nothing is lost or left over. VoyageStory fills slot 0 of the data center, a helper may then
 * push the current event into a dice check, a duel or a search, and Reloaded carries the text into
 * slot 1. The comparison has two halves: the texts cover the stored fields, while table
 * references, dictionaries and sailor pointers are compared in memory, since loading has to
 * rebuild them. Further tests cover the exact text, reading over an already filled story, a story
 * in port and a crew id that matches nobody.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "StoryTables.h"
#include "records/DataCenter.h"
#include "records/RecordJson.h"
#include "records/d_Story.h"
#include "services/utility/GameUtility.h"
#include "tables/l_Chapter.h"
#include "tables/l_DuelSkills.h"
#include "tables/l_Enemy.h"
#include "tables/l_EventPool.h"
#include "tables/l_ItemBuff.h"

namespace tidebook {
namespace {

using Ids = std::vector<std::int32_t>;

// The id must exist in the item table, because the lookup result is dereferenced at once.
d_Item ItemOf(std::int32_t id) {
  d_Item item;
  item.Initialize(*l_ItemBuff::First([id](const l_ItemBuff& row) { return row.Id() == id; }));
  return item;
}

const l_EventPool& PoolRow(std::int32_t id) {
  return *l_EventPool::First([id](const l_EventPool& row) { return row.ID() == id; });
}

// Turns sailor pointers into ids in the same order, so one comparison checks both who is listed
// and in what sequence.
Ids UidsOf(const std::vector<d_Sailor*>& sailors) {
  Ids uids;
  for (const d_Sailor* sailor : sailors) uids.push_back(sailor->uid);
  return uids;
}

// The steps the voyage operations take to bring the current event to the middle of a check:
// the choice, the sailor, the snapshot and the check's own state.
void ChooseAndSnapshot(d_Story& story, std::int32_t choice, std::int32_t sailor) {
  // Both indices are positions: choice in the event's list_choice, sailor in the voyage's
  // list_sailor, where 0 is the captain. The sailor argument is therefore not a uid.
  d_Event& event = story.data_sail.cur_event;
  event.select_choice_index = choice;
  event.select_sailor_index = sailor;
  // The snapshot is taken from the sailors and the ship before the stat change is added to it, so
  // the capture holds both a starting state and a difference to be saved.
  event.data_capture.Initialize(story.data_sail.list_sailor, *story.Cur_Ship());
  event.data_capture.Add_SailorStat(sailor, e_EffectType::Luck, 2);
  event.Add_DefaultLog(d_Log::Create_Choice(*event.list_choice[static_cast<std::size_t>(choice)], -1));
}

// A dice check decided but delayed to the next day, with the next event parked behind it.
void DelayedDice(d_Story& story) {
  // Must come first: select_sailor() and Cur_Choice() below depend on the two indices it sets.
  // Sailor 1 is the first recruit aboard, uid 2 in VoyageStory.
  ChooseAndSnapshot(story, 0, 1);
  d_Event& event = story.data_sail.cur_event;
  event.data_dice.emplace().Initialize(*story.Cur_Ship(), *story.data_sail.select_sailor(), *event.Cur_Choice());
  event.is_success = true;
  event.is_delay = true;
  event.state = eEventState::Delay;
  d_Event parked;
  parked.Initialize(PoolRow(2));
  // The current event is waiting in Delay, so the added one goes to next_event instead of taking
  // its place.
  story.data_sail.AddEvent(parked);
}

// The captain two turns into a duel, the enemy bleeding.
void DuelUnderWay(d_Story& story) {
  ChooseAndSnapshot(story, 1, 0);
  d_Event& event = story.data_sail.cur_event;
  d_Battle& battle = event.data_battle.emplace();
  // The captain can be passed directly because sailor index 0 was chosen above.
  battle.Initialize(story.data_captain, l_Enemy::Rows().front(), false);
  // These values are set by hand after Initialize, so a load that merely started the duel afresh
  // would show up as a difference. The negative point checks that the sign is kept too.
  battle.cur_turn = 2;
  battle.cur_point = -3;
  battle.player_tp = 2;
  battle.list_player_bleed = {2, 1};
  battle.player_behavior = eBattleBehavior::Attack;
  battle.enemy_next_behavior = eBattleBehavior::Defence;
  battle.battle_state = eBattleState::Waiting;
  event.state = eEventState::Ongoing;
}

// A search with two cards turned.
void SearchUnderWay(d_Story& story) {
  // Choice 2 leads to the search, and sailor index 2 is the second recruit aboard, uid 0.
  ChooseAndSnapshot(story, 2, 2);
  d_Event& event = story.data_sail.cur_event;
  d_Search& search = event.data_search.emplace();
  search.Initialize(*story.Cur_Ship(), *story.data_sail.select_sailor(), *event.Cur_Choice());
  search.remain_count = 5;
  search.list_open = {1, 4};
  event.state = eEventState::Ongoing;
}

// Holds a data center with two story slots: slot 0 is the story being saved and slot 1 receives
// what is read back.
class d_StorySaveTest : public ::testing::Test {
 protected:
  d_StorySaveTest() {
    GameUtility::SetSeed(11);
    center_.list_story.resize(2);
  }

  // A story on the third day of its first voyage: the captain and two of three recruits on the
  // Sloop, cargo in the hold, a recruit timer running in port, event 1 at its choices.
  d_Story& VoyageStory() {
    // Puts a new story in the slot, so a reference from an earlier call is dead after this line.
    // Tests that call VoyageStory twice must not use the first story again.
    center_.list_story[0] = std::make_unique<d_Story>();
    d_Story& story = *center_.list_story[0];
    story.Initialize();
    // The captain is set before the ships and achievements are created, since ships are named
    // after the captain and the achievement record holds the captain's type.
    story.data_captain = testing::StoryTables::Sailor(-1, "Ahab");
    story.data_captain.AddItem(ItemOf(13));
    story.CreateShipList();
    story.CreateAchievement();
    for (std::int32_t uid = 0; uid < 3; ++uid) story.AddCrew(testing::StoryTables::Sailor(uid, "Sailor"));
    story.sailor_last_id = 3;
    story.list_crew[2].AddItem(ItemOf(10));
    story.is_first = false;
    story.total_sail_count = 1;
    story.select_chapter_id = 1;
    story.tutorial_state = eTutorial::Tuto5_2;
    story.UnlockShip(e_ShipType::Sloop);
    // A ship has to be selected before anyone can board; with none selected InsertOnBoardSailor
    // refuses.
    story.select_ship_index = 0;
    // Boarding 2 before 0 makes the boarding order differ from the crew order, so a load that
    // rebuilt the ship crew in crew order would be caught. Sailor 1 stays ashore.
    story.InsertOnBoardSailor(2);
    story.InsertOnBoardSailor(0);
    story.data_tavern.StartRecruited(0);
    story.AddPet(2);

    d_Ship& ship = *story.Cur_Ship();
    ship.OnSail(100);
    ship.AddCargo(11);
    ship.AddDurability(-7);
    // Comes before the gain and the payment because it resets the voyage money and sets the food.
    // Afterwards the wallet holds 45 voyage gold and 26 of 30 food.
    story.data_wallet.OnSail(30);
    story.data_wallet.OnGain(ePayment_Type::Gold_Sail, 45);
    story.data_wallet.OnPayment(ePayment_Type::Food, 4);

    d_Sail& sail = story.data_sail;
    sail.OnSail(story.total_sail_count, l_Chapter::Rows().front());
    // Fills the voyage's list_sailor with pointers, the captain first and then the ship crew, so
    // boarding must already be complete.
    sail.OnBoard(story.data_captain, story.list_ship_crew);
    sail.Set_Distance(40);
    sail.sail_days = 3;
    sail.data_weather.OnNextDay(2);
    sail.list_daily_log.push_back(d_Log::Create_Morale(1, 3, 2));
    // The conditions are worked out from the story, the voyage and the ship, so this waits until
    // the crew, cargo and day are in place.
    for (d_EventPool& pool : sail.list_event_pool) pool.Setup_Condition(story, sail, ship);
    d_Event finished;
    finished.Initialize(PoolRow(2));
    // Being at its end, this event gives way when the next one is added, and event 1 becomes the
    // current event instead of being parked.
    finished.state = eEventState::End;
    sail.AddEvent(finished);
    d_Event current;
    current.Initialize(PoolRow(1));
    current.state = eEventState::LogSecond;
    current.Add_DefaultLog(d_Log::Create_Text(3));
    sail.AddEvent(current);

    story.InsertAccrueNode(100);
    story.data_achievement.Action_Gold(45);
    story.list_chapter[0].acc_nmile = 120;
    return story;
  }

  // The story of slot 0 written and read back into slot 1, as saving and loading do.
  d_Story& Reloaded() {
    // Loading into slot 1 again changes what the returned reference shows, so finish with one
    // result before calling this a second time.
    center_.SetData_Story(center_.GetData_Story(0), 1);
    return *center_.list_story[1];
  }

  static void ExpectSameSailor(const d_Sailor& a, const d_Sailor& b) {
    SCOPED_TRACE("sailor " + std::to_string(a.uid));
    // The text shows just the stored fields. The members compared below are checked in memory,
    // because the text alone would not reveal one that loading failed to rebuild.
    EXPECT_EQ(RecordJson::ToText(a), RecordJson::ToText(b));
    EXPECT_EQ(a.dic_base_stat, b.dic_base_stat);
    EXPECT_EQ(a.dic_stat, b.dic_stat);
    EXPECT_EQ(a.dic_buff, b.dic_buff);
    EXPECT_EQ(a.dic_buff_revolt, b.dic_buff_revolt);
    EXPECT_EQ(a.list_item, b.list_item);
    EXPECT_EQ(a.list_condition, b.list_condition);
    EXPECT_EQ(a.list_debuff_curable, b.list_debuff_curable);
    EXPECT_EQ(a.l_asset, b.l_asset);
    EXPECT_EQ(a.l_cur_table, b.l_cur_table);
    EXPECT_EQ(a.l_next_table, b.l_next_table);
    EXPECT_EQ(a.l_active_skill, b.l_active_skill);
  }

  // Every stored field (the texts), every rebuilt table reference, dictionary and list.
  static void ExpectSameStory(d_Story& a, d_Story& b) {
    // Brings the nested dictionary texts up to date before the stories are written out. This
    // changes the records, which is why both parameters are non-const.
    a.SaveSetting();
    b.SaveSetting();
    EXPECT_EQ(RecordJson::ToText(a), RecordJson::ToText(b));

    ExpectSameSailor(a.data_captain, b.data_captain);
    ExpectSameSailor(a.data_recruited, b.data_recruited);
    // The sizes must match before the loop indexes both lists. A failed ASSERT leaves this helper
    // only; the calling test carries on.
    ASSERT_EQ(a.list_crew.size(), b.list_crew.size());
    for (std::size_t i = 0; i < a.list_crew.size(); ++i) ExpectSameSailor(a.list_crew[i], b.list_crew[i]);
    EXPECT_EQ(a.list_ship, b.list_ship);
    EXPECT_EQ(a.data_tavern, b.data_tavern);
    EXPECT_EQ(a.data_clinic, b.data_clinic);
    ASSERT_EQ(a.list_pet.size(), b.list_pet.size());
    for (std::size_t i = 0; i < a.list_pet.size(); ++i) EXPECT_EQ(a.list_pet[i].l_table, b.list_pet[i].l_table);
    ASSERT_EQ(a.list_chapter.size(), b.list_chapter.size());
    for (std::size_t i = 0; i < a.list_chapter.size(); ++i) {
      // These are pointers into the shared tables, so equality means the very same row and not
      // merely equal contents.
      EXPECT_EQ(a.list_chapter[i].l_table, b.list_chapter[i].l_table);
    }
    EXPECT_EQ(a.data_achievement.dic_achi_node, b.data_achievement.dic_achi_node);
    EXPECT_EQ(a.data_achievement.list_achievement, b.data_achievement.list_achievement);

    const d_Sail& sail = b.data_sail;
    EXPECT_EQ(sail.l_table, a.data_sail.l_table);
    EXPECT_TRUE(sail.cur_event == a.data_sail.cur_event);
    EXPECT_TRUE(sail.pre_event == a.data_sail.pre_event);
    EXPECT_TRUE(sail.next_event == a.data_sail.next_event);
    EXPECT_TRUE(sail.data_weather == a.data_sail.data_weather);
    EXPECT_EQ(sail.list_event_pool, a.data_sail.list_event_pool);
    EXPECT_EQ(sail.list_daily_log, a.data_sail.list_daily_log);
  }

  // The crew on board is made of the reloaded story's own sailors, captain first.
  static void ExpectCrewOnBoard(d_Story& story, const Ids& boarded) {
    EXPECT_EQ(story.list_ship_crew_id, boarded);
    ASSERT_EQ(UidsOf(story.list_ship_crew), boarded);
    for (const d_Sailor* sailor : story.list_ship_crew) {
      // The address has to lie inside this story's list_crew. Equal uids would not be enough, as a
      // pointer to a copy or to the saved story's sailor has the same uid.
      EXPECT_TRUE(sailor >= story.list_crew.data() && sailor < story.list_crew.data() + story.list_crew.size());
      EXPECT_TRUE(sailor->is_on_board);
    }
    ASSERT_EQ(story.data_sail.list_sailor.size(), boarded.size() + 1);
    EXPECT_EQ(story.data_sail.list_sailor.front(), &story.data_captain);
    for (std::size_t i = 0; i < boarded.size(); ++i) {
      EXPECT_EQ(story.data_sail.list_sailor[i + 1], story.list_ship_crew[i]);
    }
  }

  // Declared before the data center, so the tables are destroyed after the stories that point into
  // their rows.
  testing::StoryTables tables_;
  DataCenter center_;
};

TEST_F(d_StorySaveTest, AVoyageMidEventReloadsFieldByField) {
  struct Case {
    const char* what;
    std::function<void(d_Story&)> drive;
    eEventView view;
  };
  const Case cases[] = {
      {"at the choices", [](d_Story&) {}, eEventView::Log},
      {"a delayed dice check", DelayedDice, eEventView::Dice},
      {"a duel under way", DuelUnderWay, eEventView::Battle},
      {"a search under way", SearchUnderWay, eEventView::Search},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    d_Story& saved = VoyageStory();
    c.drive(saved);
    d_Story& read = Reloaded();
    ASSERT_TRUE(read.Is_Sailing());
    ExpectSameStory(saved, read);
    ExpectCrewOnBoard(read, Ids{2, 0});
    EXPECT_EQ(read.data_sail.cur_event.Get_EventView(), c.view);
    const std::int32_t chosen = saved.data_sail.cur_event.select_sailor_index;
    // The index must lead to the reloaded story's own sailor. In the first case no sailor has been
    // chosen, the index is negative and the result is null.
    EXPECT_EQ(read.data_sail.select_sailor(),
              chosen < 0 ? nullptr : read.data_sail.list_sailor[static_cast<std::size_t>(chosen)]);
  }
}

// A save written yesterday reads and writes back byte for byte: the writer gives the JSON
// library's own text, nested dictionary texts included.
TEST_F(d_StorySaveTest, AStoryTextIsTheJsonLibrarysOwnAndWritesBackUnchanged) {
  for (const auto& drive : {DelayedDice, DuelUnderWay, SearchUnderWay}) {
    d_Story& saved = VoyageStory();
    drive(saved);
    // Non-ASCII letters, quotes, a tab and a backslash put the writer's escaping to the test.
    saved.data_captain.name = "선장 \"Ahab\"\t\\";
    const std::string text = center_.GetData_Story(0).value();
    EXPECT_NE(text.find(R"(\"keys\":[)"), std::string::npos) << "the dictionaries travel as nested text";
    // Parsing and dumping gives the library's own form of the text, so equality shows the writer
    // chose the same key order, spacing and escapes.
    EXPECT_EQ(RecordJson::Dump(RecordJson::Parse(text)), text);
    center_.SetData_Story(text, 1);
    EXPECT_EQ(center_.GetData_Story(1), text);
  }
}

// Reading over a story read from another text (as the simulator's save check does) gives what a
// fresh read gives: no element, entry or field of the earlier story shows through.
TEST_F(d_StorySaveTest, AStoryReadOverAnotherComesOutAsReadFresh) {
  DuelUnderWay(VoyageStory());
  auto kept = std::make_unique<d_Story>();
  DataCenter::ReadStory(center_.GetData_Story(0).value(), "the duel", kept);

  d_Story& in_port = VoyageStory();
  in_port.data_sail.Clear();
  // The port story is made smaller and different on purpose: no voyage, one sailor fewer, one buff
  // dictionary emptied and another given an entry. Sailor 2 moves up to position 1, so
  // list_crew[1] below is sailor 2.
  ASSERT_TRUE(in_port.RemoveCrew(1));
  in_port.list_crew[0].dic_buff.clear();
  in_port.list_crew[1].dic_buff[e_EffectType::Luck] = 4;
  const std::string text = center_.GetData_Story(0).value();
  DataCenter::ReadStory(text, "the port", kept);
  ExpectSameStory(in_port, *kept);
  EXPECT_EQ(UidsOf(kept->list_ship_crew), (Ids{2, 0}));
  EXPECT_TRUE(kept->data_sail.list_sailor.empty());

  // Another layout: a key missing from the text comes back at its default, not the kept story's.
  const std::string key = "\"total_sail_count\":1,";
  std::string without = text;
  ASSERT_NE(without.find(key), std::string::npos);
  // The key string includes its trailing comma, so the text is still valid JSON once it is cut
  // out.
  without.erase(without.find(key), key.size());
  DataCenter::ReadStory(without, "the hand-edited", kept);
  // The story read before had 1 here, so 0 can only be the default.
  EXPECT_EQ(kept->total_sail_count, 0);
}

TEST_F(d_StorySaveTest, TheCheckInProgressComesBackWithItsTableRows) {
  DuelUnderWay(VoyageStory());
  const d_Battle& duel = Reloaded().data_sail.cur_event.data_battle.value();
  // A pointer cannot be stored in the text, so loading has to find the enemy and skill rows again.
  ASSERT_NE(duel.t_enemy, nullptr);
  EXPECT_EQ(duel.t_enemy->ID(), 1);
  ASSERT_NE(duel.t_active_skill, nullptr) << "the captain's skill";
  EXPECT_EQ(duel.t_active_skill->Id(), 5);
  ASSERT_NE(duel.t_enemy_skill, nullptr);
  EXPECT_EQ(duel.t_enemy_skill->Id(), 6);
  EXPECT_EQ(duel.list_player_bleed, (std::vector<std::int32_t>{2, 1}));

  DelayedDice(VoyageStory());
  // This second reload replaces the duel story in slot 1, so duel must not be used from here on.
  const d_Sail& sail = Reloaded().data_sail;
  ASSERT_TRUE(sail.next_event.has_value());
  EXPECT_EQ(sail.next_event->tid, 2);
  EXPECT_EQ(sail.cur_event.list_choice.size(), 3u);
  EXPECT_TRUE(sail.cur_event.data_dice.has_value());
}

TEST_F(d_StorySaveTest, AStoryInPortKeepsItsShipCrewButBoardsNoVoyage) {
  d_Story& saved = VoyageStory();
  saved.data_sail.Clear();
  d_Story& read = Reloaded();
  EXPECT_FALSE(read.Is_Sailing());
  ExpectSameStory(saved, read);
  // The ship crew belongs to the story and survives the end of the voyage, while the voyage's own
  // list_sailor stays empty.
  EXPECT_EQ(UidsOf(read.list_ship_crew), (Ids{2, 0}));
  EXPECT_TRUE(read.data_sail.list_sailor.empty());
}

TEST_F(d_StorySaveTest, AShipCrewIdOfNobodyIsDroppedOnLoad) {
  d_Story& saved = VoyageStory();
  // No sailor has uid 77. The load must skip that id and keep the others in their order.
  saved.list_ship_crew_id = {2, 77, 0};
  d_Story& read = Reloaded();
  ExpectCrewOnBoard(read, Ids{2, 0});
}

}  // namespace
}  // namespace tidebook
