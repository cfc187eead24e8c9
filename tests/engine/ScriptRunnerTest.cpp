/*
 * Runs short text scripts against a headless application and checks the exit code, the failure
 * text and the state left on the screen. A ScriptScreen builds the objects, and its Run attaches a
 * runner to the application, runs it to the end and keeps the failure text for comparison. A
 * finished script gives code 0, a failing line gives code 1 with the script name, line number and
 * reason. The last test leaves the screen aside and parses command-line flags into launch options.
 */
#include <gtest/gtest.h>

#include <SDL_image.h>

#include <filesystem>
#include <string>

#include "engine/app/Application.h"
#include "engine/app/LaunchOptions.h"
#include "engine/app/ScriptRunner.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/input/InputLock.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ScrollList.h"
#include "engine/widgets/TextInput.h"
#include "support/TempFolder.h"

namespace tidebook {
namespace {

// Hands the same object back, so a component can be added in the same expression that places it.
GameObject& Place(GameObject& object, Vector2 position, Vector2 size) {
  object.transform().position = position;
  object.transform().size = size;
  return object;
}

// A small screen: a counter button with its label, a name field and a list.
struct ScriptScreen {
  ScriptScreen() {
    GameObject& root = app.world().CreateObject("Screen");
    root.transform().size = {1920, 1080};
    GameObject& count = Place(root.CreateChild("Count"), {0, -300}, {400, 88});
    auto& button = count.AddComponent<Button>();
    Label& label = Place(count.CreateChild("Label"), {0, 0}, {400, 88}).AddComponent<Label>("0");
    // The count lives only in the label's text: a click parses it, adds one and writes it back.
    // The text must therefore stay a number, since std::stoi throws on anything else.
    button.onClick = [&label] { label.SetText(std::to_string(std::stoi(label.text()) + 1)); };
    Place(root.CreateChild("Name"), {0, -150}, {600, 88}).AddComponent<TextInput>();
    GameObject& list = Place(root.CreateChild("List"), {0, 200}, {600, 400});
    list.AddComponent<ScrollList>(ScrollList::Axis::Vertical, 100, 10).SetTotalCount(100);
    list.GetComponent<ScrollList>()->RefillFromStart();
    GameObject& lock = root.CreateChild("Lock");
    lock.AddComponent<InputLock>();
    // The lock starts inactive so that taps reach the counter; the locked-screen test switches it
    // on.
    lock.SetActive(false);
  }

  // The name given to the runner here is the prefix of the expected failure texts. The runner dies
  // with this call, so its failure is copied into the member first.
  int Run(const std::string& text) {
    ScriptRunner runner("test.script", text);
    runner.Attach(app);
    const int code = app.Run();
    failure = runner.failure();
    return code;
  }

  static ApplicationOptions Headless() {
    ApplicationOptions options;
    options.headless = true;
    options.max_frames = 2000;
    return options;
  }

  Application app{Headless()};
  std::string failure;
};

TEST(ScriptRunner, TapsTypesDragsAndChecksThenExitsCleanly) {
  ScriptScreen screen;
  const tidebook::testing::TempFolder folder;
  const auto shot = std::filesystem::path(folder.path()) / "script_shot.png";
  // Both taps reach the same button, once by bare name and once by path, so the label goes from 0
  // through 1 to 2. Backspace then turns Maren into Mare.
  const int code = screen.Run(
      "# a comment, then a blank line\n"
      "\n"
      "tap Count\n"
      "tap Screen/Count\n"
      "frames 2\n"
      "expect-text Count 2\n"
      "tap Name\n"
      "type 선장 Maren\n"
      "key Backspace\n"
      "expect-text Name 선장 Mare\n"
      "key Escape\n"
      "drag List 0 -300\n"
      "wait 0.5\n"
      "expect List\n"
      "shot " + shot.string() + "\n");
  EXPECT_EQ(code, 0) << screen.failure;
  // The script drags the list up by 300; asking for more than 250 keeps the check free of the
  // exact distance scrolled.
  EXPECT_GT(screen.app.world().Find("List")->GetComponent<ScrollList>()->scrollOffset(), 250);
  SDL_Surface* image = IMG_Load(shot.c_str());
  // IMG_Load returns null on failure, so the test must stop before the size is read.
  ASSERT_NE(image, nullptr);
  EXPECT_EQ(image->w, 1920);
  EXPECT_EQ(image->h, 1080);
  SDL_FreeSurface(image);
}

TEST(ScriptRunner, AFailingLineStopsTheRunWithItsNumberAndReason) {
  struct Case {
    std::string script;
    std::string reason;
  };
  const Case cases[] = {
      {"frames 1\nexpect-text Count 5\ntap Count\n", "test.script:2: expect-text Count: shows \"0\", not \"5\""},
      {"expect Nowhere\n", "test.script:1: expect Nowhere: no shown object of that name"},
      {"type hello\n", "test.script:1: type: no text field has the keyboard"},
      {"frames x\n", "test.script:1: frames needs a number, not \"x\""},
      {"\nfly away\n", "test.script:2: unknown command \"fly\""},
  };
  for (const Case& c : cases) {
    // A fresh screen for each case keeps the count and the keyboard focus of one script out of the
    // next.
    ScriptScreen screen;
    EXPECT_EQ(screen.Run(c.script), 1) << c.script;
    EXPECT_EQ(screen.failure, c.reason);
  }
}

TEST(ScriptRunner, ATapOnALockedScreenFails) {
  ScriptScreen screen;
  // Activating the lock is the only difference from the first test, where the same tap succeeds.
  // The label still showing "0" proves the click never arrived.
  screen.app.world().Find("Screen")->FindChild("Lock")->SetActive(true);
  EXPECT_EQ(screen.Run("tap Count\n"), 1);
  EXPECT_EQ(screen.failure, "test.script:1: tap Count: covered by \"Lock\"");
  EXPECT_EQ(screen.app.world().Find("Count")->FindChild("Label")->GetComponent<Label>()->text(), "0");
}

TEST(LaunchOptions, ParsesTheTestDriverFlagsAndRejectsTheRest) {
  const LaunchOptions options = LaunchOptions::Parse({"--headless", "--script", "a.txt", "--seed", "42", "--frames", "9"});
  EXPECT_TRUE(options.headless);
  EXPECT_EQ(options.script_path, "a.txt");
  EXPECT_EQ(options.seed, 42u);
  EXPECT_EQ(options.max_frames, 9u);
  // A negative seed, a flag without its value and an unknown flag are refused with an exception
  // instead of falling back to defaults.
  EXPECT_THROW(LaunchOptions::Parse({"--seed", "-1"}), std::invalid_argument);
  EXPECT_THROW(LaunchOptions::Parse({"--script"}), std::invalid_argument);
  EXPECT_THROW(LaunchOptions::Parse({"--fast"}), std::invalid_argument);
}

}  // namespace
}  // namespace tidebook
