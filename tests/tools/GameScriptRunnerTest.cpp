/*
 * Checks what the test helpers themselves report when a run goes wrong, so that a failure can be
 * understood from its message alone. RunGameScript answers with a failed AssertionResult, while
 * RunTool throws a std::runtime_error when its program is missing.
 */
#include <gtest/gtest.h>

#include <string>

#include "support/TempFolder.h"
#include "support/ToolRunner.h"

namespace tidebook {
namespace {

using testing::ScopedEnv;
using testing::TempFolder;

// What a failing interface script test says: the game's own failing line, and where the
// screenshots and the log are, so nobody has to go looking in the build folder.
TEST(GameScriptRunner, AFailingStepIsReportedWithItsLineAndWhereTheShotsAndLogAre) {
  TempFolder home;
  // The step expected to fail is on the second line, which is why the message must contain the
  // script path followed by ":2: ".
  const std::string script = home.Write("broken.txt", "frames 2\nexpect NoSuchObject\n").string();
  const ::testing::AssertionResult result = testing_support::RunGameScript(script, home.path(), "en", "broken");
  ASSERT_FALSE(result);
  const std::string message = result.message();
  EXPECT_NE(message.find("exited with 1"), std::string::npos) << message;
  EXPECT_NE(message.find(script + ":2: "), std::string::npos) << message;
  EXPECT_NE(message.find("NoSuchObject"), std::string::npos) << message;
  EXPECT_NE(message.find("test-shots/en/"), std::string::npos) << message;
  EXPECT_NE(message.find("en-broken.log"), std::string::npos) << message;
}

TEST(GameScriptRunner, AMissingBinaryIsNamedByItsPath) {
  TempFolder empty;
  // Both helpers look for their programs in this folder, so the variable must stay set until the
  // end of the test. The script any.txt is never written, since the missing binary is what must be
  // reported.
  ScopedEnv binary_dir("TIDEBOOK_TEST_BINARY_DIR", empty.path());
  const ::testing::AssertionResult result = testing_support::RunGameScript("any.txt", empty.path(), "en", "missing");
  ASSERT_FALSE(result);
  EXPECT_NE(std::string(result.message()).find("no game binary at \"" + empty.path() + "/tidebook\""),
            std::string::npos)
      << result.message();
  try {
    testing_support::RunTool({"--version"});
    ADD_FAILURE() << "a missing tool binary went unnoticed";
  } catch (const std::runtime_error& failure) {
    EXPECT_EQ(std::string(failure.what()), "no tool binary at " + empty.path() + "/tidebook-tools");
  }
}

}  // namespace
}  // namespace tidebook
