/*
 * Runs "tables dump" on small CSV files and compares the printed JSON lines. The table comes from
 * the path argument or, without one, from the data folder under the resources. A missing or
 * malformed file gives exit code 1, and a table name the tool does not know gives 2.
 */
#include <gtest/gtest.h>

#include <string>

#include "support/ToolRunner.h"

namespace tidebook {
namespace {

using testing_support::FreshTemporaryFolder;
using testing_support::RunTool;
using testing_support::WriteTextFile;

TEST(TablesDump, PrintsEachRowAsOneJsonLineInColumnOrder) {
  auto folder = FreshTemporaryFolder("dump-cargo");
  // The columns are shuffled on purpose. In the output the keys have their fixed order, the extra
  // Note column is gone, {comma} has become a comma, the row with an empty first cell is left out
  // and the price 2.5 has become 2.
  WriteTextFile(folder / "l_Cargo.csv",
                "CargoPrice,CargoIcon,ID,CargoDescLID,CargoNameLID,Note\r\n"
                "120,Icon{comma}A,3,10401,10400,x\r\n,skipped\r\n2.5,Salt,4,10403,10402,y\r\n");
  auto result = RunTool({"tables", "dump", "l_Cargo", (folder / "l_Cargo.csv").string()});
  EXPECT_EQ(result.exit_code, 0) << result.err;
  EXPECT_EQ(result.out,
            "{\"ID\":3,\"CargoNameLID\":10400,\"CargoDescLID\":10401,\"CargoIcon\":\"Icon,A\",\"CargoPrice\":120}\n"
            "{\"ID\":4,\"CargoNameLID\":10402,\"CargoDescLID\":10403,\"CargoIcon\":\"Salt\",\"CargoPrice\":2}\n");
}

TEST(TablesDump, ReadsTheShippedCopyUnderTheResourceFolder) {
  auto folder = FreshTemporaryFolder("dump-resources");
  WriteTextFile(folder / "data/CsvTable/CSVOutput/l_Cargo.csv",
                "ID,CargoNameLID,CargoDescLID,CargoIcon,CargoPrice\n7,10400,10401,Rum,15\n");
  // No file is named, so the tool must find the copy through TIDEBOOK_RESOURCES, and the path
  // written above has to match where it looks.
  auto result = RunTool({"tables", "dump", "l_Cargo"}, {"TIDEBOOK_RESOURCES=" + folder.string()});
  EXPECT_EQ(result.exit_code, 0) << result.err;
  EXPECT_EQ(result.out, "{\"ID\":7,\"CargoNameLID\":10400,\"CargoDescLID\":10401,\"CargoIcon\":\"Rum\",\"CargoPrice\":15}\n");
}

TEST(TablesDump, BadTableNamesFileAndLineAndFails) {
  auto folder = FreshTemporaryFolder("dump-broken");
  auto file = folder / "l_Cargo.csv";
  WriteTextFile(file, "ID,CargoNameLID,CargoDescLID,CargoIcon,CargoPrice\n1,1,1,A,1\n2,1,1,B,1\n3,1,1,C,1\n4,1,1,D,abc\n");
  auto result = RunTool({"tables", "dump", "l_Cargo", file.string()});
  EXPECT_EQ(result.exit_code, 1);
  // Three good rows come before the bad one, yet nothing is printed: the whole table must be read
  // before the first line goes out.
  EXPECT_EQ(result.out, "");
  EXPECT_NE(result.err.find(file.string() + ":5: column CargoPrice: \"abc\" is not a number"), std::string::npos)
      << result.err;
}

TEST(TablesDump, ShowsEnumerationsByNameAndTheShippedGuide) {
  auto result = RunTool({"tables", "dump", "l_Guide"});
  EXPECT_EQ(result.exit_code, 0) << result.err;
  // Only the first row is compared, so rows added further down do not break the test.
  // GuideCategory is printed as a name while GuideType stays a number.
  EXPECT_EQ(result.out.substr(0, result.out.find('\n')),
            "{\"Id\":1,\"GuideCategory\":\"Character\",\"GuideType\":1,\"GuideTypeTitleLID\":40100}");
}

TEST(TablesDump, UnknownTableOrMissingFileFails) {
  auto unknown = RunTool({"tables", "dump", "l_Nothing"});
  EXPECT_EQ(unknown.exit_code, 2);
  EXPECT_NE(unknown.err.find("unknown table l_Nothing"), std::string::npos) << unknown.err;
  auto missing = RunTool({"tables", "dump", "l_Cargo", "/nonexistent/l_Cargo.csv"});
  EXPECT_EQ(missing.exit_code, 1);
  EXPECT_NE(missing.err.find("/nonexistent/l_Cargo.csv"), std::string::npos) << missing.err;
}

}  // namespace
}  // namespace tidebook
