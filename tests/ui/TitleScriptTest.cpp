#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "support/TempFolder.h"

namespace tidebook::testing {
namespace {

// Runs the real game binary headless on a script, on its own fresh app data folder.
int RunScript(const std::string& script, const std::string& language) {
  const char* binary_dir = std::getenv("TIDEBOOK_TEST_BINARY_DIR");
  if (!binary_dir) return -1;
  TempFolder home;
  const std::string command = "env TIDEBOOK_HOME='" + home.path() + "' TIDEBOOK_SYSTEM_LANGUAGE=" + language + " '" +
                              binary_dir + "/tidebook' --headless --script '" + TIDEBOOK_RESOURCE_DIR +
                              "/tests/ui/scripts/" + script + "' >/dev/null 2>&1";
  const int status = std::system(command.c_str());
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(TitleScript, FirstStartOpensTheBookOntoATitleWithoutAStory) {
  EXPECT_EQ(RunScript("first_start.txt", "en"), 0);
}

}  // namespace
}  // namespace tidebook::testing
