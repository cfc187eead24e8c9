/*
 * Starts from a small table set without problems, breaks it in one way at a time and checks what
 * the table checker reports. TableSetFixture holds the files as editable lines, Check writes them
 * to a fresh folder and runs the checker, and Listing prints the report when an expectation fails.
 * Most breaks are entries of one array that feeds a parameterized test, where a problem must carry
 * the right file, line and message part. The plain tests cover the clean set, a table that fails
 * to load and a column nobody reads.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "support/TableSetFixture.h"
#include "support/ToolRunner.h"
#include "tables/TableChecker.h"

namespace tidebook {
namespace {

using testing_support::TableSetFixture;

// Puts one described problem on each line for failure messages, so a failing case shows what the
// checker reported instead of the expected problem.
std::string Listing(const TableChecker::Report& report) {
  std::string text;
  for (const TableProblem& problem : report.problems) text += problem.Describe() + "\n";
  return text;
}

// Removes the folder before returning, so callers can use only what the report itself holds. The
// fixture is taken as const and stays usable after the run.
TableChecker::Report Check(const TableSetFixture& fixture) {
  const auto folder = testing_support::FreshTemporaryFolder("table-check");
  fixture.Write(folder);
  TableChecker::Report report = TableChecker(folder).Run();
  std::filesystem::remove_all(folder);
  return report;
}

TEST(TableCheckerTest, CleanSetPasses) {
  TableChecker::Report report = Check(TableSetFixture());
  EXPECT_TRUE(report.Clean()) << Listing(report);
  const std::string summary = report.Summary();
  // The summary gives the row count after each table name. The comma belongs to the searched text,
  // so that a count of 30 could not pass for 3.
  EXPECT_NE(summary.find("l_Sailor 3, "), std::string::npos) << summary;
  EXPECT_NE(summary.find("l_Dialogue 42, "), std::string::npos) << summary;
  EXPECT_NE(summary.find("; 0 problems"), std::string::npos) << summary;
  // One count for each of the 31 tables in the set, so adding a table to the game changes this
  // number.
  EXPECT_EQ(report.counts.size(), 31u);
}

// One way to break the clean set and the problem it must lead to. The edit is a function because
// some cases need several changes before the wanted problem shows.
struct BrokenCase {
  const char* what;
  std::function<void(TableSetFixture&)> breakSet;
  std::string file;
  std::size_t line;
  std::string message;  // a part of the message
};

// Adds nothing to the gtest base; it gives TEST_P and the instantiation below a common suite name
// bound to BrokenCase.
class TableCheckerCaseTest : public ::testing::TestWithParam<BrokenCase> {};

TEST_P(TableCheckerCaseTest, ReportsTheProblemAtItsFileAndLine) {
  const BrokenCase& broken = GetParam();
  TableSetFixture fixture;
  broken.breakSet(fixture);
  TableChecker::Report report = Check(fixture);
  // One matching problem is enough and others are tolerated, because a single edit can upset more
  // than one rule. File and line must match exactly, while the message only has to contain the
  // expected part.
  bool found = false;
  for (const TableProblem& problem : report.problems) {
    found = found || (problem.source == broken.file && problem.line == broken.line &&
                      problem.message.find(broken.message) != std::string::npos);
  }
  EXPECT_TRUE(found) << broken.what << ": expected " << broken.file << ":" << broken.line << ": ..."
                     << broken.message << "\ngot:\n"
                     << Listing(report);
}

// A row whose first cell is empty holds no row: the way to take one out without ending the table.
void Drop(TableSetFixture& set, const std::string& file, std::size_t line) {
  // The added comma shifts the cells right by one: "1,Rum" becomes ",1,Rum", whose first cell is
  // empty. The line itself stays in place, so the line numbers of the rows after it, which the
  // cases expect, do not move.
  set.Line(file, line) = "," + set.Line(file, line);
}

const BrokenCase kBrokenCases[] = {
    // What the loader trips over.
    {"missing column", [](TableSetFixture& s) { s.SetCell("l_Ship.csv", 1, "Lv", "Level"); }, "l_Ship.csv", 1,
     "missing column Lv"},
    {"missing column of a table without rows",
     [](TableSetFixture& s) {
       s.Line("l_Port.csv", 2) = "";
       s.SetCell("l_Port.csv", 1, "Cost", "Price");
     },
     "l_Port.csv", 1, "missing column Cost"},
    {"short row", [](TableSetFixture& s) { s.Line("l_Effect.csv", 2) = "1,Strength"; }, "l_Effect.csv", 2,
     "column Value: the row has 2 cells"},
    {"bad number", [](TableSetFixture& s) { s.SetCell("l_Pet.csv", 2, "Gold", "lots"); }, "l_Pet.csv", 2,
     "column Gold"},
    {"unknown enumeration name", [](TableSetFixture& s) { s.SetCell("l_Ship.csv", 3, "ShipType", "sloop"); },
     "l_Ship.csv", 3, "column ShipType"},
    {"duplicate dictionary key", [](TableSetFixture& s) { s.Append("l_Effect.csv", "1,Luck,3"); },
     "l_Effect.csv", 3, "duplicate Id 1 (first on line 2)"},
    {"duplicate enumeration key", [](TableSetFixture& s) { s.Append("l_ShipType.csv", "2,Sloop,d,s,10200"); },
     "l_ShipType.csv", 3, "duplicate ShipType Sloop (first on line 2)"},
    {"byte order mark",
     [](TableSetFixture& s) { s.Line("l_Cargo.csv", 1) = "\xEF\xBB\xBF" + s.Line("l_Cargo.csv", 1); },
     "l_Cargo.csv", 1, "header name ID carries a byte order mark"},
    {"blank in a header name", [](TableSetFixture& s) { s.SetCell("l_Port.csv", 1, "Cost", "Cost "); },
     "l_Port.csv", 1, "header name \"Cost \" has blanks around it"},
    {"missing file", [](TableSetFixture& s) { s.Remove("l_Pet.csv"); }, "l_Pet.csv", 0,
     "the file is missing"},
    {"table not listed",
     [](TableSetFixture& s) { Drop(s, "l_TableInfo.csv", s.LineOf("l_TableInfo.csv", "l_Pet")); },
     "l_TableInfo.csv", 0, "l_Pet is not listed"},
    {"unknown table listed", [](TableSetFixture& s) { s.Append("l_TableInfo.csv", "../l_Secret"); },
     "l_TableInfo.csv", 33, "\"../l_Secret\" is no table the game knows"},

    // Ids that name no row.
    {"node", [](TableSetFixture& s) { s.SetCell("l_EventChoice.csv", 2, "SuccessNodeID", "99"); },
     "l_EventChoice.csv", 2, "SuccessNodeID 99 names no l_EventNode row"},
    {"start node", [](TableSetFixture& s) { s.SetCell("l_Event.csv", 2, "StartNode", "98"); }, "l_Event.csv",
     2, "StartNode 98 names no l_EventNode row"},
    {"choice", [](TableSetFixture& s) { s.SetCell("l_EventNode.csv", 2, "EventChoiceID2", "77"); },
     "l_EventNode.csv", 2, "EventChoiceID2 77 names no l_EventChoice row"},
    {"result", [](TableSetFixture& s) { s.SetCell("l_EventNode.csv", 3, "EventResultID4", "55"); },
     "l_EventNode.csv", 3, "EventResultID4 55 names no l_ResultType row"},
    {"effect", [](TableSetFixture& s) { s.SetCell("l_ItemBuff.csv", 2, "EffectId2", "9"); }, "l_ItemBuff.csv",
     2, "EffectId2 9 names no l_Effect row"},
    {"skill", [](TableSetFixture& s) { s.SetCell("l_Sailor.csv", 4, "PassiveSkillID", "9"); }, "l_Sailor.csv",
     4, "PassiveSkillID 9 names no l_DuelSkills row"},
    {"enemy", [](TableSetFixture& s) { s.SetCell("l_Class.csv", 3, "RevoltAI", "9"); }, "l_Class.csv", 3,
     "RevoltAI 9 names no l_Enemy row"},
    {"duel enemy",
     [](TableSetFixture& s) {
       // ChoiceType decides which table ChoiceTypeValue points into, so both cells are set: as a
       // Duel, the value 4 is looked up among the enemies.
       s.SetCell("l_EventChoice.csv", 2, "ChoiceType", "Duel");
       s.SetCell("l_EventChoice.csv", 2, "ChoiceTypeValue", "4");
     },
     "l_EventChoice.csv", 2, "ChoiceTypeValue 4 names no l_Enemy row"},
    {"item",
     [](TableSetFixture& s) {
       // The meaning of Value depends on Type. With AddItem the 9 is looked up in l_ItemBuff,
       // while the next case leaves the fixture's type alone and the same 9 is looked up in
       // l_Cargo.
       s.SetCell("l_ResultType.csv", 2, "Type", "AddItem");
       s.SetCell("l_ResultType.csv", 2, "Value", "9");
     },
     "l_ResultType.csv", 2, "Value 9 names no l_ItemBuff row"},
    {"cargo", [](TableSetFixture& s) { s.SetCell("l_ResultType.csv", 2, "Value", "9"); }, "l_ResultType.csv",
     2, "Value 9 names no l_Cargo row"},
    {"pet id",
     [](TableSetFixture& s) {
       // RemovePet turns Value into a pet id, so 3 is looked up in l_Pet.
       s.SetCell("l_ResultType.csv", 2, "Type", "RemovePet");
       s.SetCell("l_ResultType.csv", 2, "Value", "3");
     },
     "l_ResultType.csv", 2, "Value 3 names no l_Pet row"},
    {"chapter", [](TableSetFixture& s) { s.SetCell("l_WeatherPool.csv", 2, "WeatherPoolID", "9"); },
     "l_WeatherPool.csv", 2, "WeatherPoolID 9 names no l_Chapter row"},
    {"name pool", [](TableSetFixture& s) { s.SetCell("l_Class.csv", 2, "SailorNamePoolID", "4"); },
     "l_Class.csv", 2, "class Navigator can be recruited but its SailorNamePoolID 4 has no l_NamePool entry"},
    {"asset", [](TableSetFixture& s) { Drop(s, "l_SailorAsset.csv", 3); }, "l_Sailor.csv", 4,
     "class Chef can be recruited but has no l_SailorAsset picture"},
    {"guide page", [](TableSetFixture& s) { s.SetCell("l_DuelSkills.csv", 2, "GuideContentsID", "8"); },
     "l_DuelSkills.csv", 2, "GuideContentsID 8 names no l_GuideContents row"},
    {"preceding node",
     [](TableSetFixture& s) { s.SetCell("l_EventPool.csv", 2, "EventAddConditionValue1", "66"); },
     "l_EventPool.csv", 2, "EventAddConditionValue1 66 names no l_EventNode row"},
    {"captain class",
     [](TableSetFixture& s) {
       // The condition type selects the table here too. The case before this one keeps the
       // fixture's type and has its value looked up among the event nodes, whereas CaptainClass
       // sends the 8 to l_Class.
       s.SetCell("l_EventPool.csv", 2, "EventAddConditionType1", "CaptainClass");
       s.SetCell("l_EventPool.csv", 2, "EventAddConditionValue1", "8");
     },
     "l_EventPool.csv", 2, "EventAddConditionValue1 8 names no l_Class row"},
    {"achievement node",
     [](TableSetFixture& s) { s.SetCell("l_Achievement.csv", 2, "AchievementValue", "5"); },
     "l_Achievement.csv", 2, "AchievementValue 5 names no l_EventNode row"},

    // Texts and tuning values.
    {"text without a row", [](TableSetFixture& s) { s.SetCell("l_Pet.csv", 2, "PetNameLID", "10599"); },
     "l_Pet.csv", 2, "PetNameLID 10599 has no l_Language row"},
    {"empty Korean text",
     [](TableSetFixture& s) { s.SetCell("l_Language.csv", s.LineOf("l_Language.csv", "10200"), "KOR", ""); },
     "l_ShipType.csv", 2, "ShipNameLID 10200 has an empty KOR text"},
    {"empty English interface text",
     [](TableSetFixture& s) { s.SetCell("l_Language.csv", s.LineOf("l_Language.csv", "33"), "ENG", ""); },
     "l_Language.csv", 0, "interface text OK (33) has an empty ENG text"},
    {"missing tuning key", [](TableSetFixture& s) { Drop(s, "l_SystemVariable.csv", 48); },
     "l_SystemVariable.csv", 0, "key StartMoney is missing"},
    {"tuning value that does not convert",
     [](TableSetFixture& s) { s.SetCell("l_SystemVariable.csv", 48, "Data", "lots"); },
     "l_SystemVariable.csv", 48, "StartMoney is read as a whole number"},
    {"tuning divisor of zero", [](TableSetFixture& s) { s.SetCell("l_SystemVariable.csv", 21, "Data", "0"); },
     "l_SystemVariable.csv", 21, "SailingSkillContributeRatio 0 must be above 0"},

    // Rows the game cannot do without.
    {"chapter without weather", [](TableSetFixture& s) { Drop(s, "l_WeatherPool.csv", 2); }, "l_Chapter.csv",
     2, "chapter 1 has no l_WeatherPool rows"},
    {"chapter without events",
     [](TableSetFixture& s) {
       // Both pools have to be taken away, since a chapter can draw from either one. Pool 5 offers
       // no events in this set, and the second pool is set to 0.
       s.SetCell("l_Chapter.csv", 2, "EventPool1", "5");
       s.SetCell("l_Chapter.csv", 2, "EventPool2", "0");
     },
     "l_Chapter.csv", 2, "chapter 1 has no events to draw"},
    {"speech line", [](TableSetFixture& s) { Drop(s, "l_Dialogue.csv", 23); }, "l_Dialogue.csv", 0,
     "class Chef has no line for trigger Intro"},
    {"unreachable node",
     [](TableSetFixture& s) { s.Append("l_EventNode.csv", "3,1,11600,0,0,0,0,0,0,0,0,0,0,"); },
     "l_EventNode.csv", 4, "node 3 cannot be reached"},
    {"event that cannot end",
     [](TableSetFixture& s) { s.SetCell("l_EventChoice.csv", 2, "SuccessNodeID", "1"); }, "l_Event.csv", 2,
     "event 1 cannot end"},

    // What a file, a spreadsheet or a server can slip in.
    {"duplicate tuning id", [](TableSetFixture& s) { s.SetCell("l_SystemVariable.csv", 3, "Id", "1"); },
     "l_SystemVariable.csv", 3, "duplicate Id 1 (first on line 2)"},
    {"header-only table", [](TableSetFixture& s) { s.Line("l_Port.csv", 2) = ""; }, "l_Port.csv", 1,
     "the table has no rows"},
    {"broken UTF-8", [](TableSetFixture& s) { s.SetCell("l_Cargo.csv", 2, "CargoIcon", "Ic\xC3on"); },
     "l_Cargo.csv", 2, "is not UTF-8"},
    {"cell wrapped whole in quotes", [](TableSetFixture& s) { s.SetCell("l_Cargo.csv", 2, "CargoIcon", "\"Rum\""); },
     "l_Cargo.csv", 2, "begins with a quote a spreadsheet would take as CSV quoting; write it \"\"\"Rum\"\"\""},
    {"cell that only begins with a quote",
     [](TableSetFixture& s) { s.SetCell("l_Cargo.csv", 2, "CargoIcon", "\"Rum\" cask"); }, "l_Cargo.csv", 2,
     "begins with a quote a spreadsheet would take as CSV quoting"},
    {"number beyond its cell kind", [](TableSetFixture& s) { s.SetCell("l_Pet.csv", 2, "Gold", "3000000000"); },
     "l_Pet.csv", 2, "outside the 32-bit integer range"},
    {"tuning value outside its range",
     [](TableSetFixture& s) { s.SetCell("l_SystemVariable.csv", 2, "Data", "99999999"); }, "l_SystemVariable.csv",
     2, "MaxStorySlot 99999999 is outside 1 to 100"},
    {"more free slots than slots",
     [](TableSetFixture& s) { s.SetCell("l_SystemVariable.csv", 3, "Data", "50"); }, "l_SystemVariable.csv", 3,
     "FreeStorySlot 50 is more than MaxStorySlot"},

    // Percentages.
    {"weather threshold", [](TableSetFixture& s) { s.SetCell("l_WeatherPool.csv", 2, "FogRate", "120"); },
     "l_WeatherPool.csv", 2, "FogRate 120 is outside 0 to 100"},
    {"hidden branch chance",
     [](TableSetFixture& s) { s.SetCell("l_EventChoice.csv", 2, "HideSuccess", "-5"); }, "l_EventChoice.csv",
     2, "HideSuccess -5 is outside 0 to 100"},
};

// Makes a separate test of each array entry. By default gtest names them by their index in the
// array, so the name of a failing test gives the position and its message the description in
// "what".
INSTANTIATE_TEST_SUITE_P(EveryKind, TableCheckerCaseTest, testing::ValuesIn(kBrokenCases));

TEST(TableCheckerTest, AFailedTableIsReportedOnceNotThroughEveryReference) {
  TableSetFixture fixture;
  // Header names are case-sensitive, so Id does not count as ID and the table fails to load.
  // Events and choices refer to its rows, and without special treatment each such reference would
  // add a problem that its id names no row.
  fixture.SetCell("l_EventNode.csv", 1, "ID", "Id");
  TableChecker::Report report = Check(fixture);
  ASSERT_EQ(report.problems.size(), 1u) << Listing(report);
  EXPECT_EQ(report.problems[0].Describe(), "l_EventNode.csv:1: missing column ID");
  // The summary marks a failed table as not loaded where a clean one shows its row count.
  EXPECT_NE(report.Summary().find("l_EventNode not loaded"), std::string::npos);
}

TEST(TableCheckerTest, AColumnTheGameDoesNotReadIsToldButTheSetStillReads) {
  TableSetFixture fixture;
  // Only the header grows, so the rows are one cell shorter than it. That adds no second problem,
  // because no read column lacks its cell.
  fixture.Line("l_Pet.csv", 1) += ",Notes";
  TableChecker::Report report = Check(fixture);
  ASSERT_EQ(report.problems.size(), 1u) << Listing(report);
  EXPECT_EQ(report.problems[0].Describe(), "l_Pet.csv:1: unknown column Notes: the game reads no such column");
  // Clean() is not the same as an empty problem list: the unknown column is reported, yet the set
  // still counts as clean because the game can read it. Code that wants to show such notes has to
  // look at the problems as well.
  EXPECT_TRUE(report.Clean());
}

}  // namespace
}  // namespace tidebook
