/*
 * Exercises loading the text table, looking texts up in the selected language, and the errors for
 * bad Code cells. The table and the current language are static state shared by the tests, so the
 * fixture loads the same four rows before each test, then unloads them and restores English. A
 * successful load replaces the earlier rows, and one that throws leaves them in place.
 */
#include "support/ShippedHeader.h"
#include "tables/l_Language.h"

#include <gtest/gtest.h>

#include <string>

#include "tables/TableError.h"

namespace tidebook {
namespace {

// The cells hold a backslash followed by n, not a line break, because the literal escapes the
// backslash; the lookup gives a real newline.
constexpr const char* kTexts =
    "Id,Code,ENG,KOR,Desc\n"
    "33,OK,OK,확인,\n"
    "10400,Cargo1,Salt,,no Korean yet\n"
    "11600,EventNode1,The fog lifts.\\nA sail on the horizon!,안개가 걷힌다.\\n수평선에 돛이 보인다!,\n"
    "11601,EventNode2,,빈 영어,\n";

class LanguageTest : public ::testing::Test {
 protected:
  void SetUp() override {
    l_Language::Unload();
    l_Language::LoadFromCSV(kTexts);
  }
  void TearDown() override {
    l_Language::Unload();
    l_Language::SetCurrentLanguage(eLanguage::English);
  }
};

TEST_F(LanguageTest, TextsInTheCurrentLanguageWithoutFallBack) {
  struct Case {
    eLanguage language;
    std::int32_t id;
    const char* text;
  };
  // A blank cell gives an empty string, not the other language's text, while an id without a row
  // gives its own number as text.
  for (const Case& c : {Case{eLanguage::English, 33, "OK"}, Case{eLanguage::Korean, 33, "확인"},
                        Case{eLanguage::Korean, 10400, ""}, Case{eLanguage::English, 11601, ""},
                        Case{eLanguage::English, 11600, "The fog lifts.\nA sail on the horizon!"},
                        Case{eLanguage::Korean, 11600, "안개가 걷힌다.\n수평선에 돛이 보인다!"},
                        Case{eLanguage::Korean, 99999, "99999"}}) {
    l_Language::SetCurrentLanguage(c.language);
    EXPECT_EQ(l_Language::GetLanguage(c.id), c.text) << c.id;
  }
  l_Language::SetCurrentLanguage(eLanguage::English);
  EXPECT_EQ(l_Language::GetLanguage(e_Language::OK), "OK");
  EXPECT_EQ(l_Language::GetLanguage(*e_Language::Numbered("Cargo", 1)), "Salt");
}

TEST_F(LanguageTest, ReloadServesTheNewRows) {
  EXPECT_EQ(l_Language::GetLanguage(33), "OK");
  l_Language::LoadFromCSV(testing::FixtureTable("l_Language", {"33,OK,Aye,예,"}));
  EXPECT_EQ(l_Language::GetLanguage(33), "Aye");
  // The fixture had a row 10400 and the new table has none, so getting the number back shows that
  // rows are replaced, not merged.
  EXPECT_EQ(l_Language::GetLanguage(10400), "10400");
}

TEST_F(LanguageTest, DicByCodeAndCodeFailures) {
  ASSERT_TRUE(l_Language::Dic().has_value());
  EXPECT_EQ(l_Language::Dic()->at(*e_Language::FromName("EventNode2"))->Id(), 11601);
  struct Case {
    const char* rows;
    const char* error;
  };
  for (const Case& c : {Case{"1,Add,Add,추가,\n1,Nothing,x,y,\n",
                             "l_Language.csv:3: column Code: \"Nothing\" is not a value of e_Language"},
                        Case{"1,Add,Add,추가,\n1,1,Add,추가,\n",
                             "l_Language.csv:3: column Code: 1 is given twice (first on line 2)"},
                        Case{"1,EventNode8311,x,y,\n",
                             "l_Language.csv:2: column Code: \"EventNode8311\" is not a value of e_Language"}}) {
    try {
      l_Language::LoadFromCSV(std::string("Id,Code,ENG,KOR,Desc\n") + c.rows);
      ADD_FAILURE() << c.error;
    } catch (const TableError& error) {
      EXPECT_EQ(std::string(error.what()), c.error);
    }
    EXPECT_EQ(l_Language::Rows().size(), 4u);
  }
}

}  // namespace
}  // namespace tidebook
