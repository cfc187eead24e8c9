/*
 * Runs the table downloader against a local HTTP server and an in-memory store, and checks what it
 * requests, stores and reports. Publish puts a set into the served folder, Download runs the
 * routine to its end, and the tests then compare the server's request list with the store. Tests
 * that loop over several cases build their own server and store for each, so nothing carries over.
 * Across the tests one rule holds: a run that fails at any of the tried points leaves the stored
 * files as they were and gives its reason in the report.
 */
#include "tables/l_TableDownloader.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "support/LocalHttpServer.h"
#include "support/MemoryTableStore.h"
#include "support/RoutineRunner.h"
#include "support/TempFolder.h"
#include "tables/TablePublisher.h"

namespace tidebook {
namespace {

// The table names the downloader may store. They also work as a minimum, since a list that leaves
// some of them out is refused.
const std::set<std::string> kLoadable = {"l_Ship", "l_Cargo", "l_Pet"};

class TableDownloaderTest : public ::testing::Test {
 protected:
  // Publishes a table set the way a designer does, into the folder the server serves.
  void Publish(int version, int base, const std::string& table_info,
               const std::map<std::string, std::string>& tables) {
    // This folder plays the designer's working folder and goes away on return, so the server sees
    // just what the publisher wrote to the site. "base" is the number in version.txt from which
    // probing starts, "version" the number of the set itself.
    testing::TempFolder source;
    source.Write("l_TableInfo.csv", table_info);
    for (const auto& [name, text] : tables) source.Write(name + ".csv", text);
    TablePublisher::Publish(source.path(), site.path(), version, base);
  }

  // Tests have to prepare the site, the stored files and the save hook before this call, because
  // it returns only when the routine has finished. The downloader is created here and stays in the
  // member afterwards so that its report can be read.
  void Download() {
    server.ServeFolder(site.path());
    server.Start();
    downloader = std::make_unique<l_TableDownloader>(store, server.BaseUrl(), kLoadable);
    runner.Start(downloader->Download_Table([this] { ++completions; }));
    runner.TickUntil([this] { return downloader->is_finished(); });
  }

  testing::TempFolder site;
  LocalHttpServer server;
  MemoryTableStore store;
  RoutineRunner runner;
  // Declared after the store it writes to, so it is destroyed before it.
  std::unique_ptr<l_TableDownloader> downloader;
  int completions = 0;
};

TEST_F(TableDownloaderTest, ProbesNumberedVersionsAndFetchesTheNewestSet) {
  Publish(8, 7, "Name\nl_Ship\n", {{"l_Ship", "Id\n8\n"}});
  // Adds cases the reader must cope with: an extra column and a blank line in the list, and a byte
  // order mark before a table.
  Publish(9, 7, "Name,Note\nl_Ship,boats\n\nl_Cargo\nl_Pet\n",
                {{"l_Ship", "\xEF\xBB\xBFId\n9\n"}, {"l_Cargo", "ID\n1\n"}, {"l_Pet", "ID\n2\n"}});
  // Takes the progress at each save. The list splits into header, l_Ship, a blank line, l_Cargo,
  // l_Pet and the empty piece after the last line feed; l_Pet is the fifth of six.
  std::vector<float> progress_at_save;
  store.before_save = [&](const std::string&) { progress_at_save.push_back(downloader->progress()); };

  Download();

  EXPECT_TRUE(downloader->report().Completed()) << downloader->report().failure;
  // cache_version is the base number from version.txt, while version is the highest number the
  // probing found.
  EXPECT_EQ(downloader->cache_version(), 7);
  EXPECT_EQ(downloader->version(), 9);
  EXPECT_FALSE(downloader->is_already_downloaded());
  EXPECT_EQ(store.files["l_Ship"], "Id\n9\n");  // byte order mark removed
  EXPECT_EQ(store.files["l_Cargo"], "ID\n1\n");
  EXPECT_EQ(store.files["l_TableInfo"], "Name,Note\nl_Ship,boats\n\nl_Cargo\nl_Pet\n");
  EXPECT_EQ(store.files["version"], "9");
  // The version is saved last, after the tables and the list it stands for, so the new number is
  // not stored ahead of its content.
  EXPECT_EQ(store.saved, (std::vector<std::string>{"l_Ship", "l_Cargo", "l_Pet", "l_TableInfo", "version"}));
  // Nothing is stored before the whole set is in: every save comes after the last table line
  // (six pieces at line feeds, the last table on line 4).
  EXPECT_EQ(progress_at_save, std::vector<float>(5, 5.0f / 6));
  EXPECT_FLOAT_EQ(downloader->progress(), 1.0f);
  EXPECT_EQ(completions, 1);

  const std::vector<LocalHttpServer::Request> requests = server.Requests();
  std::vector<std::string> paths;
  for (const auto& request : requests) paths.push_back(request.path);
  // Probing goes up by one from the base 7 and stops at the first number not found. Version 10 has
  // to be asked for to learn that 9 is the newest.
  EXPECT_EQ(paths, (std::vector<std::string>{"/LIVE/version.txt", "/LIVE/version8.txt", "/LIVE/version9.txt",
                                             "/LIVE/version10.txt", "/LIVE/9/l_TableInfo.csv",
                                             "/LIVE/9/l_Ship.csv", "/LIVE/9/l_Cargo.csv", "/LIVE/9/l_Pet.csv"}));
  for (std::size_t i = 0; i < requests.size(); ++i) {
    // The first four requests are for version files, which must come past any cache or a new
    // version could go unnoticed. Files in a numbered folder are requested without these headers.
    const bool version_file = i < 4;
    EXPECT_EQ(requests[i].Header("Pragma"), version_file ? "no-cache" : "") << requests[i].path;
    EXPECT_EQ(requests[i].Header("Cache-Control"), version_file ? "max-age=0, no-cache, no-store" : "")
        << requests[i].path;
  }
}

TEST_F(TableDownloaderTest, AnAlreadyDownloadedVersionFetchesOnlyTheVersionFiles) {
  Publish(9, 7, "Name\nl_Ship\n", {{"l_Ship", "Id\n9\n"}});
  // The stored version equals the newest on the server, while the local l_Ship differs from the
  // served one, so a needless download would show.
  store.files = {{"version", "9"}, {"l_Ship", "Id\nlocal\n"}};

  Download();

  EXPECT_TRUE(downloader->is_already_downloaded());
  EXPECT_TRUE(store.saved.empty());
  EXPECT_EQ(server.RequestedPaths(), (std::vector<std::string>{"/LIVE/version.txt", "/LIVE/version8.txt",
                                                                "/LIVE/version9.txt", "/LIVE/version10.txt"}));
  EXPECT_FLOAT_EQ(downloader->progress(), 1.0f);
  EXPECT_EQ(completions, 1);
}

TEST_F(TableDownloaderTest, NamesWithoutALoadingEntryAreNeverWritten) {
  Publish(3, 3, "Name\nl_Ship\nl_Cargo\nl_Pet\nl_Unknown\n",
          {{"l_Ship", "Id\n3\n"}, {"l_Cargo", "ID\n3\n"}, {"l_Pet", "ID\n3\n"}, {"l_Unknown", "A\n1\n"}});
  // The publisher refuses such names; a hostile or broken server need not.
  site.Write("LIVE/3/l_TableInfo.csv", "Name\n../x\n/etc/x\nl_Ship\nl_Cargo\nl_Pet\nl_Unknown\n..\n");
  // From LIVE/3 the name ../x leads to this file. Since it exists, the missing request shows that
  // the name was refused, not that a fetch failed.
  site.Write("LIVE/x.csv", "outside");

  Download();

  EXPECT_TRUE(downloader->report().Completed()) << downloader->report().failure;
  EXPECT_EQ(store.saved, (std::vector<std::string>{"l_Ship", "l_Cargo", "l_Pet", "l_TableInfo", "version"}));
  EXPECT_EQ(downloader->report().refused, (std::vector<std::string>{"../x", "/etc/x", "l_Unknown", ".."}));
  EXPECT_EQ(server.RequestedPaths(),
            (std::vector<std::string>{"/LIVE/version.txt", "/LIVE/version4.txt", "/LIVE/3/l_TableInfo.csv",
                                      "/LIVE/3/l_Ship.csv", "/LIVE/3/l_Cargo.csv", "/LIVE/3/l_Pet.csv"}));
}

TEST_F(TableDownloaderTest, AFailedOrEmptyTableFetchKeepsTheStoredCopies) {
  for (const bool empty_file : {false, true}) {
    SCOPED_TRACE(empty_file ? "empty table file" : "missing table file");
    testing::TempFolder other_site;
    LocalHttpServer other_server;
    testing::TempFolder source;
    source.Write("l_TableInfo.csv", "Name\nl_Ship\nl_Cargo\nl_Pet\n");
    source.Write("l_Ship.csv", "Id\nnew\n");
    // l_Cargo is second in the list, so the failure comes after l_Ship has been fetched and before
    // l_Pet has been tried.
    source.Write("l_Cargo.csv", "");
    source.Write("l_Pet.csv", "ID\nnew\n");
    TablePublisher::Publish(source.path(), other_site.path(), 5, 5);
    if (!empty_file) std::filesystem::remove(other_site / "LIVE/5/l_Cargo.csv");
    other_server.ServeFolder(other_site.path());
    other_server.Start();
    MemoryTableStore old;
    old.files = {{"l_TableInfo", "Name\nl_Ship\nl_Cargo\n"}, {"l_Cargo", "ID\nold\n"}, {"version", "4"}};
    l_TableDownloader run(old, other_server.BaseUrl(), kLoadable);
    // An empty completion callback has to be accepted; the wait below uses is_finished instead.
    runner.Start(run.Download_Table({}));
    runner.TickUntil([&] { return run.is_finished(); });

    EXPECT_EQ(old.files["l_Cargo"], "ID\nold\n");
    EXPECT_EQ(old.files["l_TableInfo"], "Name\nl_Ship\nl_Cargo\n");
    EXPECT_EQ(old.files["version"], "4");
    EXPECT_EQ(old.files.count("l_Pet"), 0u);
    // l_Ship had already arrived when l_Cargo failed, yet it is not stored, because saving starts
    // only once the set is complete. The report likewise lists nothing as fetched and names l_Pet,
    // which was never requested, as skipped.
    EXPECT_EQ(old.files.count("l_Ship"), 0u);
    EXPECT_TRUE(old.saved.empty());
    EXPECT_NE(run.report().failure.find("l_Cargo.csv"), std::string::npos) << run.report().failure;
    EXPECT_TRUE(run.report().fetched.empty());
    EXPECT_EQ(run.report().skipped, (std::vector<std::string>{"l_Pet"}));
    EXPECT_FLOAT_EQ(run.progress(), 1.0f);
  }
}

TEST_F(TableDownloaderTest, ABadBaseVersionEndsTheDownloadAndSaysWhy) {
  struct Case {
    const char* version_text;  // nullptr: no version.txt at all
    const char* reason;
  };
  // An empty version.txt counts as a failed fetch. "7 8" must not be read as 7, and 99999999999
  // does not fit a 32-bit integer.
  for (const Case& c : {Case{nullptr, "could not be fetched"}, Case{"seven", "does not hold a version number"},
                        Case{"", "could not be fetched"}, Case{"7 8", "does not hold a version number"},
                        Case{"99999999999", "does not hold a version number"}}) {
    SCOPED_TRACE(c.version_text ? c.version_text : "(missing)");
    testing::TempFolder other_site;
    LocalHttpServer other_server;
    if (c.version_text) other_site.Write("LIVE/version.txt", c.version_text);
    // Lets a run that fell back to 0 and went on probing find a version, which the request list
    // below would then show.
    other_site.Write("LIVE/version1.txt", "x");
    other_server.ServeFolder(other_site.path());
    other_server.Start();
    MemoryTableStore local;
    local.files = {{"l_Ship", "Id\nlocal\n"}};
    int done = 0;
    l_TableDownloader run(local, other_server.BaseUrl(), kLoadable);
    runner.Start(run.Download_Table([&] { ++done; }));
    runner.TickUntil([&] { return run.is_finished(); });

    EXPECT_NE(run.report().failure.find(c.reason), std::string::npos) << run.report().failure;
    EXPECT_TRUE(local.saved.empty());
    EXPECT_EQ(other_server.RequestedPaths(), (std::vector<std::string>{"/LIVE/version.txt"}));
    // The completion callback runs once even when the download fails, so a caller waiting for it
    // is not left hanging.
    EXPECT_EQ(done, 1);
  }
}

TEST_F(TableDownloaderTest, ATableOfTablesNamingNothingKnownIsNotStored) {
  Publish(2, 2, "Name\n", {});
  // Stands for a server that answers with an error page in place of the list. Read line by line it
  // names no loadable table, so the run must not complete or store a version.
  site.Write("LIVE/2/l_TableInfo.csv", "<html>\n<body>Sorry</body>\n</html>\n");
  store.files = {{"l_TableInfo", "Name\nl_Ship\n"}};

  Download();

  EXPECT_FALSE(downloader->report().Completed());
  EXPECT_EQ(store.files["l_TableInfo"], "Name\nl_Ship\n");
  EXPECT_EQ(store.files.count("version"), 0u);
}

// Each way a server can hand over a set the game must not take: the run stops, says why, and
// leaves every local file as it was.
TEST_F(TableDownloaderTest, ASetThatWouldBreakTheGameIsRefusedAndNothingChanges) {
  struct Case {
    const char* name;
    std::function<void(testing::TempFolder& site)> serve;
    const char* reason;
  };
  // Ignores its argument and publishes into the fixture's site. That works only because the loop
  // below passes that same folder to serve.
  const auto publish_good = [this](testing::TempFolder&) {
    Publish(6, 6, "Name\nl_Ship\nl_Cargo\nl_Pet\n", {{"l_Ship", "Id\n6\n"}, {"l_Cargo", "ID\n6\n"}, {"l_Pet", "ID\n6\n"}});
  };
  const Case cases[] = {
      {"a list naming one table", [&](testing::TempFolder& folder) {
         publish_good(folder);
         folder.Write("LIVE/6/l_TableInfo.csv", "Name\nl_Ship\n");
       }, "does not list l_Cargo, l_Pet"},
      {"a table the check refuses", [&](testing::TempFolder& folder) {
         publish_good(folder);
         folder.Write("LIVE/6/l_Pet.csv", "<html>garbage</html>");
       }, "l_Pet.csv:1: garbage"},
      {"a version older than the local one", [&](testing::TempFolder& folder) {
         publish_good(folder);
         // The base becomes 3 and there is no version4.txt, so 3 is the newest on offer, below the
         // local version 5.
         folder.Write("LIVE/version.txt", "3");
         std::filesystem::remove(folder / "LIVE/version6.txt");
       }, "older than the local version 5"},
      {"a server answering every path", [&](testing::TempFolder& folder) {
         publish_good(folder);
         // Writes five more files above base 6 than the probe limit allows, so the run has to end
         // by that limit and not by a missing file.
         for (int n = 7; n < 7 + l_TableDownloader::kMaxVersionProbes + 5; ++n) {
           folder.Write("LIVE/version" + std::to_string(n) + ".txt", "x");
         }
       }, "more than 100 versions"},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.name);
    // The cases share one site folder, so what the case before left there is cleared first.
    std::filesystem::remove_all(site / "LIVE");
    each.serve(site);
    LocalHttpServer each_server;
    each_server.ServeFolder(site.path());
    each_server.Start();
    MemoryTableStore local;
    local.files = {{"l_TableInfo", "Name\nl_Ship\nl_Cargo\nl_Pet\n"}, {"l_Ship", "Id\nold\n"}, {"version", "5"}};
    const auto before = local.files;
    l_TableDownloader run(local, each_server.BaseUrl(), kLoadable, {},
                          [](const TableChecker::FileSet& files) {
                            std::vector<TableProblem> problems;
                            for (const auto& [name, text] : files) {
                              if (text.starts_with("<")) problems.push_back({name, 1, "garbage"});
                            }
                            return problems;
                          });
    runner.Start(run.Download_Table({}));
    runner.TickUntil([&] { return run.is_finished(); });

    EXPECT_NE(run.report().failure.find(each.reason), std::string::npos) << run.report().failure;
    EXPECT_EQ(local.files, before);
    EXPECT_TRUE(local.saved.empty());
    // Bounds the traffic: even against a server with ever higher versions, the run makes at most
    // five requests beyond the probe limit.
    EXPECT_LE(each_server.RequestedPaths().size(), static_cast<std::size_t>(l_TableDownloader::kMaxVersionProbes + 5));
  }
}

TEST_F(TableDownloaderTest, AWriteFailingPartWayPutsEveryFileBack) {
  Publish(6, 6, "Name\nl_Ship\nl_Cargo\nl_Pet\n", {{"l_Ship", "Id\n6\n"}, {"l_Cargo", "ID\n6\n"}, {"l_Pet", "ID\n6\n"}});
  store.files = {{"l_TableInfo", "Name\nl_Ship\nl_Cargo\nl_Pet\n"}, {"l_Ship", "Id\nold\n"}, {"version", "5"}};
  const auto before = store.files;
  store.before_save = [](const std::string& name) {
    // l_Pet is the third table saved, so l_Ship and l_Cargo are already written when the hook
    // throws. The rollback must return l_Ship to its old text and remove l_Cargo, which had no
    // local copy before; comparing the complete map checks both.
    if (name == "l_Pet") throw std::runtime_error("No space left on device");
  };

  Download();

  EXPECT_NE(downloader->report().failure.find("No space left on device"), std::string::npos)
      << downloader->report().failure;
  EXPECT_EQ(store.files, before);
  EXPECT_TRUE(downloader->report().fetched.empty());
}

}  // namespace
}  // namespace tidebook
