/*
 * Checks how ResourceFiles turns a resource path without extension into the text of a file under
 * the root's data folder. The fixture points the root at a temporary folder through an environment
 * variable.
 */
#include "platform/ResourceFiles.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "support/TempFolder.h"

namespace tidebook {
namespace {

class ResourceFilesTest : public ::testing::Test {
 protected:
  void SetUp() override { setenv("TIDEBOOK_RESOURCES", root.path().c_str(), 1); }
  void TearDown() override { unsetenv("TIDEBOOK_RESOURCES"); }
  testing::TempFolder root;
};

TEST_F(ResourceFilesTest, ReadsTextAssetsByResourcePath) {
  root.Write("data/CsvTable/CSVOutput/l_Ship.csv", "Id,Name\n1,Sloop\n");
  root.Write("data/Notes/readme.txt", "plain");
  EXPECT_EQ(ResourceFiles::LoadText("CsvTable/CSVOutput/l_Ship"), "Id,Name\n1,Sloop\n");
  EXPECT_EQ(ResourceFiles::LoadText("Notes/readme"), "plain");
  EXPECT_EQ(ResourceFiles::LoadText("CsvTable/CSVOutput/l_Pet"), std::nullopt);
  // This names a folder, which gives none just like a missing file.
  EXPECT_EQ(ResourceFiles::LoadText("CsvTable/CSVOutput"), std::nullopt);
}

TEST_F(ResourceFilesTest, PathsThatLeaveTheResourceFolderGiveNone) {
  root.Write("secret.csv", "outside the data folder");
  root.Write("data/CsvTable/inside.csv", "inside");
  const std::string absolute = root / "secret";
  // The last forms include paths that would resolve to the existing inside.csv; they are refused
  // for their spelling, not for where they lead.
  for (const std::string& path : {std::string("../secret"), std::string("CsvTable/../../secret"),
                                  absolute, std::string("CsvTable//inside"),
                                  std::string("./CsvTable/inside"), std::string()}) {
    EXPECT_EQ(ResourceFiles::LoadText(path), std::nullopt) << path;
  }
  EXPECT_EQ(ResourceFiles::LoadText("CsvTable/inside"), "inside");
}

TEST(ResourceFiles, TheDefaultRootIsTheSourceTree) {
  // Uses no fixture, because the variable has to be absent for the default to apply.
  unsetenv("TIDEBOOK_RESOURCES");
  EXPECT_TRUE(std::filesystem::exists(ResourceFiles::Root() / "CMakeLists.txt"));
}

}  // namespace
}  // namespace tidebook
