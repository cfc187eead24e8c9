/*
 * Checks that publishing a folder of tables writes the layout a server hands out, and that a
 * faulty set is refused before any output appears. The list in l_TableInfo.csv decides what is
 * published, not the contents of the folder. Each test builds its source and output in temporary
 * folders and inspects the LIVE folder afterwards.
 */
#include "tables/TablePublisher.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "support/TempFolder.h"

namespace tidebook {
namespace {

// Binary mode keeps line breaks as written, so the comparisons are byte for byte. A file that
// cannot be opened gives an empty string.
std::string Read(const std::filesystem::path& file) {
  std::ifstream stream(file, std::ios::binary);
  std::ostringstream text;
  text << stream.rdbuf();
  return text.str();
}

TEST(TablePublisher, WritesTheServerLayout) {
  testing::TempFolder source;
  testing::TempFolder out;
  source.Write("l_TableInfo.csv", "Name\nl_Cargo\nl_Future\n");
  source.Write("l_Cargo.csv", "ID\n1\n");
  source.Write("l_Future.csv", "A\n2\n");
  source.Write("l_NotListed.csv", "A\n3\n");

  const TablePublisher::Result result = TablePublisher::Publish(source.path(), out.path(), 9, 7);

  EXPECT_EQ(result.tables, (std::vector<std::string>{"l_Cargo", "l_Future"}));
  // l_Future has no loading entry in this program, which is reported but does not stop it from
  // being published.
  EXPECT_EQ(result.unknown, (std::vector<std::string>{"l_Future"}));
  const std::filesystem::path live = out / "LIVE";
  // With the arguments 9 and 7, version.txt holds 7, the tables go into folder 9, and a marker
  // exists for each version after 7 up to 9: version8.txt and version9.txt, but neither 7 nor 10.
  EXPECT_EQ(Read(live / "version.txt"), "7\n");
  EXPECT_FALSE(std::filesystem::exists(live / "version7.txt"));
  EXPECT_TRUE(std::filesystem::exists(live / "version8.txt"));
  EXPECT_TRUE(std::filesystem::exists(live / "version9.txt"));
  EXPECT_FALSE(std::filesystem::exists(live / "version10.txt"));
  EXPECT_EQ(Read(live / "9/l_TableInfo.csv"), "Name\nl_Cargo\nl_Future\n");
  EXPECT_EQ(Read(live / "9/l_Cargo.csv"), "ID\n1\n");
  EXPECT_TRUE(std::filesystem::exists(live / "9/l_Future.csv"));
  EXPECT_FALSE(std::filesystem::exists(live / "9/l_NotListed.csv"));
}

TEST(TablePublisher, RefusesABrokenSetBeforeWritingAnything) {
  struct Case {
    std::string table_info;
    std::string message;
  };
  // In the first two cases a valid l_Cargo is listed before the bad name, so the absence of LIVE
  // shows that the whole list is checked before the first write.
  for (const Case& c : {Case{"Name\nl_Cargo\n../l_Cargo\n", "l_TableInfo.csv:3: \"../l_Cargo\" is not a table file name"},
                        Case{"Name\nl_Cargo\nl_Missing\n", "l_Missing.csv: no such file"},
                        Case{"Name\n/etc/passwd\n", "is not a table file name"}}) {
    testing::TempFolder source;
    testing::TempFolder out;
    source.Write("l_TableInfo.csv", c.table_info);
    source.Write("l_Cargo.csv", "ID\n1\n");
    try {
      TablePublisher::Publish(source.path(), out.path(), 2, 1);
      // `ADD_FAILURE` records the error and lets the remaining cases run, where `FAIL` would leave
      // the test.
      ADD_FAILURE() << "published " << c.table_info;
    } catch (const std::runtime_error& error) {
      EXPECT_NE(std::string(error.what()).find(c.message), std::string::npos) << error.what();
    }
    EXPECT_FALSE(std::filesystem::exists(out / "LIVE"));
  }
  testing::TempFolder out;
  EXPECT_THROW(TablePublisher::Publish(out.path(), out.path(), 3, 4), std::runtime_error);
}

}  // namespace
}  // namespace tidebook
