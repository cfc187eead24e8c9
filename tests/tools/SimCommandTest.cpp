/*
 * Runs the simulator as a separate process, once per delay to kill it while it saves and then in
 * memory to check its summary and its refusal of bad arguments. The kill test uses fork and exec
 * because it needs the process id. It then reads the saves through FileManager in this process,
 * with TIDEBOOK_HOME pointing at the folder the simulator wrote to.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/World.h"
#include "records/FileManager.h"
#include "support/TempFolder.h"
#include "support/ToolRunner.h"

namespace tidebook {
namespace {

namespace fs = std::filesystem;

std::string ToolPath() {
  const char* dir = std::getenv("TIDEBOOK_TEST_BINARY_DIR");
  return std::string(dir ? dir : ".") + "/tidebook-tools";
}

// Starts the simulator saving into home; gives its process id.
pid_t StartSimulator(const std::string& home) {
  // fork gives 0 in the child, the child's id in the parent and -1 on failure, which the caller
  // catches with ASSERT_GT.
  const pid_t child = fork();
  if (child == 0) {
    setenv("TIDEBOOK_HOME", home.c_str(), 1);
    const std::string tool = ToolPath();
    execl(tool.c_str(), tool.c_str(), "sim", "--stories", "100", "--voyages", "50", "--seed", "3", nullptr);
    // Reached only when execl fails. _exit leaves without running the exit handlers or flushing
    // the buffers copied from the test program.
    _exit(127);
  }
  return child;
}

TEST(SimCommandTest, KillingTheSimulatorAtAnyMomentLeavesEverySaveReadable) {
  for (int delay_ms : {0, 150, 400}) {
    testing::TempFolder home;
    const fs::path saves = fs::path(home.path()) / "Save";
    const pid_t child = StartSimulator(home.path());
    ASSERT_GT(child, 0);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    // The delay counts from the first story save, not from the start of the process, so the kill
    // falls in the middle of play. The deadline keeps a simulator that never saves from hanging
    // the test.
    while (!fs::exists(saves / "save_story0") && std::chrono::steady_clock::now() < deadline) {
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(delay_ms));
    kill(child, SIGKILL);
    int status = 0;
    // Returns once the child is gone, so nothing is still writing when the folder is read below.
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status)) << "the simulator ended before it was killed";

    testing::ScopedEnv home_env("TIDEBOOK_HOME", home.path());
    // Each round has a new home folder, so the singleton is reset before reading and again at the
    // end to keep one round's instance out of the next.
    Singleton<FileManager>::ResetForNewWorld();
    World world;
    int read = 0;
    for (const auto& entry : fs::directory_iterator(saves)) {
      const std::string name = entry.path().filename().string();
      // An unfinished write is a temporary file beside the save, never the save itself.
      if (name.find(".tmp-") != std::string::npos) continue;
      std::optional<std::string> text;
      ASSERT_NO_THROW(text = FileManager::I()->LoadFile(name)) << name;
      ASSERT_TRUE(text.has_value()) << name;
      EXPECT_TRUE(nlohmann::json::accept(*text)) << name << " after " << delay_ms << " ms";
      ++read;
    }
    EXPECT_GE(read, 2) << "both the system save and the story are there";
    Singleton<FileManager>::ResetForNewWorld();
  }
}

TEST(SimCommandTest, PlaysTheShippedTablesInMemoryAndRefusesBadArguments) {
  const testing_support::ToolResult played = testing_support::RunTool(
      {"sim", "--stories", "2", "--voyages", "1", "--no-disk", "--json", "--jobs", "2", "--check-saves", "every"});
  EXPECT_EQ(played.exit_code, 0) << played.err;
  ASSERT_TRUE(nlohmann::json::accept(played.out)) << played.out;
  const nlohmann::json summary = nlohmann::json::parse(played.out);
  EXPECT_EQ(summary["stories"], 2);
  EXPECT_GT(summary["days_per_second"].get<double>(), 0.0);

  // Exit code 2 stands for refused arguments: a word where a number belongs, a count of zero, and
  // an unknown choice.
  for (const std::vector<std::string>& wrong : {std::vector<std::string>{"sim", "--stories", "zero"},
                                                {"sim", "--jobs", "0"},
                                                {"sim", "--check-saves", "hourly"}}) {
    EXPECT_EQ(testing_support::RunTool(wrong).exit_code, 2) << wrong[1];
  }
  EXPECT_EQ(testing_support::RunTool({"sim", "--tables", "/no/such/folder"}).exit_code, 2);
}

}  // namespace
}  // namespace tidebook
