/*
 * Checks how CSV text becomes typed rows: matching columns by header name, reading numbers, texts
 * and enumerations, accepting different layouts, and reporting errors with source, line and
 * column. A load either replaces the whole list or throws `TableError` and leaves the earlier rows
 * and their key index untouched. Rows are static per table type, so the fixture unloads both
 * tables before each test. l_Cargo serves for most tests, and a small one-column table covers
 * enumerations.
 */
#include "tables/TableRows.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tables/TableError.h"
#include "tables/e_ClassType.h"
#include "tables/l_Cargo.h"

namespace tidebook {
namespace {

// A one-column table that reads an enumeration, as the class tables do.
class ClassColumnRow : public TableRows<ClassColumnRow> {
 public:
  // Without a source argument, errors name the table by this text plus ".csv", as in
  // "l_ClassColumn.csv:3".
  static constexpr std::string_view TableName = "l_ClassColumn";
  e_ClassType ClassID() const { return classID; }
  // `Self` is a template parameter so that the same column list can be walked for a const row or a
  // modifiable one; the visitor receives the private field by reference.
  template <typename Self, typename Visit>
  static void Columns(Self& self, Visit&& visit) {
    visit(TableColumn("ClassID"), self.classID);
  }

 private:
  e_ClassType classID{};
};

struct CargoFields {
  std::int32_t id, name_lid, desc_lid;
  std::string icon;
  std::int32_t price;
  // Lets whole vectors of rows be compared with a single `EXPECT_EQ`.
  bool operator==(const CargoFields&) const = default;
};

std::vector<CargoFields> LoadedCargo() {
  std::vector<CargoFields> rows;
  for (const l_Cargo& row : l_Cargo::Rows()) {
    rows.push_back({row.ID(), row.CargoNameLID(), row.CargoDescLID(), row.CargoIcon(), row.CargoPrice()});
  }
  return rows;
}

std::string CargoLines(int count, const char* line_break = "\n") {
  std::string text = std::string("ID,CargoNameLID,CargoDescLID,CargoIcon,CargoPrice") + line_break;
  for (int id = 1; id <= count; ++id) {
    text += std::to_string(id) + ",10400,10401,Icon," + std::to_string(id * 10) + line_break;
  }
  return text;
}

class TableRowsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    l_Cargo::Unload();
    ClassColumnRow::Unload();
  }
};

TEST_F(TableRowsTest, ReadsEveryColumnByItsKind) {
  // The last line has no line break and must still count as a row. "{comma}" stands for a comma
  // inside a cell, because a plain one would split it.
  l_Cargo::LoadFromCSV("ID,CargoNameLID,CargoDescLID,CargoIcon,CargoPrice\n3,10400,10401,Icon{comma}A,120");
  EXPECT_EQ(LoadedCargo(), (std::vector<CargoFields>{{3, 10400, 10401, "Icon,A", 120}}));
  EXPECT_EQ(l_Cargo::Source(), "l_Cargo.csv");
  EXPECT_EQ(l_Cargo::LineOf(l_Cargo::Rows()[0]), 2u);
}

TEST_F(TableRowsTest, SameRowsWhateverTheLayoutOfTheText) {
  const std::vector<CargoFields> expected{{1, 10400, 10401, "Icon", 10}, {2, 10400, 10401, "Icon", 20}};
  struct Case {
    const char* what;
    std::string text;
  };
  // The cases that may be surprising: with two ID columns the last one is read, so the 9 in the
  // first is ignored; a line starting with a comma is skipped and reading goes on; an empty line
  // stops reading, so row 3 after it is dropped. A byte order mark must be removed, or the first
  // column name would not match "ID".
  const Case cases[] = {
      {"plain", CargoLines(2)},
      {"trailing line break", CargoLines(2)},
      {"no trailing line break", CargoLines(2).substr(0, CargoLines(2).size() - 1)},
      {"CR LF", CargoLines(2, "\r\n")},
      {"CR", CargoLines(2, "\r")},
      {"columns in another order", "CargoPrice,CargoIcon,ID,CargoDescLID,CargoNameLID\n10,Icon,1,10401,10400\n"
                                   "20,Icon,2,10401,10400\n"},
      {"extra columns", "Note,ID,CargoNameLID,CargoDescLID,CargoIcon,CargoPrice,Spare\n"
                        "x,1,10400,10401,Icon,10,y\nx,2,10400,10401,Icon,20,y\n"},
      {"later duplicate name wins", "ID,CargoNameLID,CargoDescLID,CargoIcon,CargoPrice,ID\n"
                                    "9,10400,10401,Icon,10,1\n9,10400,10401,Icon,20,2\n"},
      {"line beginning with a comma skipped", "ID,CargoNameLID,CargoDescLID,CargoIcon,CargoPrice\n"
                                              "1,10400,10401,Icon,10\n,5,5,5,5\n2,10400,10401,Icon,20\n"},
      {"empty line ends the table", CargoLines(2) + "\n3,10400,10401,Icon,30\n"},
      {"empty CR LF line ends the table", CargoLines(2, "\r\n") + "\r\n3,10400,10401,Icon,30\r\n"},
      {"byte order mark", "\xEF\xBB\xBF" + CargoLines(2)},
  };
  for (const Case& c : cases) {
    // Unloading first keeps a case from passing on the rows of the one before.
    l_Cargo::Unload();
    l_Cargo::LoadFromCSV(c.text);
    EXPECT_EQ(LoadedCargo(), expected) << c.what;
  }
}

TEST_F(TableRowsTest, EmptyLineAfterTenOfTwentyRowsKeepsTen) {
  std::string text = CargoLines(20);
  std::size_t after_ten = 0;
  // Steps past 11 line breaks, the header's and those of ten rows, and ends at the start of row
  // 11. The break inserted there makes an empty line, so rows 11 to 20 are cut off.
  for (int line = 0; line < 11; ++line) after_ten = text.find('\n', after_ten) + 1;
  text.insert(after_ten, "\n");
  l_Cargo::LoadFromCSV(text);
  ASSERT_EQ(l_Cargo::Rows().size(), 10u);
  EXPECT_EQ(l_Cargo::Rows().back().ID(), 10);
}

TEST_F(TableRowsTest, HeaderOnlyGivesAnEmptyList) {
  l_Cargo::LoadFromCSV("ID,CargoNameLID,CargoDescLID,CargoIcon,CargoPrice\n");
  // A loaded table without rows has a list that is present and empty, which callers can tell from
  // a table that was never loaded.
  ASSERT_TRUE(l_Cargo::List().has_value());
  EXPECT_TRUE(l_Cargo::List()->empty());
}

TEST_F(TableRowsTest, BadTextFailsWholeAndKeepsTheEarlierRows) {
  struct Case {
    std::string text;
    std::string error;
  };
  const Case cases[] = {
      {"", "l_Cargo.csv: the table is empty: there is no header line"},
      {"ID,CargoNameLID,CargoDescLID,CargoIcon\n1,10400,10401,Icon\n", "l_Cargo.csv:1: missing column CargoPrice"},
      {"ID,CargoNameLID,CargoDescLID,CargoIcon\n", "l_Cargo.csv:1: missing column CargoPrice"},
      {CargoLines(3) + "4,10400,10401,Icon,abc\n", "l_Cargo.csv:5: column CargoPrice: \"abc\" is not a number"},
      {CargoLines(1) + "2,10400,10401,Icon,\n",
       "l_Cargo.csv:3: column CargoPrice: the cell is empty, a number is needed"},
      {CargoLines(1) + "2,10400,10401\n", "l_Cargo.csv:3: column CargoIcon: the row has 3 cells, the column is cell 4"},
      {CargoLines(1) + "2,10400,10401,Icon,9e9\n",
       "l_Cargo.csv:3: column CargoPrice: \"9e9\" is outside the 32-bit integer range"},
  };
  l_Cargo::LoadFromCSV(CargoLines(2));
  for (const Case& c : cases) {
    try {
      l_Cargo::LoadFromCSV(c.text);
      ADD_FAILURE() << "loaded: " << c.text;
    } catch (const TableError& error) {
      EXPECT_EQ(std::string(error.what()), c.error);
    }
    // The two rows loaded before the loop must survive each failure, including those where good
    // rows came before the bad one.
    EXPECT_EQ(l_Cargo::Rows().size(), 2u) << c.error;
  }
}

TEST_F(TableRowsTest, FailedFirstLoadLeavesTheListAbsent) {
  EXPECT_THROW(l_Cargo::LoadFromCSV("ID\n1\n"), TableError);
  EXPECT_FALSE(l_Cargo::List().has_value());
}

TEST_F(TableRowsTest, ErrorNamesTheSourceGiven) {
  try {
    l_Cargo::LoadFromCSV("ID\n1\n", "Save/l_Cargo");
    FAIL();
  } catch (const TableError& error) {
    EXPECT_EQ(error.source(), "Save/l_Cargo");
    EXPECT_EQ(error.line(), 1u);
  }
}

TEST_F(TableRowsTest, EnumerationColumnsByNameOrNumber) {
  // The number 10 and the name Raider are two spellings of the same value, so the first two rows
  // must be equal.
  ClassColumnRow::LoadFromCSV("ClassID\n10\nRaider\nBuccaneer\n");
  ASSERT_EQ(ClassColumnRow::Rows().size(), 3u);
  EXPECT_EQ(ClassColumnRow::Rows()[0].ClassID(), e_ClassType::Raider);
  EXPECT_EQ(ClassColumnRow::Rows()[1].ClassID(), e_ClassType::Raider);
  EXPECT_EQ(ClassColumnRow::Rows()[2].ClassID(), e_ClassType::Buccaneer);
  try {
    ClassColumnRow::LoadFromCSV("ClassID\nRaider\nraider\n");
    FAIL();
  } catch (const TableError& error) {
    EXPECT_EQ(std::string(error.what()), "l_ClassColumn.csv:3: column ClassID: \"raider\" is not a value of e_ClassType");
  }
  EXPECT_EQ(ClassColumnRow::Rows().size(), 3u);
}

TEST_F(TableRowsTest, FirstFindsInFileOrder) {
  l_Cargo::LoadFromCSV(CargoLines(3));
  // The prices are 10, 20 and 30, so rows 2 and 3 both match and the earlier one is returned.
  const l_Cargo* found = l_Cargo::First([](const l_Cargo& row) { return row.CargoPrice() >= 20; });
  ASSERT_NE(found, nullptr);
  EXPECT_EQ(found->ID(), 2);
  EXPECT_EQ(l_Cargo::First([](const l_Cargo& row) { return row.ID() == 9; }), nullptr);
}

// The index finds what a scan from the top would, follows each load and goes with an unload;
// a failed load keeps the rows and their index together.
TEST_F(TableRowsTest, FindByKeyFindsWhatAScanWould) {
  EXPECT_EQ(l_Cargo::FindByKey(1), nullptr) << "never loaded";
  // The keys are unsorted, one is negative and 7 occurs twice, with icons A and C. An index that
  // kept the last duplicate would return C where a scan from the top returns A.
  l_Cargo::LoadFromCSV("ID,CargoNameLID,CargoDescLID,CargoIcon,CargoPrice\n"
                       "7,1,1,A,70\n-2,1,1,B,20\n7,1,1,C,71\n3,1,1,D,30\n");
  struct Case {
    std::int32_t key;
    const char* icon;  // nullptr for no row
  };
  for (const Case& c : {Case{7, "A"}, Case{-2, "B"}, Case{3, "D"}, Case{4, nullptr}, Case{0, nullptr}}) {
    const l_Cargo* found = l_Cargo::FindByKey(c.key);
    if (c.icon == nullptr) {
      EXPECT_EQ(found, nullptr) << c.key;
    } else {
      ASSERT_NE(found, nullptr) << c.key;
      EXPECT_EQ(found->CargoIcon(), c.icon) << "key " << c.key << " finds the first such row in file order";
      // Compares addresses, not values: the index must lead to the very row in the list, not to a
      // copy.
      EXPECT_EQ(found, l_Cargo::First([&c](const l_Cargo& row) { return row.ID() == c.key; }));
    }
  }

  l_Cargo::LoadFromCSV(CargoLines(2));
  EXPECT_EQ(l_Cargo::FindByKey(7), nullptr) << "the old rows' keys are gone";
  ASSERT_NE(l_Cargo::FindByKey(2), nullptr);
  EXPECT_EQ(l_Cargo::FindByKey(2), &l_Cargo::Rows()[1]);

  // The key 5 is readable and the failure comes in the next cell, so this also shows that keys of
  // a rejected load do not leak into the index.
  EXPECT_THROW(l_Cargo::LoadFromCSV("ID,CargoNameLID,CargoDescLID,CargoIcon,CargoPrice\n5,x,1,A,1\n"), TableError);
  EXPECT_EQ(l_Cargo::FindByKey(5), nullptr);
  EXPECT_EQ(l_Cargo::FindByKey(2), &l_Cargo::Rows()[1]) << "a failed load keeps the index of the rows kept";

  l_Cargo::Unload();
  EXPECT_EQ(l_Cargo::FindByKey(2), nullptr);
}

}  // namespace
}  // namespace tidebook
