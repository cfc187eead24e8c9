/*
 * Runs "tables check" on folders of CSV tables and tells three outcomes apart by exit code: 0 for
 * a set without problems, 1 for a set with problems and 2 for a folder that does not exist.
 * TableSetFixture supplies a set that passes, and a test changes cells in it before writing it
 * out.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "support/TableSetFixture.h"
#include "support/ToolRunner.h"

namespace tidebook {
namespace {

using testing_support::RunTool;
using testing_support::TableSetFixture;

TEST(TablesCheckTest, CleanSetExitsZeroWithTheSummaryOnly) {
  const auto folder = testing_support::FreshTemporaryFolder("tables-check-clean");
  TableSetFixture().Write(folder);
  const auto result = RunTool({"tables", "check", folder.string()});
  EXPECT_EQ(result.exit_code, 0) << result.out << result.err;
  // The first newline must also be the last character. Empty output would pass this line too,
  // because size() - 1 then wraps round to npos, so the searches below are needed as well.
  EXPECT_EQ(result.out.find('\n'), result.out.size() - 1) << "one line: " << result.out;
  EXPECT_NE(result.out.find("l_Achievement 1, "), std::string::npos) << result.out;
  EXPECT_NE(result.out.find("; 0 problems"), std::string::npos) << result.out;
  std::filesystem::remove_all(folder);
}

TEST(TablesCheckTest, BrokenSetNamesThePathAndLineAndExitsNonZero) {
  const auto folder = testing_support::FreshTemporaryFolder("tables-check-broken");
  TableSetFixture fixture;
  // Two kinds of problem: 99 is a proper number that names no row in another table, while "lots"
  // cannot be read at all and keeps l_Pet from loading. One run must report both.
  fixture.SetCell("l_EventChoice.csv", 2, "SuccessNodeID", "99");
  fixture.SetCell("l_Pet.csv", 2, "Gold", "lots");
  fixture.Write(folder);
  const auto result = RunTool({"tables", "check", folder.string()});
  EXPECT_EQ(result.exit_code, 1) << result.out << result.err;
  const std::string choice_line =
      (folder / "l_EventChoice.csv").string() + ":2: SuccessNodeID 99 names no l_EventNode row\n";
  EXPECT_NE(result.out.find(choice_line), std::string::npos) << result.out;
  EXPECT_NE(result.out.find((folder / "l_Pet.csv").string() + ":2: column Gold"), std::string::npos) << result.out;
  EXPECT_NE(result.out.find("l_Pet not loaded"), std::string::npos) << result.out;
  std::filesystem::remove_all(folder);
}

TEST(TablesCheckTest, AFolderThatIsNotThereIsAUsageError) {
  const auto result = RunTool({"tables", "check", "/nonexistent/tables"});
  EXPECT_EQ(result.exit_code, 2);
  EXPECT_NE(result.err.find("is no folder"), std::string::npos) << result.err;
}

}  // namespace
}  // namespace tidebook
