/*
 * Opens the popups and the page that show story records in cells, reads those cells, presses their
 * buttons and compares the result with the records. A test prepares the story, opens a popup,
 * fills it and only then asks for a cell. Taking back, selling, giving and throwing away all pass
 * through the message popup, which ConfirmMessage answers. The helpers throw when a popup or cell
 * is absent, so a test stops with a named cause. The last test mostly takes screenshots in both
 * languages.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ScrollList.h"
#include "frame/ConstField.h"
#include "platform/TextFormat.h"
#include "records/d_Achievement.h"
#include "tables/l_Achievement.h"
#include "tables/l_Cargo.h"
#include "tables/l_Guide.h"
#include "tables/l_GuideContents.h"
#include "tables/l_ItemBuff.h"
#include "tables/l_Language.h"
#include "ui/items/Item_Achievement.h"
#include "ui/items/Item_Cargo.h"
#include "ui/items/Item_CargoIcon.h"
#include "ui/items/Item_Chapter.h"
#include "ui/items/Item_Guide.h"
#include "ui/items/Item_GuideList.h"
#include "ui/items/Item_Item.h"
#include "ui/items/Item_StatLarge.h"
#include "ui/items/Item_StatSmall.h"
#include "ui/pages/Paper_Chapter.h"
#include "ui/popups/Popup_Achievement.h"
#include "ui/popups/Popup_Cargo.h"
#include "ui/popups/Popup_FinishSail.h"
#include "ui/popups/Popup_Gift.h"
#include "ui/popups/Popup_Guide.h"
#include "ui/popups/Popup_Level.h"
#include "ui/popups/Popup_Message.h"
#include "ui/popups/Popup_SailorInfo.h"
#include "VoyageFixture.h"

namespace tidebook::testing {
namespace {

class ListCells : public VoyageFixture {
 protected:
  // T and name are given separately and have to belong together. The popup comes back open but not
  // yet filled, so the caller still has to initialise it. An exception thrown here is reported by
  // gtest as a failure of the running test.
  template <typename T>
  T& Open(eUI_Popup name) {
    T* popup = ui().Show_Popup<T>(name);
    if (!popup) throw std::runtime_error("popup " + PopupName(name) + " did not open");
    return *popup;
  }

  // The index counts entries of the list, and an entry has a cell only while the list shows it, so
  // the list must be filled first. Cell must be the component the list's cells carry, as the
  // result of GetComponent is used without a check. After a list is rebuilt, ask again instead of
  // keeping the old reference.
  template <typename Cell>
  static Cell& CellAt(ScrollList& list, int index) {
    GameObject* cell = list.CellForIndex(index);
    if (!cell) throw std::runtime_error("no cell shows entry " + std::to_string(index));
    return *cell->GetComponent<Cell>();
  }

  // Gives the first item row that raises loyalty, which a gift needs to bring experience. Repeated
  // calls find the same row, and the tests count on that when they create an item from one call
  // and compare it with another.
  static const l_ItemBuff& AnItem() {
    const l_ItemBuff* item = l_ItemBuff::First([](const l_ItemBuff& row) {
      return row.BuffType() == e_BuffType::Item && row.Loyalty() > 0;
    });
    if (!item) throw std::runtime_error("the tables have no item with loyalty");
    return *item;
  }

  // Presses OK on the message popup a cell asked with, and gives its text.
  std::string ConfirmMessage() {
    Popup_Message* message = Popup_Base::GetActivePopup<Popup_Message>();
    if (!message) throw std::runtime_error("no message popup asks");
    // The text is copied before OK is pressed, since the popup may be gone afterwards.
    const std::string text = message->text_message->text();
    message->OnClick_Ok();
    Frames(1);
    return text;
  }

  // A screenshot once the popup has faded in (TIDEBOOK_SHOT_DIR).
  void Look(const std::string& name) {
    Frames(12);
    Shot(name);
  }
};

// Looks at the object's own switch and not at its parents', so it tells what the cell itself
// decided.
bool Shown(const GameObject* object) { return object->activeSelf(); }

TEST_F(ListCells, AnItemOffersOnlyWhatItsListAndItsCarrierAllow) {
  PreparePort();
  d_Sailor& captain = story().data_captain;
  d_Sailor& sailor = story().list_crew[0];
  d_Sailor& missing = story().list_crew[1];
  missing.state = eSailorState::Missing;
  // Each carrier gets the same row both as an item and as a condition, so entry 0 exists on either
  // tab and the buttons can differ only by list, carrier and place.
  for (d_Sailor* carrier : {&captain, &sailor, &missing}) {
    carrier->AddItem(DataController::CreateItem(AnItem()));
    carrier->list_condition.push_back(DataController::CreateItem(AnItem()));
  }
  struct Case {
    const char* name;
    d_Sailor* sailor;
    bool at_sea;
    int tab;
    bool retrieve, sell;
  };
  // Tab 2 holds the items and tab 1 the conditions. Together the cases say: only the captain's
  // items can be sold, and only off a voyage; a sailor's items can be taken back in port and at
  // sea, but not from a missing sailor; conditions offer neither.
  for (const Case& c : {Case{"captain in port", &captain, false, 2, false, true},
                        Case{"captain at sea", &captain, true, 2, false, false},
                        Case{"sailor", &sailor, false, 2, true, false},
                        Case{"sailor at sea", &sailor, true, 2, true, false},
                        Case{"missing sailor", &missing, false, 2, false, false},
                        Case{"captain's conditions", &captain, false, 1, false, false},
                        Case{"sailor's conditions", &sailor, false, 1, false, false}}) {
    SCOPED_TRACE(c.name);
    // The flag alone puts the case at sea; no voyage is started. It is set before the sheet is
    // filled, so the cells are built under it.
    story().data_sail.is_sailing = c.at_sea;
    Popup_SailorInfo& sheet = Open<Popup_SailorInfo>(eUI_Popup::Popup_SailorInfo);
    sheet.Initialize(c.sailor);
    sheet.OnClick_Tab(c.tab);
    Frames(1);
    Item_Item& cell = CellAt<Item_Item>(c.tab == 2 ? *sheet.scroll_item : *sheet.scroll_debuff, 0);
    // Addresses are compared, not contents: the cell must hold the sailor's own entry, because all
    // carriers have an equal one.
    EXPECT_EQ(cell.i_data, c.tab == 2 ? &c.sailor->list_item[0] : &c.sailor->list_condition[0]);
    EXPECT_EQ(cell.text_Name->text(), l_Language::GetLanguage(AnItem().BuffNameLID()));
    EXPECT_EQ(Shown(cell.obj_Retrieve), c.retrieve);
    EXPECT_EQ(Shown(cell.obj_Sell), c.sell);
    EXPECT_FALSE(Shown(cell.obj_Gift)) << "gifts are made from the gift popup";
    sheet.OnClose();
    Frames(1);
  }
}

TEST_F(ListCells, AGiftThroughTheMessageMovesTheItemAndALevelGainedShowsItsPopup) {
  StartVoyage();
  d_Sailor& captain = story().data_captain;
  d_Sailor& sailor = story().list_crew[0];
  captain.AddItem(DataController::CreateItem(AnItem()));
  // One point short of the next level: with 100 needed the sailor stands at 99, and a gain of 1 is
  // enough.
  sailor.exp = sailor.GetNeedExp() - 1;
  const std::int32_t level = sailor.lv;
  Popup_SailorInfo& sheet = Open<Popup_SailorInfo>(eUI_Popup::Popup_SailorInfo);
  sheet.Initialize(&sailor);
  sheet.OnClick_Gift();
  Popup_Gift& gift = *Popup_Base::GetActivePopup<Popup_Gift>();
  Frames(1);
  Item_Item& cell = CellAt<Item_Item>(*gift.scroll, 0);
  EXPECT_TRUE(Shown(cell.obj_Gift));
  EXPECT_FALSE(Shown(cell.obj_Retrieve));
  EXPECT_FALSE(Shown(cell.obj_Sell));
  EXPECT_EQ(cell.s_data, &sailor) << "the sailor who receives";
  Look("gift_popup");

  cell.OnClick_Gift();
  ASSERT_TRUE(Popup_Base::ActivePopup<Popup_Message>());
  EXPECT_EQ(captain.list_item.size(), 1u) << "nothing moves before OK";
  // This line also presses OK, so everything below it sees the gift already made.
  EXPECT_EQ(ConfirmMessage(), l_Language::GetLanguage(e_Language::GiftMsg));
  EXPECT_TRUE(captain.list_item.empty());
  ASSERT_EQ(sailor.list_item.size(), 1u);
  EXPECT_EQ(sailor.list_item[0].id, AnItem().Id());
  // Only a rise is asked for, as the loyalty may be worth more than one level.
  EXPECT_GT(sailor.lv, level);
  Popup_Level* popup = Popup_Base::GetActivePopup<Popup_Level>();
  ASSERT_NE(popup, nullptr) << "the loyalty raised a level";
  EXPECT_EQ(popup->text_next_level->text(), std::to_string(sailor.lv));
  EXPECT_FALSE(Popup_Base::ActivePopup<Popup_Gift>());
  EXPECT_EQ(sheet.scroll_item->totalCount(), 1) << "the sheet was rebuilt";
}

TEST_F(ListCells, ATakeBackAndASaleGoThroughTheMessageAndTheSheetFollows) {
  PreparePort();
  d_Sailor& captain = story().data_captain;
  d_Sailor& sailor = story().list_crew[0];
  sailor.AddItem(DataController::CreateItem(AnItem()));
  Popup_SailorInfo& sheet = Open<Popup_SailorInfo>(eUI_Popup::Popup_SailorInfo);
  sheet.Initialize(&sailor);
  sheet.OnClick_Tab(2);
  Frames(1);
  Look("sheet_items_sailor");
  // The item taken back becomes the captain's only one, and the second half of the test sells it.
  CellAt<Item_Item>(*sheet.scroll_item, 0).OnClick_Retrieve();
  EXPECT_EQ(ConfirmMessage(), l_Language::GetLanguage(e_Language::RetrieveMsg));
  EXPECT_TRUE(sailor.list_item.empty());
  ASSERT_EQ(captain.list_item.size(), 1u);
  EXPECT_EQ(sheet.scroll_item->totalCount(), 0);
  EXPECT_TRUE(Popup_Base::ActivePopup<Popup_SailorInfo>()) << "the sheet stays open";
  sheet.OnClose();
  Frames(1);

  Popup_SailorInfo& own = Open<Popup_SailorInfo>(eUI_Popup::Popup_SailorInfo);
  own.Initialize(&captain);
  own.OnClick_Tab(2);
  Frames(1);
  Look("sheet_items_captain");
  // Price and gold are read before the sale, because the item leaves the list and the wallet
  // changes: 120 gold and a price of 30 must give 150.
  const std::int32_t price = captain.list_item[0].GetCost();
  const std::int32_t gold = story().data_wallet.gold;
  CellAt<Item_Item>(*own.scroll_item, 0).OnClick_Sell();
  // The price goes through a number format before the search, since a bare number could differ
  // from the one in the message by its separators.
  EXPECT_NE(ConfirmMessage().find(TextFormat::Format(ConstField::FORMAT_3_DOT, price)), std::string::npos)
      << "the message names the price";
  EXPECT_TRUE(captain.list_item.empty());
  EXPECT_EQ(story().data_wallet.gold, gold + price);
  EXPECT_EQ(own.scroll_item->totalCount(), 0);
}

TEST_F(ListCells, ThrowingCargoOverboardEmptiesTheHoldRowByRow) {
  StartVoyage();
  d_Ship& ship = *story().Cur_Ship();
  const auto& cargo = l_Cargo::Rows();
  // Two different loads are needed, so that it shows which row was thrown out.
  ASSERT_GE(cargo.size(), 2u);
  ship.AddCargo(cargo[0].ID());
  ship.AddCargo(cargo[1].ID());
  Popup_Cargo& popup = Open<Popup_Cargo>(eUI_Popup::Popup_Cargo);
  popup.Initialize_Default();
  Frames(1);
  Item_Cargo& second = CellAt<Item_Cargo>(*popup.scroll, 1);
  EXPECT_EQ(second.cargo_data, &cargo[1]);
  EXPECT_EQ(second.text_name->text(), l_Language::GetLanguage(cargo[1].CargoNameLID()));
  Look("cargo_hold");
  second.OnClick_Remove();
  // The first question is cancelled and the second confirmed, both from the same cell. The hold
  // has to stay at 2 until the OK.
  Popup_Base::GetActivePopup<Popup_Message>()->OnClick_Cancel();
  Frames(1);
  EXPECT_EQ(ship.list_cargo.size(), 2u) << "a cancelled question throws nothing away";
  second.OnClick_Remove();
  EXPECT_EQ(ship.list_cargo.size(), 2u) << "nothing goes before OK";
  EXPECT_EQ(ConfirmMessage(), l_Language::GetLanguage(e_Language::RemoveCargoMsg));
  // Comparing the whole id list proves that the right load went: the second cell was pressed, so
  // only the first id may be left.
  ASSERT_EQ(ship.list_cargo_id, (std::vector<std::int32_t>{cargo[0].ID()}));
  EXPECT_EQ(popup.scroll->totalCount(), 1);
  EXPECT_FALSE(Shown(popup.obj_empty));
  // The list now has one entry, so its cell is asked for again; removing that last load must bring
  // up the empty notice.
  CellAt<Item_Cargo>(*popup.scroll, 0).OnClick_Remove();
  ConfirmMessage();
  EXPECT_TRUE(ship.list_cargo.empty());
  EXPECT_TRUE(Shown(popup.obj_empty));
}

TEST_F(ListCells, StatRowsSignAndColourTheirValue) {
  PreparePort();
  Popup_Level& level = Open<Popup_Level>(eUI_Popup::Popup_Level);
  struct LargeCase {
    Popup_Level::StatMessage row;
    const char* shown;
    bool increase;
  };
  // In these rows the first flag goes with a rise and the third with a percent sign: {true, false,
  // true, "Luck", 5} reads "+5%" in the increase colour, and the same kind of row without the
  // third flag has no percent sign.
  const LargeCase large[] = {{{false, false, true, "Luck", -3}, "-3%", false},
                             {{true, false, true, "Luck", 5}, "+5%", true},
                             {{false, false, false, "Combat", -3}, "-3", false},
                             {{true, false, false, "Combat", 2}, "+2", true}};
  // The rows are written straight into the popup's own list, so no sailor has to gain a level for
  // them.
  level.list_stat.clear();
  for (const LargeCase& c : large) level.list_stat.push_back(c.row);
  // The count comes before the refill, which then builds the cells from entry 0 out of the changed
  // list.
  level.scroll->SetTotalCount(static_cast<int>(level.list_stat.size()));
  level.scroll->RefillFromStart();
  for (int i = 0; i < static_cast<int>(std::size(large)); ++i) {
    SCOPED_TRACE(large[i].shown);
    Item_StatLarge& cell = CellAt<Item_StatLarge>(*level.scroll, i);
    EXPECT_EQ(cell.text_value->text(), large[i].shown);
    // The colours are taken from the cell itself, so the test holds when the cell's colours are
    // changed.
    EXPECT_EQ(cell.text_value->style().color, large[i].increase ? cell.color_increase : cell.color_decrease);
  }
  level.OnClose();
  Frames(1);

  Popup_SailorInfo& sheet = Open<Popup_SailorInfo>(eUI_Popup::Popup_SailorInfo);
  sheet.Initialize(&story().list_crew[0]);
  struct SmallCase {
    Popup_SailorInfo::StatMessage row;
    const char* shown;
  };
  // Mind the flags: here the first one marks a decrease and the second an increase, while in the
  // large rows the first marks a rise. Small rows also carry no plus sign, so a raised 7 reads
  // "7", not "+7".
  const SmallCase small[] = {{{true, false, true, "Speed", 90}, "90%"},
                             {{false, true, false, "Combat", 7}, "7"},
                             {{false, false, false, "Sailing", 4}, "4"}};
  sheet.list_stat.clear();
  for (const SmallCase& c : small) sheet.list_stat.push_back(c.row);
  sheet.scroll_skills->SetTotalCount(static_cast<int>(sheet.list_stat.size()));
  sheet.scroll_skills->RefillFromStart();
  Item_StatSmall& decreased = CellAt<Item_StatSmall>(*sheet.scroll_skills, 0);
  Item_StatSmall& increased = CellAt<Item_StatSmall>(*sheet.scroll_skills, 1);
  Item_StatSmall& plain = CellAt<Item_StatSmall>(*sheet.scroll_skills, 2);
  EXPECT_EQ(decreased.text_value->text(), "90%");
  EXPECT_EQ(decreased.text_name->style().color, decreased.color_decrease);
  EXPECT_EQ(increased.text_value->text(), "7");
  EXPECT_EQ(increased.text_value->style().color, increased.color_increase);
  EXPECT_EQ(plain.text_value->style().color, plain.color_default);
}

TEST_F(ListCells, AGuidePageTakesItsTopicsLayoutAndOnlyPictureLayoutsLoadAPicture) {
  PreparePort();
  Popup_Guide& guide = Open<Popup_Guide>(eUI_Popup::Popup_Guide);
  guide.Initialize();
  Frames(1);
  const l_Guide* text_only = l_Guide::First([](const l_Guide& row) { return row.GuideType() == 3; });
  ASSERT_NE(text_only, nullptr);
  // The topic list follows the order of the table, so the row's position is also its cell's index.
  // The loop has no other end than meeting that address, so text_only must point into Rows() and
  // not be null.
  int topic = 0;
  while (&l_Guide::Rows()[static_cast<std::size_t>(topic)] != text_only) ++topic;
  Item_GuideList& entry = CellAt<Item_GuideList>(*guide.scroll_list, topic);
  EXPECT_EQ(entry.text_name->text(), l_Language::GetLanguage(text_only->GuideTypeTitleLID()));
  // The click changes the popup from the list of topics to the pages of the chosen one, which
  // CurGuide then names.
  entry.OnClick();
  ASSERT_TRUE(guide.obj_Information->activeSelf());
  ASSERT_EQ(guide.CurGuide(), text_only);
  Frames(1);
  Item_Guide& page = CellAt<Item_Guide>(*guide.scroll_info, 0);
  EXPECT_TRUE(Shown(page.obj_type3));
  EXPECT_FALSE(Shown(page.obj_type1));
  EXPECT_FALSE(Shown(page.obj_type2));
  // The picture slots of the two hidden layouts have to be empty and not merely out of sight,
  // which shows that nothing was loaded for them.
  EXPECT_TRUE(page.image_icon_type1->picture().Empty());
  EXPECT_TRUE(page.image_icon_type2->picture().Empty());
  EXPECT_EQ(page.text_name_type3->text(), l_Language::GetLanguage(guide.list_guide_desc[0]->ContentsTitleLID()));
  // The page's height depends on its layout, and the scrolling list needs the one that belongs to
  // the layout shown.
  EXPECT_EQ(page.PreferredHeight(), page.height_type3);

  guide.OnClick_Back();
  // This time the topic is opened by its category, without a cell of the topic list. The assertion
  // on GuideType makes sure that it really has a picture layout before the picture is checked.
  guide.OnClick_Guide(e_GuideCategory::Character);
  Frames(1);
  Item_Guide& pictured = CellAt<Item_Guide>(*guide.scroll_info, 0);
  ASSERT_EQ(guide.CurGuide()->GuideType(), 1);
  EXPECT_TRUE(Shown(pictured.obj_type1));
  EXPECT_FALSE(pictured.image_icon_type1->picture().Empty());
}

TEST_F(ListCells, AchievementRowsShowTheirCountAndTheReachedMark) {
  PreparePort();
  d_Achievement& achievements = story().data_achievement;
  ASSERT_GE(achievements.list_achievement.size(), 2u);
  // list_goal runs alongside list_achievement, index by index. It is given the same length and
  // cleared, then only entry 1 is set, so the first two rows must differ in their mark whatever
  // the story had reached.
  achievements.list_goal.assign(achievements.list_achievement.size(), false);
  achievements.list_goal[1] = true;
  Popup_Achievement& popup = Open<Popup_Achievement>(eUI_Popup::Popup_Achievement);
  popup.Initialize({});
  Frames(1);
  Item_Achievement& first = CellAt<Item_Achievement>(*popup.scroll, 0);
  Item_Achievement& second = CellAt<Item_Achievement>(*popup.scroll, 1);
  const l_Achievement& row = *achievements.list_achievement[0];
  EXPECT_EQ(first.t_achi, &row);
  // The text is the value so far over the goal: 3 of 10 reads "3/10".
  EXPECT_EQ(first.text_progress->text(),
            std::to_string(achievements.GetAchievement_Value(row)) + "/" + std::to_string(row.AchievementGoal()));
  EXPECT_FALSE(Shown(first.obj_complete));
  EXPECT_TRUE(Shown(second.obj_complete));
}

TEST_F(ListCells, TheVoyageEndShowsTheCargoBroughtHomeAndTheChapterPageItsPictures) {
  StartVoyage();
  d_Ship& ship = *story().Cur_Ship();
  // Giving up throws the hold away: the cargo is loaded as if the ship had come home with it.
  InGameManager::I()->GiveUpSail();
  for (const l_Cargo& row : l_Cargo::Rows()) {
    // Stops at five loads, the number the popup's list is checked for below. A table with fewer
    // rows would end the loop early and fail that check.
    if (ship.list_cargo.size() >= 5) break;
    ship.AddCargo(row.ID());
  }
  InGameManager::I()->EndSail();
  for (eLanguage language : {eLanguage::English, eLanguage::Korean}) {
    // The language is changed before the popup opens, so its texts are built in the new one.
    InGameManager::I()->ChangeLanguage(language);
    Popup_FinishSail& finish = Open<Popup_FinishSail>(eUI_Popup::Popup_FinishSail);
    finish.Initialize();
    Frames(1);
    ASSERT_EQ(finish.scroll->totalCount(), 5);
    // Entry 4 is the last of the five, so this also shows that the whole row of icons has been
    // given cells.
    EXPECT_EQ(CellAt<Item_CargoIcon>(*finish.scroll, 4).t_cargo, ship.list_cargo[4]);
    EXPECT_FALSE(CellAt<Item_CargoIcon>(*finish.scroll, 0).image_icon->picture().Empty());
    Look(std::string("cells_finish_cargo") + (language == eLanguage::Korean ? "_ko" : "_en"));
    finish.OnClose();
    Frames(1);
  }

  InGameManager::I()->AnchorShip();
  DataController& game = *GameManager::I()->DataController();
  game.FinishTutorial();
  for (eLanguage language : {eLanguage::English, eLanguage::Korean}) {
    InGameManager::I()->ChangeLanguage(language);
    auto* page = ui().Show_Paper<Paper_Chapter>(true, eUI_Paper::Page_Chapter);
    ASSERT_NE(page, nullptr);
    // The page is read only when it has finished turning.
    ASSERT_TRUE(RunUntil([this] { return !ui().IsTurning(); }));
    // Two indices are at work: cur_item_index says which of the page's picture objects is in
    // front, cur_chapter_index which chapter it carries. Neither can stand in for the other.
    const auto& item = *page->itmes_tran[static_cast<std::size_t>(page->cur_item_index)];
    const Item_Chapter& shown = *item.GetComponent<Item_Chapter>();
    ASSERT_NE(shown.data, nullptr);
    EXPECT_EQ(shown.data, &story().list_chapter[static_cast<std::size_t>(page->cur_chapter_index)]);
    EXPECT_FALSE(shown.image_icon->picture().Empty());
    Look(std::string("cells_chapter_page") + (language == eLanguage::Korean ? "_ko" : "_en"));
  }
  // Sliding on: the other picture takes the next chapter and becomes the one shown.
  auto& page = *dynamic_cast<Paper_Chapter*>(ui().Get_Current_Paper());
  ASSERT_GE(story().list_chapter.size(), 2u);
  const int before = page.cur_item_index;
  // Starting from chapter 0 makes the expected result plain: one step on must show chapter 1.
  page.cur_chapter_index = 0;
  page.OnNext();
  // The front picture's index changes when the slide hands over, so a value other than the one
  // kept in before marks that moment.
  ASSERT_TRUE(RunUntil([&page, before] { return page.cur_item_index != before; }, 120));
  const auto& next = *page.itmes_tran[static_cast<std::size_t>(page.cur_item_index)]->GetComponent<Item_Chapter>();
  EXPECT_EQ(next.data, &story().list_chapter[1]);
}

// Every popup holding these cells once in each language, for looking at them.
TEST_F(ListCells, EveryListReadsInBothLanguages) {
  StartVoyage();
  d_Sailor& captain = story().data_captain;
  d_Sailor& sailor = story().list_crew[0];
  captain.AddItem(DataController::CreateItem(AnItem()));
  sailor.AddItem(DataController::CreateItem(AnItem()));
  // One disease and one injury, so the conditions tab shows both kinds.
  for (e_BuffType type : {e_BuffType::Disease, e_BuffType::Injury}) {
    const l_ItemBuff* condition = l_ItemBuff::First([type](const l_ItemBuff& row) { return row.BuffType() == type; });
    ASSERT_NE(condition, nullptr);
    sailor.list_condition.push_back(DataController::CreateItem(*condition));
  }
  for (const l_Cargo& row : l_Cargo::Rows()) {
    if (story().Cur_Ship()->list_cargo.size() >= 4) break;
    story().Cur_Ship()->AddCargo(row.ID());
  }
  for (eLanguage language : {eLanguage::English, eLanguage::Korean}) {
    InGameManager::I()->ChangeLanguage(language);
    const std::string suffix = language == eLanguage::Korean ? "_ko" : "_en";
    // Takes the screenshot and closes the popup, so the next one opens on its own. The popup
    // passed in must not be used after the call.
    auto look = [&](const std::string& name, Popup_Base& popup) {
      Look(name + suffix);
      popup.OnClose();
      Frames(1);
    };
    Popup_Cargo& cargo = Open<Popup_Cargo>(eUI_Popup::Popup_Cargo);
    cargo.Initialize_Full();
    // The expected words are English, so only that round compares them. Four loads are one more
    // than the hold takes, and the free space has to read 0, not -1.
    if (language == eLanguage::English) {
      EXPECT_EQ(cargo.text_remain_count->text(), "0 spaces free") << "one load beyond the hold";
    }
    look("cells_cargo", cargo);
    for (int tab : {0, 1, 2}) {
      Popup_SailorInfo& sheet = Open<Popup_SailorInfo>(eUI_Popup::Popup_SailorInfo);
      sheet.Initialize(&sailor);
      sheet.OnClick_Tab(tab);
      look("cells_sheet_tab" + std::to_string(tab), sheet);
    }
    Popup_SailorInfo& sheet = Open<Popup_SailorInfo>(eUI_Popup::Popup_SailorInfo);
    sheet.Initialize(&sailor);
    sheet.OnClick_Gift();
    Look("cells_gift" + suffix);
    // The gift popup was opened from the sheet, so there are two popups to close, and look would
    // close only the one it is given.
    Popup_Base::AllClose();
    Frames(1);
    Popup_Level& level = Open<Popup_Level>(eUI_Popup::Popup_Level);
    // The gained level is entered by hand before the popup is filled from the sailor, so no
    // experience has to be earned for the picture.
    sailor.earn_lv = 1;
    level.Initialize_Sailor(sailor);
    look("cells_level", level);
    Popup_Guide& guide = Open<Popup_Guide>(eUI_Popup::Popup_Guide);
    guide.Initialize();
    Look("cells_guide_topics" + suffix);
    for (const l_Guide& topic : l_Guide::Rows()) {
      guide.OnClick_Guide(topic.GuideCategory());
      // The popup stays open from topic to topic. The row's id is part of the picture's name,
      // because topics sharing a layout would otherwise overwrite each other's file.
      Look("cells_guide_" + std::to_string(topic.GuideType()) + "_" + std::to_string(topic.Id()) + suffix);
    }
    guide.OnClose();
    Frames(1);
    Popup_Achievement& achievements = Open<Popup_Achievement>(eUI_Popup::Popup_Achievement);
    achievements.Initialize({});
    look("cells_achievements", achievements);
  }
}

}  // namespace
}  // namespace tidebook::testing
