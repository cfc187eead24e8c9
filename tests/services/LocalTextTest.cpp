/*
 * Checks the finished phrases LocalText builds in English and Korean, using the language table
 * read from the resource folder. The table and the current language are static and shared with
 * other tests, so the fixture loads the table afresh each time and puts both back afterwards.
 */
#include "services/LocalText.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "tables/l_Language.h"

namespace tidebook {
namespace {

using namespace std::chrono_literals;

// The shipped texts, so the words the screens show are the ones tested.
class LocalTextTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::ifstream file(std::filesystem::path(TIDEBOOK_RESOURCE_DIR) / "data/CsvTable/CSVOutput/l_Language.csv",
                       std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    // Clears rows an earlier test may have left, so that only the file's rows are in the table.
    l_Language::Unload();
    l_Language::LoadFromCSV(text.str());
  }
  void TearDown() override {
    // The last case leaves the language at Korean, which would otherwise carry over into later
    // tests.
    l_Language::SetCurrentLanguage(eLanguage::English);
    l_Language::Unload();
  }
};

TEST_F(LocalTextTest, EveryNumberCarriesTheWordsOfItsLanguage) {
  struct Case {
    eLanguage language;
    const char* voyage_1;
    const char* voyage_21;
    const char* voyage_112;
    const char* summary;
    const char* one_day;
    const char* distance;
    const char* waiting;
    const char* running;
  };
  for (const Case& c : {
           // English ordinals here follow the last digits: 21 gives 21st, but 112 gives 112th
           // because it ends in 12. Korean uses one ending for all of them.
           Case{eLanguage::English, "1st Voyage", "21st Voyage", "112th Voyage", "22nd Voyage, 9 Days", "1 Day", "69 NM",
                "9 Min 59 Sec", "1 Hour 0 Min 5 Sec"},
           Case{eLanguage::Korean, "1번째 항해", "21번째 항해", "112번째 항해", "22번째 항해, 9일", "1일", "69해리",
                "9분 59초", "1시간 0분 5초"},
       }) {
    // Switching is enough to change the phrases that follow; the table is not loaded again between
    // cases.
    l_Language::SetCurrentLanguage(c.language);
    EXPECT_EQ(LocalText::VoyageCount(1), c.voyage_1);
    EXPECT_EQ(LocalText::VoyageCount(21), c.voyage_21);
    EXPECT_EQ(LocalText::VoyageCount(112), c.voyage_112);
    EXPECT_EQ(LocalText::VoyageSummary(22, 9), c.summary);
    EXPECT_EQ(LocalText::Days(1), c.one_day);
    EXPECT_EQ(LocalText::Distance(69), c.distance);
    EXPECT_EQ(LocalText::WaitingTime(9min + 59s), c.waiting);
    EXPECT_EQ(LocalText::RunningTime(1h + 5s), c.running);
  }
}

}  // namespace
}  // namespace tidebook
