/*
 * Checks how the table loader fills the in-memory tables from a local store and how it seeds that
 * store from the tables shipped with the application. Each test puts texts into a memory store or
 * a temporary resource folder, runs `Load_Table` or `Copy_RresourceTable`, and then looks at the
 * rows, the recorded calls, the failure lists and the saved files. The real l_Cargo entry shows
 * what happens to parsed rows, while two recording entries show order and arguments. l_Cargo keeps
 * its rows in static state, so the fixture unloads it around each test. A second loader over the
 * same store and preferences plays the part of the next start.
 */
#include "tables/l_TableLoader.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "platform/DeviceSettings.h"
#include "support/MemoryTableStore.h"
#include "support/TempFolder.h"
#include "tables/TableError.h"
#include "tables/l_Cargo.h"

namespace tidebook {
namespace {

const std::string kCargoHeader = "ID,CargoNameLID,CargoDescLID,CargoIcon,CargoPrice\n";

std::vector<std::int32_t> CargoIds() {
  std::vector<std::int32_t> ids;
  for (const l_Cargo& row : l_Cargo::Rows()) ids.push_back(row.ID());
  return ids;
}

class TableLoaderTest : public ::testing::Test {
 protected:
  // Only l_Cargo needs unloading here: the l_Port and l_Pet entries below write to `loaded` and
  // never touch those tables' own rows.
  void SetUp() override { l_Cargo::Unload(); }
  void TearDown() override { l_Cargo::Unload(); }

  // The real l_Cargo entry and two recording ones, the second of which rejects its text.
  std::vector<l_TableLoaderHelper::Entry> Entries() {
    // The entries stand in the order l_Cargo, l_Port, l_Pet, which differs from the order the
    // tests list in l_TableInfo, so a loader that walked the entries instead of the list would be
    // caught.
    std::vector<l_TableLoaderHelper::Entry> entries;
    for (const auto& entry : l_TableLoaderHelper::Entries()) {
      if (entry.name == "LoadFromCSV_l_Cargo") entries.push_back(entry);
    }
    // The lambda captures the fixture, so a loader holding these entries must not outlive it; the
    // tests keep their loaders local. Absent text is recorded as "(none)" to tell it from an empty
    // file.
    entries.push_back({"LoadFromCSV_l_Port", [this](const std::optional<std::string>& csv) {
                         loaded.push_back("l_Port:" + csv.value_or("(none)"));
                       }});
    entries.push_back({"LoadFromCSV_l_Pet", [this](const std::optional<std::string>& csv) {
                         // The call is recorded before the throw, so a rejected l_Pet still shows
                         // up in `loaded`.
                         loaded.push_back("l_Pet");
                         if (csv == "broken") throw TableError("l_Pet.csv", 3, "not a number");
                       }});
    return entries;
  }

  // Members are initialised in declaration order: `resources` must come before the environment
  // variable that takes its path, and `home` before the preferences file placed inside it.
  testing::TempFolder home;
  // Shipped tables of the test's own: none, unless a test ships some.
  testing::TempFolder resources;
  testing::ScopedEnv resource_root{"TIDEBOOK_RESOURCES", resources.path()};
  PreferenceStore preferences{home / "prefs.json"};
  MemoryTableStore store;
  std::vector<std::string> loaded;
};

TEST_F(TableLoaderTest, LoadsInTableInfoOrderSkippingTheHeaderAndUnknownNames) {
  // The first line is skipped as the header even though it starts with l_Port; otherwise l_Port
  // would load first. The empty line does not end this list, unlike in a row table, and only the
  // first cell counts, so "l_Port,x" with its CR LF still names l_Port. Names with no entry,
  // "l_Unknown" and "../secret", are passed over without a failure.
  store.files = {{"l_TableInfo", "l_Port,header names a table\nl_Pet\n\nl_Unknown\n../secret\r\nl_Port,x\r\n"},
                 {"l_Port", "port"},
                 {"l_Pet", "pet"}};
  l_TableLoader loader(store, &preferences, Entries());
  loader.Load_Table();
  EXPECT_EQ(loaded, (std::vector<std::string>{"l_Pet", "l_Port:port"}));
  EXPECT_TRUE(loader.Failures().empty());
}

TEST_F(TableLoaderTest, ABadTableKeepsItsPreviousRowsAndTheOthersStillLoad) {
  store.files = {{"l_TableInfo", "Name\nl_Cargo\nl_Pet\nl_Port\n"},
                 {"l_Cargo", kCargoHeader + "1,10,11,Icon,5\n2,12,13,Icon,6\n"},
                 {"l_Pet", "pet"}};
  l_TableLoader loader(store, &preferences, Entries());
  loader.Load_Table();
  ASSERT_EQ(CargoIds(), (std::vector<std::int32_t>{1, 2}));

  store.files["l_Cargo"] = kCargoHeader + "7,10,11,Icon,5\n8,ten,13,Icon,6\n";
  store.files["l_Pet"] = "broken";
  loaded.clear();
  loader.Load_Table();

  EXPECT_EQ(CargoIds(), (std::vector<std::int32_t>{1, 2}));
  // l_Port has no file in the store. The loader still calls its entry, with no text, and this
  // entry accepts that, so it adds no failure; the two failures are l_Cargo and l_Pet, in list
  // order.
  EXPECT_EQ(loaded, (std::vector<std::string>{"l_Pet", "l_Port:(none)"}));
  ASSERT_EQ(loader.Failures().size(), 2u);
  EXPECT_EQ(loader.Failures()[0].table, "l_Cargo");
  EXPECT_EQ(loader.Failures()[0].source, "l_Cargo.csv");
  EXPECT_EQ(loader.Failures()[0].line, 3u);
  EXPECT_EQ(loader.Failures()[1].Describe(), "l_Pet.csv:3: not a number");
}

TEST_F(TableLoaderTest, AMissingLocalCopyFailsThatTableOnly) {
  store.files = {{"l_TableInfo", "Name\nl_Cargo\nl_Pet\n"}, {"l_Pet", "pet"}};
  l_TableLoader loader(store, &preferences, Entries());
  loader.Load_Table();
  // An absent list, as opposed to an empty one, means that the table has never been loaded since
  // the last unload.
  EXPECT_FALSE(l_Cargo::List().has_value());
  EXPECT_EQ(loaded, (std::vector<std::string>{"l_Pet"}));
  ASSERT_EQ(loader.Failures().size(), 1u);
  EXPECT_EQ(loader.Failures()[0].Describe(), "l_Cargo.csv: there is no local copy of the table");
}

TEST_F(TableLoaderTest, AMissingTableOfTablesEndsTheLoad) {
  l_TableLoader loader(store, &preferences, Entries());
  // Without the list there is nothing to go through, so this failure is thrown to the caller as
  // well as recorded, whereas a failure of a single table is just recorded.
  EXPECT_THROW(loader.Load_Table(), TableError);
  ASSERT_EQ(loader.Failures().size(), 1u);
  EXPECT_EQ(loader.Failures()[0].table, "l_TableInfo");
  EXPECT_TRUE(loaded.empty());
}

// Adds a shipped set whose list names l_NotShipped, a table with no file behind it, so a copy of
// the default set cannot complete. Tests that need a complete copy ship a shorter list first.
class FirstStartCopyTest : public TableLoaderTest {
 protected:
  void SetUp() override {
    // This override hides the base version, so the base must be called by hand or l_Cargo would
    // keep rows from an earlier test.
    TableLoaderTest::SetUp();
    ShipTables("Name\nl_Cargo\nl_Pet\nl_NotShipped\n", "cargo v1");
  }
  void ShipTables(const std::string& table_info, const std::string& cargo) {
    resources.Write("data/CsvTable/CSVOutput/l_TableInfo.csv", table_info);
    resources.Write("data/CsvTable/CSVOutput/l_Cargo.csv", cargo);
    resources.Write("data/CsvTable/CSVOutput/l_Pet.csv", "pet v1");
  }

  // The key contains the application version, so each version has its own mark: 1 once the copy is
  // complete, and 0 is read while nothing has been stored.
  const std::string preference = "Copy_RresourceTable" + DeviceSettings::Instance().ApplicationVersion();
};

TEST_F(FirstStartCopyTest, CopiesOncePerApplicationVersion) {
  ShipTables("Name\nl_Cargo\nl_Pet\n", "cargo v1");
  store.files = {{"l_NotShipped", "downloaded"}};
  l_TableLoader loader(store, &preferences, Entries());
  loader.Copy_RresourceTable();

  EXPECT_EQ(preferences.GetInt(preference), 1);
  // The list is saved first and the tables follow in its order. l_NotShipped is not in the shipped
  // list, so the downloaded file under that name is left alone.
  EXPECT_EQ(store.saved, (std::vector<std::string>{"l_TableInfo", "l_Cargo", "l_Pet"}));
  EXPECT_EQ(store.files["l_Cargo"], "cargo v1");
  EXPECT_EQ(store.files["l_NotShipped"], "downloaded");
  EXPECT_TRUE(loader.CopyFailures().empty());

  // The changed shipped set must have no effect: the mark for this version is already 1, so the
  // second loader saves nothing and "cargo v1" stays.
  ShipTables("Name\nl_Cargo\n", "cargo v2");
  store.saved.clear();
  l_TableLoader next_start(store, &preferences, Entries());
  next_start.Copy_RresourceTable();
  EXPECT_TRUE(store.saved.empty());
  EXPECT_EQ(store.files["l_Cargo"], "cargo v1");
}

// A full disk or a table missing from the build leaves the copy unfinished; it is not marked
// done, so the next start copies again instead of running without tables for good.
TEST_F(FirstStartCopyTest, ACopyCutShortIsTriedAgainAtTheNextStart) {
  store.before_save = [](const std::string& name) {
    if (name == "l_Pet") throw std::runtime_error("No space left on device");
  };
  l_TableLoader loader(store, &preferences, Entries());
  loader.Copy_RresourceTable();
  EXPECT_EQ(preferences.GetInt(preference), 0);
  // The copy carries on after a failed save: l_Pet fails on the disk error, then l_NotShipped
  // fails because it has no shipped file. Either one is enough to keep the mark at 0.
  ASSERT_EQ(loader.CopyFailures().size(), 2u);
  EXPECT_NE(loader.CopyFailures()[0].message.find("No space left on device"), std::string::npos);
  EXPECT_EQ(loader.CopyFailures()[1].source, "CsvTable/CSVOutput/l_NotShipped");

  // Both causes are removed, the failing save and the list entry without a file, so this copy can
  // finish and set the mark.
  store.before_save = nullptr;
  ShipTables("Name\nl_Cargo\nl_Pet\n", "cargo v1");
  l_TableLoader next_start(store, &preferences, Entries());
  next_start.Copy_RresourceTable();
  EXPECT_EQ(store.files["l_Pet"], "pet v1");
  EXPECT_EQ(preferences.GetInt(preference), 1);
}

// A copy written under another save key does not decrypt, a damaged one does not parse: both
// are replaced by the shipped table, which loads in their place.
TEST_F(FirstStartCopyTest, AnUnusableLocalCopyIsReplacedFromTheShippedSet) {
  ShipTables("Name\nl_Cargo\n", kCargoHeader + "4,10,11,Icon,5\n");
  struct UndecryptableCargo : MemoryTableStore {
    std::optional<std::string> LoadFile(const std::string& name) override {
      // The read fails on the content, not just the name, so once the shipped text has replaced
      // "other key" the same store reads it normally.
      if (name == "l_Cargo" && files[name] == "other key") throw std::runtime_error("bad padding");
      return MemoryTableStore::LoadFile(name);
    }
  };
  for (const std::string& local : {std::string("other key"), kCargoHeader + "1,ten,11,Icon,5\n"}) {
    UndecryptableCargo damaged;
    damaged.files = {{"l_TableInfo", "Name\nl_Cargo\n"}, {"l_Cargo", local}};
    l_TableLoader loader(damaged, &preferences, Entries());
    loader.Load_Table();
    EXPECT_EQ(CargoIds(), (std::vector<std::int32_t>{4})) << local;
    EXPECT_TRUE(loader.Failures().empty()) << local;
    EXPECT_EQ(damaged.files["l_Cargo"], kCargoHeader + "4,10,11,Icon,5\n") << local;
    // Without this the second round could find row 4 left over from the first and pass even if
    // nothing had been replaced.
    l_Cargo::Unload();
  }
}

TEST_F(FirstStartCopyTest, ANewApplicationVersionCopiesAgainOverDownloadedTables) {
  ShipTables("Name\nl_Cargo\nl_Pet\n", "cargo v1");
  // A mark left by another version has a different key, so it does not stop the copy. The
  // downloaded l_Cargo and the shorter local list are both overwritten by the shipped ones.
  preferences.SetInt("Copy_RresourceTable0.0.1-older", 1);
  store.files = {{"l_TableInfo", "Name\nl_Cargo\n"}, {"l_Cargo", "downloaded cargo"}, {"version", "12"}};
  l_TableLoader loader(store, &preferences, Entries());
  loader.Copy_RresourceTable();
  EXPECT_EQ(store.files["l_Cargo"], "cargo v1");
  EXPECT_EQ(store.files["l_TableInfo"], "Name\nl_Cargo\nl_Pet\n");
  EXPECT_EQ(preferences.GetInt(preference), 1);
}

TEST_F(FirstStartCopyTest, NoShippedTableOfTablesCopiesNothing) {
  // With no shipped list the copy cannot tell which tables to take, so it must leave the local
  // files as they are and report one failure under l_TableInfo.
  std::filesystem::remove(resources / "data/CsvTable/CSVOutput/l_TableInfo.csv");
  store.files = {{"l_TableInfo", "Name\nl_Cargo\n"}, {"l_Cargo", "kept"}};
  l_TableLoader loader(store, &preferences, Entries());
  loader.Copy_RresourceTable();
  EXPECT_TRUE(store.saved.empty());
  EXPECT_EQ(store.files["l_Cargo"], "kept");
  ASSERT_EQ(loader.CopyFailures().size(), 1u);
  EXPECT_EQ(loader.CopyFailures()[0].table, "l_TableInfo");
}

TEST(TableLoaderHelper, EveryTableOfTheGameHasALoadingEntry) {
  // The comparison is exact in both directions, so adding or removing a loading entry means
  // changing this set too.
  const std::set<std::string> expected = {
      "l_Achievement", "l_BaseMoraleCheck", "l_Cargo",     "l_Chapter",       "l_Class",     "l_ConditionType",
      "l_DayMessage",  "l_Dialogue",        "l_DuelSkills", "l_Effect",       "l_EffectType", "l_Enemy",
      "l_EventChoice", "l_EventNode",       "l_EventPool",  "l_Event",        "l_GuideContents", "l_Guide",
      "l_ItemBuff",    "l_Language",        "l_LinkBuff",   "l_NamePool",     "l_Pet",       "l_Port",
      "l_ResultType",  "l_SailorAsset",     "l_Sailor",     "l_Ship",         "l_ShipType",  "l_SystemVariable",
      "l_WeatherPool"};
  EXPECT_EQ(l_TableLoaderHelper::TableNames(), expected);
  for (const auto& entry : l_TableLoaderHelper::Entries()) {
    // `rfind` with position 0 can match only at the start, so a result of 0 means that the name
    // begins with the prefix.
    EXPECT_EQ(entry.name.rfind("LoadFromCSV_", 0), 0u) << entry.name;
  }
}

}  // namespace
}  // namespace tidebook
