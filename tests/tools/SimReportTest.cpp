/*
 * Runs the simulator with --report and inspects the HTML page it writes as plain text. One test
 * looks for the expected sections and shapes and for the absence of outside references; the other
 * makes the write fail and expects exit code 1 with the path on stderr.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/AtomicFile.h"
#include "support/TempFolder.h"
#include "support/ToolRunner.h"

namespace tidebook {
namespace {

using testing_support::RunTool;

// The designers' report is one page a browser opens offline: charts drawn inline, nothing
// fetched, nothing run, every event graph present.
TEST(SimReport, TheReportIsOneSelfContainedPageOfChartsAndEventGraphs) {
  testing::TempFolder folder;
  const std::string report = folder / "balance.html";
  const auto result = RunTool({"sim", "--stories", "2", "--voyages", "2", "--seed", "3", "--no-disk", "--report", report});
  ASSERT_EQ(result.exit_code, 0) << result.err;
  // An unreadable report becomes an empty string, so the checks below fail instead of the test
  // throwing.
  const std::string html = AtomicFile::Read(report).value_or("");
  // rfind from position 0 can match only at the very start, which makes this a prefix check.
  EXPECT_EQ(html.rfind("<!DOCTYPE html>", 0), 0u);
  EXPECT_NE(html.find("</html>"), std::string::npos);
  for (const char* section : {"By chapter level", "Voyage length", "Desertions and deaths", "Arcs and endings",
                              "Event graphs", "Dice, search and duel odds"}) {
    EXPECT_NE(html.find(section), std::string::npos) << section;
  }
  EXPECT_NE(html.find("<circle"), std::string::npos) << "no event node was drawn";
  EXPECT_NE(html.find("<rect"), std::string::npos) << "no bar was drawn";
  // These are searched for in the whole page, so even visible text containing one of them would
  // fail the test.
  for (const char* outside : {"<script", "src=", "href=", "url(http", "@import"}) {
    EXPECT_EQ(html.find(outside), std::string::npos) << outside;
  }
}

TEST(SimReport, AReportThatCannotBeWrittenFailsNamingItsPath) {
  testing::TempFolder folder;
  const std::string report = folder / "missing-folder/balance.html";
  const auto result = RunTool({"sim", "--stories", "1", "--voyages", "1", "--no-disk", "--report", report});
  EXPECT_EQ(result.exit_code, 1);
  EXPECT_NE(result.err.find("missing-folder/balance.html"), std::string::npos) << result.err;
}

}  // namespace
}  // namespace tidebook
