#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "BookFixture.h"
#include "records/d_Story.h"
#include "rules/DataController.h"
#include "tables/l_Sailor.h"

namespace tidebook::testing {
namespace {

// A story written through the game's own operations and left untouched, then the real binary
// headless on a tutorial script in the same app data folder.
class TutorialScript : public BookFixture {
 protected:
  void PrepareNewStory(eLanguage language) {
    ReachCover();
    DataController& game = *GameManager::I()->DataController();
    game.CreateStory(0, game.CreateCaptain(*l_Sailor::GetBaseSailorList().front()));
    game.Set_Language(language);
    game.Save();
    app_.reset();
    ResetManagers();
  }

  int RunScript(const std::string& script, const std::string& language) {
    const char* binary_dir = std::getenv("TIDEBOOK_TEST_BINARY_DIR");
    if (!binary_dir) return -1;
    const std::string shots = std::string(binary_dir) + "/test-shots/" + language;
    std::system(("mkdir -p '" + shots + "'").c_str());
    const std::string command = "cd '" + shots + "' && env TIDEBOOK_HOME='" + home_.path() +
                                "' TIDEBOOK_SYSTEM_LANGUAGE=" + language + " '" + binary_dir +
                                "/tidebook' --headless --script '" + TIDEBOOK_RESOURCE_DIR + "/tests/ui/scripts/" +
                                script + "' >/dev/null 2>" + language + "-" + script + ".log";
    const int status = std::system(command.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }
};

TEST_F(TutorialScript, TheFirstPortStayLeadsFromTheSummaryToTheShipyard) {
  PrepareNewStory(eLanguage::English);
  EXPECT_EQ(RunScript("tutorial_port.txt", "en"), 0);
}

TEST_F(TutorialScript, TheFirstPortStayInKorean) {
  PrepareNewStory(eLanguage::Korean);
  EXPECT_EQ(RunScript("tutorial_port.txt", "ko"), 0);
}

}  // namespace
}  // namespace tidebook::testing
