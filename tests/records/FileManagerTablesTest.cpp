/*
 * Follows the game's tables through FileManager: copied from the shipped resources into the save
 * folder, loaded into memory, and replaced by a downloaded set. Loaded rows and build settings are
 * static state, and the resource folder and server address come from environment variables. The
 * fixture therefore reloads or unloads them around each test, and a test that changes a variable
 * must reload the settings before they are used.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <thread>

#include "platform/AtomicFile.h"
#include "platform/BuildSettings.h"
#include "records/FileManager.h"
#include "support/LocalHttpServer.h"
#include "support/SaveFolderFixture.h"
#include "support/TempFolder.h"
#include "tables/TablePublisher.h"
#include "tables/l_Cargo.h"

namespace tidebook {
namespace {

const std::string kCargoHeader = "ID,CargoNameLID,CargoDescLID,CargoIcon,CargoPrice\n";

// Gives the IDs now in the static cargo table, in row order, so a test can see which set is
// loaded.
std::vector<std::int32_t> CargoIds() {
  std::vector<std::int32_t> ids;
  for (const l_Cargo& row : l_Cargo::Rows()) ids.push_back(row.ID());
  return ids;
}

// A save folder and shipped resources of the test's own, next to the build's settings.
class FileManagerTablesTest : public testing::SaveFolderFixture {
 protected:
  // The members are already built when this body runs, so the resource variable points at the
  // temporary folder. The settings file has to be copied there before the reload looks for it.
  FileManagerTablesTest() {
    resources.Write("assets/settings.ini", *AtomicFile::Read(std::string(TIDEBOOK_RESOURCE_DIR) + "/assets/settings.ini"));
    BuildSettings::Reload();
    l_Cargo::Unload();
  }
  // Clears the static rows for the next test. A server address set inside a test body is gone by
  // now, so the reload drops it from the settings too.
  ~FileManagerTablesTest() override {
    l_Cargo::Unload();
    BuildSettings::Reload();
  }

  // Writes both the list of tables and the one table it names, since loading starts from that
  // list.
  void ShipCargo(const std::string& rows) {
    resources.Write("data/CsvTable/CSVOutput/l_TableInfo.csv", "Name\nl_Cargo\n");
    resources.Write("data/CsvTable/CSVOutput/l_Cargo.csv", kCargoHeader + rows);
  }

  // Drives the world in steps of a sixtieth of a second until the condition holds, with a short
  // real sleep so that network work can proceed. The assertion returns from this helper only, not
  // from the calling test.
  void TickUntil(const std::function<bool()>& done) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!done()) {
      ASSERT_LT(std::chrono::steady_clock::now(), deadline) << "never finished";
      world_.Tick(1.0 / 60.0);
      std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
  }

  // Declared before the variable that takes its path, and so destroyed after it.
  testing::TempFolder resources;
  testing::ScopedEnv resource_env{"TIDEBOOK_RESOURCES", resources.path()};
};

TEST_F(FileManagerTablesTest, InitTableCopiesLoadsThenRunsTheCompletionStep) {
  ShipCargo("1,10,11,Icon,5\n2,12,13,Icon,6\n");
  int completions = 0;
  std::vector<std::int32_t> ids_seen_by_completion;
  files().Init_Table([&] {
    ++completions;
    ids_seen_by_completion = CargoIds();
    // The completion step runs once the rows are loaded but before the tables are marked ready.
    EXPECT_FALSE(files().Ready_Table);
  });

  EXPECT_EQ(completions, 1);
  EXPECT_EQ(ids_seen_by_completion, (std::vector<std::int32_t>{1, 2}));
  EXPECT_TRUE(files().Ready_Table);
  EXPECT_FALSE(files().init_table_finish_handler);
  EXPECT_EQ(SaveFolderNames(), (std::vector<std::string>{"l_Cargo", "l_TableInfo"}));
  EXPECT_EQ(files().LoadFile("l_Cargo"), kCargoHeader + "1,10,11,Icon,5\n2,12,13,Icon,6\n");
}

TEST_F(FileManagerTablesTest, WithoutAnyTablesTheCompletionStepStillRuns) {
  int completions = 0;
  files().Init_Table([&] { ++completions; });
  EXPECT_EQ(completions, 1);
  EXPECT_TRUE(files().Ready_Table);
  EXPECT_FALSE(l_Cargo::List().has_value());
  ASSERT_NE(files().table_loader, nullptr);
  // The missing table list is recorded as a failure, yet it does not hold back completion.
  ASSERT_EQ(files().table_loader->Failures().size(), 1u);
  EXPECT_EQ(files().table_loader->Failures()[0].table, "l_TableInfo");
}

TEST_F(FileManagerTablesTest, DownloadReplacesTheTablesAndReloadsThem) {
  ShipCargo("1,10,11,Icon,5\n");
  files().Init_Table({});
  ASSERT_EQ(CargoIds(), (std::vector<std::int32_t>{1}));

  // A server set is the whole table set; the game checks it before it takes it.
  testing::TempFolder source;
  testing::TempFolder site;
  const std::filesystem::path shipped = std::filesystem::path(TIDEBOOK_RESOURCE_DIR) / "data/CsvTable/CSVOutput";
  for (const auto& entry : std::filesystem::directory_iterator(shipped)) {
    source.Write(entry.path().filename(), *AtomicFile::Read(entry.path().string()));
  }
  // Two more goods, named like the first one.
  const std::string cargo = *AtomicFile::Read((shipped / "l_Cargo.csv").string());
  // Skips the header line, then cuts the first row at its first comma. A row 1,10,11,Icon,5 leaves
  // ,10,11,Icon,5, and putting 40 in front makes a complete new row. Appending to the text relies
  // on the shipped file ending in a line break.
  const std::size_t row_start = cargo.find('\n') + 1;
  const std::string first_row = cargo.substr(row_start, cargo.find('\n', row_start) - row_start);
  const std::string rest_of_row = first_row.substr(first_row.find(','));
  source.Write("l_Cargo.csv", cargo + "40" + rest_of_row + "\n41" + rest_of_row + "\n");
  TablePublisher::Publish(source.path(), site.path(), 4, 3);
  const std::size_t shipped_tables =
      static_cast<std::size_t>(std::distance(std::filesystem::directory_iterator(shipped), {}));
  LocalHttpServer server;
  server.ServeFolder(site.path());
  server.Start();
  testing::ScopedEnv base_url{"TIDEBOOK_TABLE_SERVER_BASE_URL", server.BaseUrl()};
  // The address is read into the settings here, so this has to follow the variable and precede the
  // download.
  BuildSettings::Reload();

  EXPECT_EQ(files().Progress(), 0.0f);
  files().download_table();
  files().download_table();  // a second request while one runs changes nothing
  ASSERT_NE(files().table_downloader, nullptr);
  TickUntil([&] { return files().table_downloader->is_finished(); });

  EXPECT_TRUE(files().table_downloader->report().Completed()) << files().table_downloader->report().failure;
  const std::vector<std::int32_t> ids = CargoIds();
  // Guards the next line, which steps back two elements from the end.
  ASSERT_GE(ids.size(), 2u);
  EXPECT_EQ(std::vector<std::int32_t>(ids.end() - 2, ids.end()), (std::vector<std::int32_t>{40, 41}));
  EXPECT_EQ(files().Progress(), 1.0f);
  EXPECT_EQ(files().LoadFile("version"), "4");
  // The version files (the last one missing), then the table of tables and every table.
  EXPECT_EQ(server.RequestedPaths().size(), 3u + shipped_tables);
  EXPECT_TRUE(files().Ready_Table);
}

// The tables the game ships: every one named by l_TableInfo is shipped and loads cleanly.
using ShippedTablesTest = testing::SaveFolderFixture;

TEST_F(ShippedTablesTest, TheShippedSetCopiesAndLoadsWithoutAFault) {
  files().Init_Table({});
  ASSERT_NE(files().table_loader, nullptr);
  // Each fault is added as a separate failure without stopping, so one run lists them all.
  for (const TableLoadFailure& failure : files().table_loader->CopyFailures()) ADD_FAILURE() << failure.Describe();
  for (const TableLoadFailure& failure : files().table_loader->Failures()) ADD_FAILURE() << failure.Describe();
  EXPECT_TRUE(l_Cargo::List().has_value());
  l_Cargo::Unload();
}

}  // namespace
}  // namespace tidebook
