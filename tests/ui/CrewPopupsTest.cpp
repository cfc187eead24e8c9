/*
 * Drives the crew, shipyard, voyage-end, achievement, guide and dialogue popups in a running game
 * and checks what they show. A test usually prepares a port or a voyage, changes the story's
 * records directly or through InGameManager, opens a popup with Open, fills it with one of its
 * Initialize calls and then reads its widgets and lists. Popups and tests work on the same
 * records, so values needed for a comparison are copied before the click that changes them. Frames
 * are stepped by hand wherever a popup needs time to appear, close or make way for the next.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/anim/AnimationClip.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ScrollList.h"
#include "records/d_Achievement.h"
#include "tables/l_Achievement.h"
#include "tables/l_Dialogue.h"
#include "tables/l_Guide.h"
#include "tables/l_GuideContents.h"
#include "tables/l_ItemBuff.h"
#include "tables/l_Language.h"
#include "tables/l_Sailor.h"
#include "tables/l_Ship.h"
#include "tables/l_SystemVariable.h"
#include "ui/items/Item_Shipyard.h"
#include "ui/popups/Popup_Achievement.h"
#include "ui/popups/Popup_Dialogue.h"
#include "ui/popups/Popup_FinishSail.h"
#include "ui/popups/Popup_Gift.h"
#include "ui/popups/Popup_Guide.h"
#include "ui/popups/Popup_Level.h"
#include "ui/popups/Popup_Message.h"
#include "ui/popups/Popup_Pet.h"
#include "ui/popups/Popup_PetEvent.h"
#include "ui/popups/Popup_SailorInfo.h"
#include "ui/popups/Popup_Shipyard.h"
#include "ui/popups/Popup_Tutorial.h"
#include "VoyageFixture.h"

namespace tidebook::testing {
namespace {

class CrewPopups : public VoyageFixture {
 protected:
  // A screenshot once the popup has faded in.
  void Look(const std::string& name) {
    // Twelve frames are a fifth of a second at sixty frames a second.
    Frames(12);
    Shot(name);
  }
};

// Throws when the popup does not open, which ends the test with the popup's name. A fatal gtest
// assertion cannot be used here because the function returns a value.
template <typename T>
T& Open(UIManager& ui, eUI_Popup name) {
  T* popup = ui.Show_Popup<T>(name);
  if (!popup) throw std::runtime_error("popup " + PopupName(name) + " did not open");
  return *popup;
}

// Counts an achievement's measure up to its goal.
void Reach(d_Achievement& achievements, const l_Achievement& row) {
  // The amount is fixed before the loop. Gold and distance take it in one call and return, while
  // the other measures grow by one a call. A goal of 10 with 4 reached needs one Action_Gold(6)
  // but six calls of Action_Node. A goal already met makes no call.
  const std::int32_t missing = row.AchievementGoal() - achievements.GetAchievement_Value(row);
  for (std::int32_t i = 0; i < missing; ++i) {
    switch (row.AchievementType()) {
      case e_AchievementType::Gold: achievements.Action_Gold(missing); return;
      case e_AchievementType::SailDistance: achievements.Action_SailingDistance(row.AchievementValue(), missing); return;
      case e_AchievementType::NodeID: achievements.Action_Node(row.AchievementValue()); break;
      case e_AchievementType::ItemBuffID: achievements.Action_Item(row.AchievementValue()); break;
      case e_AchievementType::CargoID: achievements.Action_Cargo(row.AchievementValue()); break;
    }
  }
}

TEST_F(CrewPopups, ALevelRiseSumsEveryClimbedRowAndALossSubtractsTheRowsAbove) {
  PreparePort();
  d_Sailor& sailor = story().list_crew[0];
  const std::int32_t start = sailor.lv;
  const l_Sailor* next = l_Sailor::GetNext(sailor.l_cur_table);
  ASSERT_TRUE(next && l_Sailor::GetNext(next)) << "the class needs two more levels";
  // A row's NeedExp is the price of reaching that row, so the sum of the next two rows buys
  // exactly two levels in one award.
  ASSERT_NE(InGameManager::I()->AddExpSailor(next->NeedExp() + l_Sailor::GetNext(next)->NeedExp(), sailor.uid),
            eExpState::Default);
  ASSERT_EQ(sailor.earn_lv, 2);
  // The award has moved l_cur_table to the new row. That row and the one before it are the two
  // climbed: a rise from level 3 to 5 sums rows 4 and 5.
  const l_Sailor& top = *sailor.l_cur_table;
  const l_Sailor& below = *l_Sailor::GetPrevious(&top);

  Popup_Level& rise = Open<Popup_Level>(ui(), eUI_Popup::Popup_Level);
  rise.Initialize_Sailor(sailor);
  EXPECT_EQ(rise.dic_stat[e_EffectType::Strength], top.Strength() + below.Strength());
  EXPECT_EQ(rise.dic_stat[e_EffectType::Combat], top.Combat() + below.Combat());
  Look("level_sailor");
  EXPECT_EQ(rise.text_pre_level->text(), std::to_string(start));
  EXPECT_EQ(rise.text_next_level->text(), std::to_string(start + 2));
  EXPECT_TRUE(rise.obj_sailor_title->activeSelf());
  EXPECT_FALSE(rise.obj_captain_title->activeSelf());
  ASSERT_FALSE(rise.list_stat.empty());
  // The test for values above zero also shows that a stat which did not change gets no line.
  for (const Popup_Level::StatMessage& row : rise.list_stat) {
    EXPECT_GT(row.value, 0) << row.name;
    EXPECT_TRUE(row.is_increased) << row.name;
  }

  // A loss is described by the lowered level together with a negative earn_lv. With the level now
  // at 4 and earn_lv at -1, the popup reads 5 before and 4 after.
  sailor.AddLevel(-1);
  sailor.earn_lv = -1;
  // The row given up is the one just above the current row, so it can be looked up only after the
  // level has dropped.
  const l_Sailor& lost = *l_Sailor::GetNext(sailor.l_cur_table);
  Popup_Level& fall = Open<Popup_Level>(ui(), eUI_Popup::Popup_Level);
  fall.Initialize_Sailor(sailor);
  EXPECT_EQ(fall.text_pre_level->text(), std::to_string(sailor.lv + 1));
  EXPECT_EQ(fall.text_next_level->text(), std::to_string(sailor.lv));
  for (const Popup_Level::StatMessage& row : fall.list_stat) {
    EXPECT_LT(row.value, 0) << row.name;
    EXPECT_FALSE(row.is_increased) << row.name;
  }
  // The sum in dic_stat stays positive for a loss. The minus sign appears in the lines of
  // list_stat.
  EXPECT_EQ(fall.dic_stat[e_EffectType::Strength], lost.Strength());
}

TEST_F(CrewPopups, TheCaptainsLevelListsTheCrewLimitAndAShipUpgradeItsRow) {
  PreparePort();
  d_Sailor& captain = story().data_captain;
  const l_Sailor* next = l_Sailor::GetNext(captain.l_cur_table);
  ASSERT_NE(next, nullptr);
  // The pointer to the next row was taken before this award, so it now names the row just gained,
  // and the popup's crew limit is compared with it.
  InGameManager::I()->AddExpSailor(next->NeedExp(), captain.uid);
  Popup_Level& popup = Open<Popup_Level>(ui(), eUI_Popup::Popup_Level);
  popup.Initialize_Sailor(captain);
  EXPECT_TRUE(popup.obj_captain_title->activeSelf());
  EXPECT_EQ(popup.dic_stat[e_EffectType::MaxCrew], next->MaxCrew());
  EXPECT_EQ(popup.text_list_name->text(), l_Language::GetLanguage(e_Language::Captain_Level_Inc));

  d_Ship& ship = story().list_ship.front();
  // The upgrade happens before the popup is filled, so the level before it is lv - 1 and the stats
  // come from the ship's current row.
  ship.Upgrade();
  Popup_Level& upgrade = Open<Popup_Level>(ui(), eUI_Popup::Popup_Level);
  upgrade.Initialize_Ship(ship);
  EXPECT_TRUE(upgrade.obj_ship_title->activeSelf());
  EXPECT_EQ(upgrade.text_pre_level->text(), std::to_string(ship.lv - 1));
  EXPECT_EQ(upgrade.dic_stat[e_EffectType::Speed], ship.l_cur_table->Speed());
}

TEST_F(CrewPopups, TheVoyageEndShowsOneLevelPopupAtATime) {
  StartVoyage();
  InGameManager::I()->GiveUpSail();
  InGameManager::I()->EndSail();
  std::vector<d_Sailor*>& crew = voyage().list_sailor;
  ASSERT_GE(crew.size(), 3u);
  // Clearing the whole crew leaves two known changes, a rise and then a fall. The sailor at index
  // 0 has none and must be passed over, so the first popup is the rise.
  for (d_Sailor* sailor : crew) sailor->earn_lv = 0;
  crew[1]->earn_lv = 1;
  crew[2]->earn_lv = -1;
  Popup_FinishSail& finish = Open<Popup_FinishSail>(ui(), eUI_Popup::Popup_FinishSail);
  finish.Initialize();
  finish.OnClick_Right();
  ASSERT_TRUE(RunUntil([] { return Popup_Base::ActivePopup<Popup_Level>(); }, 120));
  Popup_Level* first = Popup_Base::GetActivePopup<Popup_Level>();
  EXPECT_TRUE(first->is_increased);
  Frames(10);
  EXPECT_EQ(Popup_Base::GetActivePopup<Popup_Level>(), first) << "the next waits for this one to close";
  EXPECT_FALSE(finish.obj_ok_button->activeSelf());
  first->OnClose();
  // The next popup is not expected at once after the close, so up to ten frames are stepped until
  // a different one is active.
  ASSERT_TRUE(RunUntil([first] {
    Popup_Level* shown = Popup_Base::GetActivePopup<Popup_Level>();
    return shown && shown != first;
  }, 10));
  Popup_Level* second = Popup_Base::GetActivePopup<Popup_Level>();
  EXPECT_FALSE(second->is_increased);
  second->OnClose();
  // The OK button comes back once no level change is left to show.
  EXPECT_TRUE(RunUntil([&finish] { return finish.obj_ok_button->activeSelf(); }, 10));
}

TEST_F(CrewPopups, AShipUpgradeShowsItsLevelPopup) {
  PreparePort();
  // Enough gold that the price does not stand in the way of the upgrade.
  story().data_wallet.gold = 1000000;
  Popup_Shipyard& shipyard = Open<Popup_Shipyard>(ui(), eUI_Popup::Popup_Shipyard);
  shipyard.Initialize();
  // The list gets two frames before its first cell is asked for, and the test stops if there is
  // none.
  Frames(2);
  GameObject* cell = shipyard.scroll->CellForIndex(0);
  ASSERT_NE(cell, nullptr);
  const std::int32_t level = story().list_ship[0].lv;
  cell->GetComponent<Item_Shipyard>()->OnClick_Upgrade();
  ASSERT_EQ(story().list_ship[0].lv, level + 1);
  Popup_Level* popup = Popup_Base::GetActivePopup<Popup_Level>();
  ASSERT_NE(popup, nullptr);
  EXPECT_TRUE(popup->obj_ship_title->activeSelf());
  EXPECT_EQ(popup->text_next_level->text(), std::to_string(level + 1));
}

TEST_F(CrewPopups, TheLastAchievementsShowTheListFirstAndOkThenOpensTheEnding) {
  PreparePort();
  d_Achievement& achievements = story().data_achievement;
  ASSERT_GE(achievements.list_achievement.size(), 3u);
  // Starts at index 2 so that two achievements stay open and the ending is not yet due.
  for (std::size_t i = 2; i < achievements.list_achievement.size(); ++i) Reach(achievements, *achievements.list_achievement[i]);
  // This showing uses up what has been completed so far. The later check therefore lists just 0
  // and 1 as new, not the ones reached here.
  InGameManager::I()->OpenAchievement(false);
  ASSERT_EQ(Popup_Base::Count(), 1);
  Popup_Achievement& first = *Popup_Base::GetActivePopup<Popup_Achievement>();
  EXPECT_TRUE(first.obj_achievment->activeSelf());
  first.OnClose();
  Frames(1);

  Reach(achievements, *achievements.list_achievement[0]);
  Reach(achievements, *achievements.list_achievement[1]);
  InGameManager::I()->OpenAchievement(true);
  Popup_Achievement* last = Popup_Base::GetActivePopup<Popup_Achievement>();
  ASSERT_NE(last, nullptr);
  // Both remaining goals are new and progress is full, yet the list is what appears. The ending
  // waits for its OK.
  EXPECT_EQ(last->list_now_complete, (std::vector<std::int32_t>{0, 1}));
  EXPECT_FLOAT_EQ(last->all_progress, 1.0f);
  EXPECT_TRUE(last->obj_achievment->activeSelf());
  EXPECT_EQ(last->text_goal->text(), "100%");
  Look("achievement_list");
  last->OnClick_Ok();
  // One frame lets the list go and the ending take its place, leaving a single popup to count.
  Frames(1);
  ASSERT_EQ(Popup_Base::Count(), 1);
  Popup_Achievement& ending = *Popup_Base::GetActivePopup<Popup_Achievement>();
  EXPECT_TRUE(ending.obj_ending->activeSelf());
  EXPECT_FALSE(ending.obj_achievment->activeSelf());
  EXPECT_FALSE(ending.ending_comment->text().empty());
  Look("achievement_ending");

  InGameManager::I()->OpenAchievement(true);
  EXPECT_EQ(Popup_Base::Count(), 1) << "a sudden check with nothing new opens nothing";
}

TEST_F(CrewPopups, TheGuideListsItsTopicsAndJumpsToAPage) {
  PreparePort();
  Popup_Guide& guide = Open<Popup_Guide>(ui(), eUI_Popup::Popup_Guide);
  guide.Initialize();
  EXPECT_TRUE(guide.obj_List->activeSelf());
  EXPECT_FALSE(guide.obj_Information->activeSelf());
  EXPECT_EQ(guide.scroll_list->totalCount(), 9);
  Look("guide_topics");

  // The expected pages are gathered in table order and compared as pointers, so the popup has to
  // list the same rows in the same order.
  std::vector<const l_GuideContents*> skill_pages;
  for (const l_GuideContents& row : l_GuideContents::Rows()) {
    if (row.GuideCategory() == e_GuideCategory::CombatSkill) skill_pages.push_back(&row);
  }
  ASSERT_GE(skill_pages.size(), 3u);
  // The jump takes the row's id, not its position. The id of the third page must lead to index 2.
  guide.Initialize_Goto(e_GuideCategory::CombatSkill, skill_pages[2]->Id());
  EXPECT_TRUE(guide.obj_Information->activeSelf());
  EXPECT_EQ(guide.CurGuide()->GuideCategory(), e_GuideCategory::CombatSkill);
  EXPECT_EQ(guide.list_guide_desc, skill_pages);
  EXPECT_EQ(guide.direct_index, 2);
  Look("guide_pages");

  guide.OnClick_Back();
  EXPECT_TRUE(guide.obj_List->activeSelf());
  // Choosing a topic by hand starts at its first page, even after a jump deep into another topic.
  guide.OnClick_Guide(e_GuideCategory::Stat);
  EXPECT_EQ(guide.direct_index, 0);
  EXPECT_EQ(guide.CurGuide()->GuideCategory(), e_GuideCategory::Stat);
  std::size_t pages = 0;
  for (const l_Guide& topic : l_Guide::Rows()) {
    // Each comparison adds 1 or 0. A page whose category has no topic adds nothing, so the total
    // also notices pages that no topic leads to.
    for (const l_GuideContents& row : l_GuideContents::Rows()) pages += row.GuideCategory() == topic.GuideCategory();
  }
  EXPECT_EQ(pages, 110u);
}

TEST_F(CrewPopups, TheSheetOffersWhatTheModeAllows) {
  PreparePort();
  DataController& game = *GameManager::I()->DataController();
  // The captain gets an item first because the gift button depends on having something to give,
  // not just on being at sea.
  const l_ItemBuff* item = l_ItemBuff::First([](const l_ItemBuff& row) { return row.BuffType() == e_BuffType::Item; });
  ASSERT_NE(item, nullptr);
  game.data_captain()->AddItem(DataController::CreateItem(*item));
  struct Case {
    const char* name;
    bool captain;
    bool at_sea;
    bool fire, ok, gift;
  };
  // The four cases cover both people in both modes. Firing is for a sailor in port, OK is for the
  // sea, and a gift needs a sailor at sea because the captain is the giver.
  for (const Case& c : {Case{"sailor in port", false, false, true, false, false},
                        Case{"captain in port", true, false, false, false, false},
                        Case{"sailor at sea", false, true, false, true, true},
                        Case{"captain at sea", true, true, false, true, false}}) {
    SCOPED_TRACE(c.name);
    // Only the flag changes and no voyage is started, since the flag is enough to switch the
    // sheet's mode. It is set back to false after the loop.
    story().data_sail.is_sailing = c.at_sea;
    Popup_SailorInfo& sheet = Open<Popup_SailorInfo>(ui(), eUI_Popup::Popup_SailorInfo);
    sheet.Initialize(c.captain ? &story().data_captain : &story().list_crew[0]);
    EXPECT_EQ(sheet.obj_title1->activeSelf(), c.captain);
    EXPECT_EQ(sheet.obj_fire_button->activeSelf(), c.fire);
    EXPECT_EQ(sheet.obj_Ok_btn->activeSelf(), c.ok);
    EXPECT_EQ(sheet.obj_Gift_btn->activeSelf(), c.gift);
    EXPECT_FALSE(sheet.obj_Accept_btn->activeSelf());
    EXPECT_FALSE(sheet.obj_Sailor_bonus->activeSelf());
    for (const Popup_SailorInfo::StatMessage& row : sheet.list_stat) EXPECT_NE(row.value, 0) << row.name;
    sheet.OnClose();
  }
  story().data_sail.is_sailing = false;
  // This captain belongs to the test and not to the story. The sheet gets a pointer to it, so it
  // is kept in a variable that outlives the sheet.
  d_Sailor chosen = InGameManager::I()->CreateCaptain(l_Sailor::Rows().front());
  Popup_SailorInfo& captain_choice = Open<Popup_SailorInfo>(ui(), eUI_Popup::Popup_SailorInfo);
  captain_choice.Initialize_Story(&chosen);
  EXPECT_TRUE(captain_choice.obj_Ok_btn->activeSelf()) << "a captain being chosen";
  EXPECT_FALSE(captain_choice.obj_fire_button->activeSelf());
  EXPECT_EQ(captain_choice.captain_data, nullptr);
  captain_choice.OnClose();
  Frames(1);
  Popup_SailorInfo& sheet = Open<Popup_SailorInfo>(ui(), eUI_Popup::Popup_SailorInfo);
  sheet.Initialize(&story().list_crew[0]);
  Look("sailor_sheet");
  // Tab 2 holds the items. Its panel and its lit button have to switch together, and those of the
  // general tab go dark.
  sheet.OnClick_Tab(2);
  EXPECT_TRUE(sheet.obj_item->activeSelf());
  EXPECT_FALSE(sheet.obj_general->activeSelf());
  EXPECT_TRUE(sheet.obj_item_on_btn->activeSelf());
  EXPECT_FALSE(sheet.obj_general_on_btn->activeSelf());
}

TEST_F(CrewPopups, AGiftGoesFromTheCaptainAndTheSheetShowsItAtOnce) {
  PreparePort();
  // The gift button needs a voyage, so a real one on the first chapter is started before the sheet
  // is opened.
  InGameManager::I()->StartSail(*l_Chapter::First([](const l_Chapter& row) { return row.ID() == 1; }));
  const l_ItemBuff* item = l_ItemBuff::First([](const l_ItemBuff& row) { return row.BuffType() == e_BuffType::Item; });
  ASSERT_NE(item, nullptr);
  story().data_captain.AddItem(DataController::CreateItem(*item));
  d_Sailor& sailor = story().list_crew[0];
  Popup_SailorInfo& sheet = Open<Popup_SailorInfo>(ui(), eUI_Popup::Popup_SailorInfo);
  sheet.Initialize(&sailor);
  ASSERT_TRUE(sheet.obj_Gift_btn->activeSelf());
  sheet.OnClick_Gift();
  Popup_Gift* gift = Popup_Base::GetActivePopup<Popup_Gift>();
  ASSERT_NE(gift, nullptr);
  EXPECT_EQ(gift->sailor, &sailor);
  EXPECT_EQ(gift->scroll->totalCount(), 1);
  // Counted before the gift, because the sailor's own list grows when the item moves.
  const std::size_t items = sailor.list_item.size();
  InGameManager::I()->GiftItem(item->Id(), sailor.uid);
  // The item has already moved in the records, and this call carries the change to the screens.
  // The sheet underneath is checked before any frame is stepped, so it has to be rebuilt within
  // the call.
  gift->Refresh_Gift(item->Id());
  EXPECT_EQ(sheet.scroll_item->totalCount(), static_cast<int>(items + 1)) << "the sheet was rebuilt";
  EXPECT_FALSE(sheet.obj_Gift_btn->activeSelf()) << "the captain has nothing left to give";
  // The gift popup itself needs a frame before it is gone.
  Frames(1);
  EXPECT_FALSE(Popup_Base::ActivePopup<Popup_Gift>());
}

TEST_F(CrewPopups, ABonusIsPaidOnlyWithEnoughGoldAndLevelsShowTheirPopup) {
  PreparePort();
  d_Sailor& sailor = story().list_crew[0];
  const auto cost = l_SystemVariable::GetData<std::int32_t>(e_SystemVariable::ExpBonusUnit);
  // One coin short is the nearest failing case: the sheet still offers the bonus, but in the
  // warning colour, and a click changes neither gold nor experience.
  story().data_wallet.gold = cost - 1;
  Popup_SailorInfo& poor = Open<Popup_SailorInfo>(ui(), eUI_Popup::Popup_SailorInfo);
  poor.Initialize_Card(&sailor, nullptr);
  ASSERT_TRUE(poor.obj_Sailor_bonus->activeSelf());
  EXPECT_FALSE(poor.is_enough);
  EXPECT_EQ(poor.text_bounus_sailor->style().color, ui().Warnning_Color());
  const std::int32_t exp_before = sailor.exp;
  poor.OnClick_Bonus();
  EXPECT_EQ(story().data_wallet.gold, cost - 1);
  EXPECT_EQ(sailor.exp, exp_before);
  poor.OnClose();

  // Exactly the price must be enough, and paying it leaves zero.
  story().data_wallet.gold = cost;
  // One point below the next level, so any bonus lifts the sailor. A large one may lift more than
  // one level, which is why the level is compared with greater-than.
  sailor.exp = sailor.GetNeedExp() - 1;
  Popup_SailorInfo& sheet = Open<Popup_SailorInfo>(ui(), eUI_Popup::Popup_SailorInfo);
  sheet.Initialize_Card(&sailor, nullptr);
  ASSERT_TRUE(sheet.is_enough);
  const std::int32_t level = sailor.lv;
  sheet.OnClick_Bonus();
  EXPECT_EQ(story().data_wallet.gold, 0);
  EXPECT_GT(sailor.lv, level);
  Popup_Level* popup = Popup_Base::GetActivePopup<Popup_Level>();
  ASSERT_NE(popup, nullptr) << "a level gained shows the level popup";
  EXPECT_EQ(popup->text_next_level->text(), std::to_string(sailor.lv));
  // The gold is now spent, so a rebuilt sheet shows the price in the warning colour. An unchanged
  // one would still have the colour of an affordable price.
  EXPECT_EQ(sheet.text_bounus_sailor->style().color, ui().Warnning_Color()) << "the sheet was rebuilt";
}

TEST_F(CrewPopups, ARecruitIntoAFullCrewOnlyExplainsWhy) {
  PreparePort();
  DataController& game = *GameManager::I()->DataController();
  // The candidate is kept apart from the crew list, so the crew can be filled while the candidate
  // still waits for an answer.
  story().data_recruited = game.CreateSailor(99);
  while (!story().Is_FullCrew()) story().AddCrew(game.CreateSailor(++story().sailor_last_id));
  // Taken once the crew is full, so it serves twice: the size must not change on accepting, and
  // the message has to contain this number.
  const std::size_t crew = story().list_crew.size();
  Popup_SailorInfo& sheet = Open<Popup_SailorInfo>(ui(), eUI_Popup::Popup_SailorInfo);
  sheet.Initialize_Tavern(0, nullptr);
  EXPECT_TRUE(sheet.obj_Accept_btn->activeSelf());
  EXPECT_TRUE(sheet.obj_Deny_btn->activeSelf());
  EXPECT_FALSE(sheet.obj_fire_button->activeSelf());
  sheet.OnClick_Accept();
  EXPECT_EQ(story().list_crew.size(), crew);
  Popup_Message* message = Popup_Base::GetActivePopup<Popup_Message>();
  ASSERT_NE(message, nullptr);
  EXPECT_NE(message->text_message->text().find(std::to_string(crew)), std::string::npos);
  message->OnClick_Ok();
  EXPECT_FALSE(Popup_Base::ActivePopup<Popup_SailorInfo>()) << "its OK closes the sheet";
}

// Every crew screen once in each language, for looking at them (TIDEBOOK_SHOT_DIR).
TEST_F(CrewPopups, EveryScreenReadsInBothLanguages) {
  PreparePort();
  d_Sailor& sailor = story().list_crew[0];
  // Enough experience for a level, so the level popup has a change to show in both languages.
  InGameManager::I()->AddExpSailor(sailor.GetNeedExp(), sailor.uid);
  for (eLanguage language : {eLanguage::English, eLanguage::Korean}) {
    // The language is switched before the popups are opened, so their texts are built in it.
    InGameManager::I()->ChangeLanguage(language);
    const std::string suffix = language == eLanguage::Korean ? "_ko" : "_en";
    // Takes the picture, closes the popup and steps one frame, so the next picture is not taken
    // with the old popup still open.
    auto look = [&](const std::string& name, Popup_Base& popup) {
      Look(name + suffix);
      popup.OnClose();
      Frames(1);
    };
    Popup_SailorInfo& sheet = Open<Popup_SailorInfo>(ui(), eUI_Popup::Popup_SailorInfo);
    sheet.Initialize_Card(&sailor, nullptr);
    EXPECT_TRUE(sheet.obj_Sailor_bonus->activeSelf());
    look("sheet_bonus", sheet);
    Popup_Level& level = Open<Popup_Level>(ui(), eUI_Popup::Popup_Level);
    level.Initialize_Sailor(sailor);
    look("level", level);
    Popup_Achievement& achievements = Open<Popup_Achievement>(ui(), eUI_Popup::Popup_Achievement);
    achievements.Initialize({});
    look("achievements", achievements);
    Popup_Guide& guide = Open<Popup_Guide>(ui(), eUI_Popup::Popup_Guide);
    guide.Initialize_Goto(e_GuideCategory::CombatSkill, 0);
    look("guide_pages", guide);
    Popup_PetEvent& pet_gift = Open<Popup_PetEvent>(ui(), eUI_Popup::Popup_PetEvent);
    pet_gift.setup_base();
    pet_gift.setup_ui();
    look("pet_gift", pet_gift);
    Popup_Pet& pets = Open<Popup_Pet>(ui(), eUI_Popup::Popup_Pet);
    pets.Initialize({});
    look("pet_list", pets);
    // The story is put at this step before the popup is filled, because the prepared story is
    // already past its tutorial.
    story().tutorial_state = eTutorial::Tuto2_1;
    Popup_Tutorial& tutorial = Open<Popup_Tutorial>(ui(), eUI_Popup::Popup_Tutorial);
    tutorial.Initialize();
    look("tutorial_choice", tutorial);
  }
}

TEST(DialogueTail, PointsAtTheSpeakerFromEitherSide) {
  struct Case {
    float x;
    int tail;
  };
  // The edges are the point here. Below -400 gives 0, from -400 to just under 0 gives 1, from 0 to
  // 400 gives 2, and above 400 gives 3, so both -400 and 400 belong to the inner tails.
  for (const Case& c : {Case{-401, 0}, Case{-400, 1}, Case{-1, 1}, Case{0, 2}, Case{400, 2}, Case{401, 3}}) {
    EXPECT_EQ(Popup_Dialogue::TailIndex(c.x), c.tail) << c.x;
  }
}

TEST_F(CrewPopups, ABubbleSaysItsLineForAWhileAndALineMissingFinishesAtOnce) {
  PreparePort();
  Popup_Dialogue& bubble = Popup_Dialogue::Build(Layer().CreateChild("Speaker"));
  Frames(1);
  int closed = 0;
  // No line exists for trigger 999. The callback must run inside this call, before any frame, or
  // whoever waits for the bubble would wait on nothing.
  bubble.Initialize(true, 0, static_cast<e_DialogueTrigerType>(999), story().data_captain, [&closed] { ++closed; });
  EXPECT_EQ(closed, 1);
  EXPECT_TRUE(bubble.Is_Finish);
  EXPECT_FALSE(bubble.obj_dialogue->activeSelf());

  // At -420 the speaker is beyond -400, which selects tail 0. That is why the first arrow is
  // expected below and the second is not.
  bubble.Initialize(false, -420, e_DialogueTrigerType::Intro, story().data_captain, [&closed] { ++closed; });
  ASSERT_NE(bubble.dialogue, nullptr) << "the captain has an opening line";
  EXPECT_TRUE(bubble.obj_dialogue->activeSelf());
  EXPECT_FALSE(bubble.Is_Finish);
  EXPECT_EQ(bubble.text_message->text(), l_Language::GetLanguage(bubble.dialogue->DialogueLID()));
  if (bubble.dialogue->BubbleType() == 0) {
    EXPECT_TRUE(bubble.obj_down->activeSelf());
    EXPECT_TRUE(bubble.obj_down_arrow[0]->activeSelf());
    EXPECT_FALSE(bubble.obj_down_arrow[1]->activeSelf());
  }
  // A bubble lasts for its opening clip, its speaking time and its closing clip together.
  const double seconds = l_SystemVariable::GetData<std::int32_t>(e_SystemVariable::DialogueTime) +
                         bubble.anim_open->Length() + bubble.anim_close->Length();
  // Stops six frames early. A total of 3.5 seconds would be 210 frames, so 204 are stepped with
  // the bubble still open, and the end must come within the next 20.
  Frames(static_cast<int>(seconds * 60) - 6);
  EXPECT_EQ(closed, 1) << "still speaking";
  EXPECT_TRUE(RunUntil([&] { return bubble.Is_Finish; }, 20));
  // One call came from the missing line and one from this one, so the callback ran once for each
  // Initialize.
  EXPECT_EQ(closed, 2);
  EXPECT_FALSE(bubble.obj_dialogue->activeSelf());
}

}  // namespace
}  // namespace tidebook::testing
