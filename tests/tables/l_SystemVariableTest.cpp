/*
 * Exercises the typed key and value table: GetData finds the row of a key, converts its Data by
 * its Type and keeps the result for later calls. The rows, the index by key and the converted
 * values are static, so the fixture unloads them around each test. A bad Code cell stops the load,
 * whereas bad Data or an unknown Type is reported only when that key is asked for.
 */
#include "tables/l_SystemVariable.h"

#include <gtest/gtest.h>

#include <string>

#include "tables/TableError.h"

namespace tidebook {
namespace {

constexpr const char* kHeader = "Id,Code,Data,Type,Desc\n";

class SystemVariableTest : public ::testing::Test {
 protected:
  // Unload has to drop the converted values as well as the rows: a 500 left over from one test
  // would otherwise answer where another expects 0.
  void SetUp() override { l_SystemVariable::Unload(); }
  void TearDown() override { l_SystemVariable::Unload(); }
};

TEST_F(SystemVariableTest, ConvertsOnceAndServesTheCache) {
  l_SystemVariable::LoadFromCSV(std::string(kHeader) + "1,StartMoney,500,int,gold of a new story\n" +
                                "2,BaseShipName,{0}'s {1},string,\n");
  EXPECT_EQ(l_SystemVariable::GetData<std::int32_t>(e_SystemVariable::StartMoney), 500);
  // A row of type int can also be asked for as text.
  EXPECT_EQ(l_SystemVariable::GetData<std::string>(e_SystemVariable::StartMoney), "500");
  EXPECT_EQ(l_SystemVariable::GetData<std::string>(e_SystemVariable::BaseShipName), "{0}'s {1}");
  // A later table no longer reaches a key already converted: the cached value stays.
  l_SystemVariable::LoadFromCSV(std::string(kHeader) + "1,StartMoney,900,int,\n");
  EXPECT_EQ(l_SystemVariable::GetData<std::int32_t>(e_SystemVariable::StartMoney), 500);
  ASSERT_TRUE(l_SystemVariable::Dic().has_value());
  // The index follows the latest load even though GetData still answers 500, so the two can differ
  // until Unload.
  EXPECT_EQ(l_SystemVariable::Dic()->at(e_SystemVariable::StartMoney)->Data(), "900");
}

TEST_F(SystemVariableTest, NeverLoadedGivesEmptyValues) {
  // Without a table a lookup gives the empty value of the asked type. Once a table is loaded, a
  // key without a row is an error, as the MaxStorySlot case below shows.
  EXPECT_EQ(l_SystemVariable::GetData<std::int32_t>(e_SystemVariable::StartMoney), 0);
  EXPECT_EQ(l_SystemVariable::GetData<std::string>(e_SystemVariable::BaseShipName), "");
}

TEST_F(SystemVariableTest, LookUpFailuresNameTheFileAndLine) {
  l_SystemVariable::LoadFromCSV(std::string(kHeader) + "1,StartMoney,2.5,int,\n2,StarvingDay,3,float,\n" +
                                "3,BaseShipName,Ship,string,\n");
  struct Case {
    e_SystemVariable key;
    const char* error;
  };
  // Four separate reasons to fail: no row for the key, Data that does not fit its declared int, a
  // Type that is neither int nor string, and a valid string row asked for as a number.
  for (const Case& c : {Case{e_SystemVariable::MaxStorySlot, "l_SystemVariable.csv: no row for the key MaxStorySlot"},
                        Case{e_SystemVariable::StartMoney,
                             "l_SystemVariable.csv:2: Data of StartMoney: \"2.5\" is not a whole number"},
                        Case{e_SystemVariable::StarvingDay,
                             "l_SystemVariable.csv:3: Type of StarvingDay: \"float\" is no type (int or string)"},
                        Case{e_SystemVariable::BaseShipName,
                             "l_SystemVariable.csv:4: BaseShipName is asked for as a number: \"Ship\" is not a whole "
                             "number"}}) {
    for (int attempt = 0; attempt < 2; ++attempt) {  // nothing is cached for a failed key
      try {
        l_SystemVariable::GetData<std::int32_t>(c.key);
        ADD_FAILURE() << c.error;
      } catch (const TableError& error) {
        EXPECT_EQ(std::string(error.what()), c.error);
      }
    }
  }
}

TEST_F(SystemVariableTest, UnknownOrRepeatedCodeFailsTheWholeLoad) {
  // This good row is the state that each failed load below must leave untouched.
  l_SystemVariable::LoadFromCSV(std::string(kHeader) + "1,StartMoney,500,int,\n");
  struct Case {
    std::string rows;
    const char* error;
  };
  for (const Case& c :
       {Case{"1,StartMoney,1,int,\n2,StartGold,1,int,\n",
             "l_SystemVariable.csv:3: column Code: \"StartGold\" is not a key of e_SystemVariable"},
        Case{"1,StartMoney,1,int,\n2,StartMoney,2,int,\n",
             "l_SystemVariable.csv:3: column Code: StartMoney is given twice (first on line 2)"},
        Case{"1,startmoney,1,int,\n", "l_SystemVariable.csv:2: column Code: \"startmoney\" is not a key of e_SystemVariable"}}) {
    try {
      l_SystemVariable::LoadFromCSV(kHeader + c.rows);
      ADD_FAILURE() << c.error;
    } catch (const TableError& error) {
      EXPECT_EQ(std::string(error.what()), c.error);
    }
    ASSERT_EQ(l_SystemVariable::Rows().size(), 1u);
    EXPECT_EQ(l_SystemVariable::Dic()->size(), 1u);
    // The index holds pointers into the storage of Rows, so both must be replaced together or not
    // at all; a failed load that changed only the rows would leave the index pointing at the wrong
    // place.
    EXPECT_EQ(l_SystemVariable::Dic()->at(e_SystemVariable::StartMoney), &l_SystemVariable::Rows()[0]);
  }
}

}  // namespace
}  // namespace tidebook
