/*
 * Checks how the text of one CSV cell turns into a whole number, a text or an enumeration value,
 * and which exception a bad cell raises. Integer cells that hold no number throw
 * std::invalid_argument, while numbers beyond 32 bits throw std::out_of_range. The last test ties
 * the enumeration helpers together by going from value to name and number and back.
 */
#include "tables/CsvCell.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "tables/e_ClassType.h"

namespace tidebook {
namespace {

TEST(CsvCell, IntegerCellsRoundHalvesToEven) {
  struct Case {
    const char* cell;
    std::int32_t expected;
  };
  // Halves go to the even neighbour, so 2.5 gives 2 but 3.5 gives 4, while 1e-400, too small for a
  // double, still counts as 0.
  for (const Case& c : {Case{"120", 120}, Case{"2.5", 2}, Case{"3.5", 4}, Case{"-0.5", 0}, Case{"-2.5", -2},
                        Case{"1e2", 100}, Case{" 7 ", 7}, Case{"+4", 4}, Case{".5", 0}, Case{"1.5E1", 15},
                        Case{"2.6", 3}, Case{"-1.2", -1}, Case{"2147483647", 2147483647},
                        Case{"-2147483648", -2147483647 - 1}, Case{"1e-400", 0}}) {
    EXPECT_EQ(CsvCell::ToInteger(c.cell), c.expected) << c.cell;
  }
}

TEST(CsvCell, IntegerCellsThatAreNoNumberFail) {
  for (const char* cell : {"", " ", "abc", "12abc", "1,5", "inf", "nan", "0x10", "1e", "--1", "."}) {
    EXPECT_THROW(CsvCell::ToInteger(cell), std::invalid_argument) << cell;
  }
  for (const char* cell : {"2147483648", "-2147483649", "1e400"}) {
    EXPECT_THROW(CsvCell::ToInteger(cell), std::out_of_range) << cell;
  }
}

TEST(CsvCell, TextCellsTurnCommaMarkersIntoCommas) {
  EXPECT_EQ(CsvCell::ToText("Icon{comma}A"), "Icon,A");
  EXPECT_EQ(CsvCell::ToText("{comma}{comma}x{comma}"), ",,x,");
  EXPECT_EQ(CsvCell::ToText("{comma"), "{comma");
  EXPECT_EQ(CsvCell::ToText(" kept as is "), " kept as is ");
}

TEST(CsvCell, EnumerationCellsByExactNameOrByNumber) {
  EXPECT_EQ(CsvCell::ToEnum<e_ClassType>("Raider"), e_ClassType::Raider);
  EXPECT_EQ(CsvCell::ToEnum<e_ClassType>("10"), e_ClassType::Raider);
  EXPECT_EQ(CsvCell::ToEnum<e_ClassType>("29"), e_ClassType::Sailor);
  // Case and length must match exactly, and a number has to belong to a declared entry, so 0 and
  // 30 fail like a misspelt name.
  for (const char* cell : {"raider", "RAIDER", "Raider ", "0", "30", "", "Raider2"}) {
    EXPECT_THROW(CsvCell::ToEnum<e_ClassType>(cell), std::invalid_argument) << cell;
  }
}

TEST(CsvCell, EnumerationNamesRoundTrip) {
  for (const auto& entry : EnumNames<e_ClassType>::entries) {
    EXPECT_EQ(EnumName(entry.value), entry.name);
    EXPECT_EQ(EnumFromName<e_ClassType>(entry.name), entry.value);
    EXPECT_EQ(EnumFromNumber<e_ClassType>(EnumNumber(entry.value)), entry.value);
  }
  EXPECT_EQ(EnumName(static_cast<e_ClassType>(99)), "");
}

}  // namespace
}  // namespace tidebook
