/*
 * Publishes a folder of tables with the command-line tool, serves the result over local HTTP and
 * downloads it into an empty home folder. The three downloads share one home and one server, so
 * their order matters: the first fills the folder, the second finds version 6 already there, and
 * the third meets a spoiled version file and has to leave the earlier tables in place.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "support/LocalHttpServer.h"
#include "support/ToolRunner.h"

namespace tidebook {
namespace {

using testing_support::FreshTemporaryFolder;
using testing_support::RunTool;
using testing_support::WriteTextFile;

bool Contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

TEST(TablesPublishAndDownload, ADesignerPublishesAndTheGameFolderDownloads) {
  const auto source = FreshTemporaryFolder("publish-source");
  const auto site = FreshTemporaryFolder("publish-site");
  const auto home = FreshTemporaryFolder("download-home");
  // The game takes a whole set only: the shipped one, plus a table of a later game.
  std::filesystem::copy(std::filesystem::path(TIDEBOOK_RESOURCE_DIR) / "data/CsvTable/CSVOutput", source,
                        std::filesystem::copy_options::overwrite_existing | std::filesystem::copy_options::recursive);
  // The temporary stream closes at the end of this statement, so the added name is on disk before
  // the publisher reads the folder.
  std::ofstream(source / "l_TableInfo.csv", std::ios::app) << "l_Someday\n";
  WriteTextFile(source / "l_Someday.csv", "A\n1\n");

  const auto published = RunTool({"tables", "publish", source.string(), site.string(), "--version", "6", "--base", "5"});
  ASSERT_EQ(published.exit_code, 0) << published.err;
  // A table the game cannot load is reported but does not fail the publish, which has already
  // returned 0 here.
  EXPECT_TRUE(Contains(published.out, "l_Someday has no loading entry")) << published.out;

  LocalHttpServer server;
  server.ServeFolder(site);
  server.Start();
  const std::vector<std::string> environment = {"TIDEBOOK_HOME=" + home.string()};
  const auto first = RunTool({"tables", "download", "--base-url", server.BaseUrl()}, environment);
  EXPECT_EQ(first.exit_code, 0) << first.out << first.err;
  EXPECT_TRUE(Contains(first.out, "progress 100%")) << first.out;
  EXPECT_TRUE(Contains(first.out, "server version 6 (base 5)")) << first.out;
  EXPECT_TRUE(Contains(first.out, "fetched: l_")) << first.out;
  EXPECT_TRUE(Contains(first.out, " l_Cargo,")) << first.out;
  EXPECT_TRUE(Contains(first.out, "refused (no loading entry in this game): l_Someday\n")) << first.out;
  EXPECT_TRUE(std::filesystem::exists(home / "Save/l_Cargo"));
  EXPECT_FALSE(std::filesystem::exists(home / "Save/l_Someday"));

  // The trailing slash checks that both spellings of the address reach the same files.
  const auto again = RunTool({"tables", "download", "--base-url", server.BaseUrl() + "/"}, environment);
  EXPECT_EQ(again.exit_code, 0) << again.out << again.err;
  EXPECT_TRUE(Contains(again.out, "version 6 is already downloaded")) << again.out;
  EXPECT_TRUE(Contains(again.out, "fetched: none")) << again.out;

  // The site changes while the server is running, and "six" cannot be read as a version number.
  WriteTextFile(site / "LIVE/version.txt", "six\n");
  const auto broken = RunTool({"tables", "download", "--base-url", server.BaseUrl()}, environment);
  EXPECT_EQ(broken.exit_code, 1);
  EXPECT_TRUE(Contains(broken.out, "stopped, the local tables stay as they were: version.txt does not hold"))
      << broken.out;
  EXPECT_TRUE(std::filesystem::exists(home / "Save/l_Cargo"));
}

}  // namespace
}  // namespace tidebook
