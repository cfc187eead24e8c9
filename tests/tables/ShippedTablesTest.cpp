/*
 * Reads the CSV files from the resource folder and checks that they agree with each other and with
 * the enumerations and column lists in the code. The fixture loads the tuning, text, cargo and
 * guide tables before each of its tests; tests that need more tables load and unload those
 * themselves. Rows are reached through static calls on the table classes, so loaded data is shared
 * state that lasts until Unload. One test walks the event graph of the first chapter, and the last
 * one compares header lines without the fixture.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <string_view>

#include "engine/audio/SoundLibrary.h"
#include "support/ShippedHeader.h"
#include "tables/TableCatalog.h"
#include "tables/e_Language.h"
#include "tables/l_Cargo.h"
#include "tables/l_Chapter.h"
#include "tables/l_Event.h"
#include "tables/l_EventChoice.h"
#include "tables/l_EventNode.h"
#include "tables/l_EventPool.h"
#include "tables/l_Guide.h"
#include "tables/l_GuideContents.h"
#include "tables/l_Language.h"
#include "tables/l_ResultType.h"
#include "tables/l_Ship.h"
#include "tables/l_SystemVariable.h"

namespace tidebook {
namespace {

// Opens in binary mode so that the bytes reach the loader unchanged. A file that cannot be opened
// yields an empty string instead of an error, which the table listing test relies on to notice
// missing files.
std::string ShippedTable(const std::string& name) {
  std::ifstream file(std::filesystem::path(TIDEBOOK_RESOURCE_DIR) / "data/CsvTable/CSVOutput" / (name + ".csv"),
                     std::ios::binary);
  std::ostringstream text;
  text << file.rdbuf();
  return text.str();
}

// The tables shipped with the game load as the game loads them and hold what the game asks of them.
class ShippedTablesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    l_SystemVariable::Unload();
    l_SystemVariable::LoadFromCSV(ShippedTable("l_SystemVariable"));
    l_Language::Unload();
    l_Language::LoadFromCSV(ShippedTable("l_Language"));
    l_Cargo::LoadFromCSV(ShippedTable("l_Cargo"));
    l_Guide::LoadFromCSV(ShippedTable("l_Guide"));
    l_GuideContents::LoadFromCSV(ShippedTable("l_GuideContents"));
  }
  void TearDown() override {
    l_SystemVariable::Unload();
    l_Language::Unload();
  }

  // The ASSERT leaves just this helper when the row is missing, which keeps the null row from
  // being read; the calling test goes on with its next id. The Code column must equal the name
  // e_Language gives the same id, so renumbering either side alone fails here.
  static void ExpectTextInBothLanguages(std::int32_t lid) {
    const l_Language* row = l_Language::First([lid](const l_Language& text) { return text.Id() == lid; });
    ASSERT_NE(row, nullptr) << "no text for " << lid;
    EXPECT_FALSE(row->ENG().empty()) << lid;
    EXPECT_FALSE(row->KOR().empty()) << lid;
    EXPECT_EQ(row->Code(), e_Language(lid).Name()) << lid;
  }
};

TEST_F(ShippedTablesTest, EveryTuningKeyIsThereAndConverts) {
  // Equal counts catch a row whose key the enumeration does not declare, which the loop over the
  // entries would not notice.
  EXPECT_EQ(l_SystemVariable::Dic()->size(), EnumNames<e_SystemVariable>::entries.size());
  for (const auto& entry : EnumNames<e_SystemVariable>::entries) {
    if (entry.value == e_SystemVariable::BaseShipName) {
      // One format serves both languages, so it names the ship without an English possessive.
      EXPECT_EQ(l_SystemVariable::GetData<std::string>(entry.value), "{1} {0}");
    } else {
      EXPECT_NO_THROW(l_SystemVariable::GetData<std::int32_t>(entry.value)) << entry.name;
    }
  }
  // The event interval needs a minimum strictly below its maximum, whereas the dialogue delay
  // below may have both ends equal.
  EXPECT_LT(l_SystemVariable::GetData<std::int32_t>(e_SystemVariable::RandomEventMinInterval),
            l_SystemVariable::GetData<std::int32_t>(e_SystemVariable::RandomEventMaxInterval));
  EXPECT_LE(l_SystemVariable::GetData<std::int32_t>(e_SystemVariable::DeckDialogueDelayMIN),
            l_SystemVariable::GetData<std::int32_t>(e_SystemVariable::DeckDialogueDelayMAX));
}

TEST_F(ShippedTablesTest, EveryInterfaceTextAndEveryTextTheTablesNameIsWritten) {
  // Interface texts are checked by id from 1 to 179, so a text added after 179 is covered only
  // once this bound is raised. The texts further down are found through the id columns of other
  // tables.
  for (std::int32_t lid = 1; lid <= 179; ++lid) ExpectTextInBothLanguages(lid);
  EXPECT_EQ(l_Cargo::Rows().size(), 12u);
  for (const l_Cargo& cargo : l_Cargo::Rows()) {
    ExpectTextInBothLanguages(cargo.CargoNameLID());
    ExpectTextInBothLanguages(cargo.CargoDescLID());
  }
  for (const l_Guide& topic : l_Guide::Rows()) ExpectTextInBothLanguages(topic.GuideTypeTitleLID());
  for (const l_GuideContents& page : l_GuideContents::Rows()) {
    ExpectTextInBothLanguages(page.ContentsTitleLID());
    ExpectTextInBothLanguages(page.ContentsLID());
  }
  // The values of these two tuning keys are themselves text ids, so they are read as integers and
  // then looked up.
  for (auto key : {e_SystemVariable::SunkenMessage, e_SystemVariable::AllCrewMissingMessage}) {
    ExpectTextInBothLanguages(l_SystemVariable::GetData<std::int32_t>(key));
  }
}

TEST_F(ShippedTablesTest, EveryGuideTopicHasPagesAndTheTableOfTablesListsTheShippedFiles) {
  for (const l_Guide& topic : l_Guide::Rows()) {
    EXPECT_NE(l_GuideContents::First([&](const l_GuideContents& page) {
                return page.GuideCategory() == topic.GuideCategory();
              }),
              nullptr);
  }
  std::istringstream info(ShippedTable("l_TableInfo"));
  std::string line;
  // Drops the header line, which would otherwise be listed as a table name.
  std::getline(info, line);
  std::set<std::string> listed;
  while (std::getline(info, line)) {
    // The name ends at the first comma. Without a comma find returns npos and substr keeps the
    // whole line, so both "l_Ship,boats" and "l_Ship" give l_Ship.
    if (!line.empty()) listed.insert(line.substr(0, line.find(',')));
  }
  std::set<std::string> shipped;
  for (const auto& entry :
       std::filesystem::directory_iterator(std::filesystem::path(TIDEBOOK_RESOURCE_DIR) / "data/CsvTable/CSVOutput")) {
    // l_TableInfo is the list itself and has no entry in it, so it is left out of the comparison.
    if (entry.path().extension() == ".csv" && entry.path().stem() != "l_TableInfo") {
      shipped.insert(entry.path().stem().string());
    }
  }
  EXPECT_EQ(listed, shipped) << "every shipped table is listed, and every listed one is shipped";
  for (const std::string& table : listed) EXPECT_FALSE(ShippedTable(table).empty()) << table;
}

TEST_F(ShippedTablesTest, EveryEventNodeSoundHasAClip) {
  l_EventNode::LoadFromCSV(ShippedTable("l_EventNode"));
  const SoundLibrary library = SoundLibrary::FromManifest(SoundLibrary::DefaultManifestPath(), 22050);
  std::set<std::string> silent;
  for (const l_EventNode& node : l_EventNode::Rows()) {
    if (!library.Find("Sound/Node/" + node.Sound())) silent.insert(node.Sound());
  }
  // Dereferencing begin() is fine here because gtest evaluates the streamed message only when the
  // check fails, and then the set has an element.
  EXPECT_TRUE(silent.empty()) << "a node sound without a clip: " << *silent.begin();
  l_EventNode::Unload();
}

// One unlucky roll in the first sea must not sink the ship a new story starts with.
TEST_F(ShippedTablesTest, NoSingleResultOfTheFirstSeaTakesTheStartingShipsWholeHull) {
  l_Chapter::LoadFromCSV(ShippedTable("l_Chapter"));
  l_EventPool::LoadFromCSV(ShippedTable("l_EventPool"));
  l_Event::LoadFromCSV(ShippedTable("l_Event"));
  l_EventNode::LoadFromCSV(ShippedTable("l_EventNode"));
  l_EventChoice::LoadFromCSV(ShippedTable("l_EventChoice"));
  l_ResultType::LoadFromCSV(ShippedTable("l_ResultType"));
  l_Ship::LoadFromCSV(ShippedTable("l_Ship"));
  const l_Ship* sloop =
      l_Ship::First([](const l_Ship& ship) { return ship.ShipType() == e_ShipType::Sloop && ship.Lv() == 1; });
  const l_Chapter* first = l_Chapter::First([](const l_Chapter& chapter) { return chapter.ChapterNumber() == 0; });
  ASSERT_NE(sloop, nullptr);
  ASSERT_NE(first, nullptr);
  // Node ids still to visit, used as a stack. It starts with the start node of each event in the
  // first chapter's two pools and grows with the nodes their choices lead to.
  std::vector<std::int32_t> open;
  for (const l_EventPool& entry : l_EventPool::Rows()) {
    if (entry.EventPoolID() != first->EventPool1() && entry.EventPoolID() != first->EventPool2()) continue;
    const std::int32_t id = entry.EventID();
    const l_Event* event = l_Event::First([id](const l_Event& row) { return row.ID() == id; });
    ASSERT_NE(event, nullptr) << id;
    open.push_back(event->StartNode());
  }
  std::set<std::int32_t> seen;
  while (!open.empty()) {
    const std::int32_t id = open.back();
    open.pop_back();
    // Ids of 0 or less name no node. The failed insert skips a node seen before, which is what
    // ends the walk when choices lead back to an earlier node.
    if (id <= 0 || !seen.insert(id).second) continue;
    const l_EventNode* node = l_EventNode::First([id](const l_EventNode& row) { return row.ID() == id; });
    ASSERT_NE(node, nullptr) << id;
    for (std::int32_t result_id :
         {node->EventResultID1(), node->EventResultID2(), node->EventResultID3(), node->EventResultID4()}) {
      const l_ResultType* result =
          l_ResultType::First([result_id](const l_ResultType& row) { return row.Id() == result_id; });
      // A result slot whose id matches no row, such as an unused one, has nothing to check.
      if (!result) continue;
      EXPECT_NE(result->Type(), e_ResultType::Sunken) << "node " << id;
      // Damage is a negative value, so it is negated before the comparison. With a durability of
      // 100, a value of -99 passes and -100 fails.
      if (result->Type() == e_ResultType::ShipHP) { EXPECT_LT(-result->Value(), sloop->Durability()) << "node " << id; }
      // A rate of -100 would take the full hull whatever its size, so -99 is the lowest that
      // passes.
      if (result->Type() == e_ResultType::RateShipHP) { EXPECT_GT(result->Value(), -100) << "node " << id; }
    }
    for (std::int32_t choice_id : {node->EventChoiceID1(), node->EventChoiceID2(), node->EventChoiceID3()}) {
      const l_EventChoice* choice = choice_id != 0 ? l_EventChoice::GetData(choice_id) : nullptr;
      if (!choice) continue;
      // Success and failure nodes are both followed, so the walk covers each outcome without
      // rolling any dice.
      for (std::int32_t next :
           {choice->SuccessNodeID(), choice->SuccessNodeID2(), choice->FailureNodeID(), choice->FailureNodeID2()}) {
        open.push_back(next);
      }
    }
  }
  // Guards against a pass that proves nothing: with empty pools or broken links the loop above
  // would have little or nothing to check.
  EXPECT_GT(seen.size(), 50u) << "the walk reached the first sea's events";
  l_Chapter::Unload();
  l_EventPool::Unload();
  l_Event::Unload();
  l_EventNode::Unload();
  l_EventChoice::Unload();
  l_ResultType::Unload();
  l_Ship::Unload();
}

// `tables dump` and every check read the rows through the column lists: each shipped table has
// exactly the declared columns, in the declared order.
TEST(ShippedTables, EveryTableHasTheDeclaredColumnsInOrder) {
  for (const TableCatalog::Table& table : TableCatalog::All()) {
    std::string declared;
    // Joins the names with commas but puts none before the first, so that the result can be
    // compared with the header line as one string. A swapped pair of columns therefore fails just
    // as a missing one does.
    for (std::string_view name : table.column_names()) declared += (declared.empty() ? "" : ",") + std::string(name);
    EXPECT_EQ(declared, testing::ShippedHeader(table.name));
  }
}

}  // namespace
}  // namespace tidebook
