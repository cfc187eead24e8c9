#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace tidebook {

// What the command line asks of a run: `--headless`, `--script FILE`, `--seed N`,
// `--frames N` (stop after N frames), `--shot FILE.png` (a last screenshot before leaving).
// The game reads the seed from Current() when it seeds its random generator.
struct LaunchOptions {
  bool headless = false;
  std::string script_path;
  std::optional<std::uint64_t> seed;
  std::uint64_t max_frames = 0;  // 0: until quit
  std::string final_shot_path;

  // Throws std::invalid_argument naming the bad argument.
  static LaunchOptions Parse(const std::vector<std::string>& arguments);
  static LaunchOptions Parse(int argc, char** argv);
  static const char* Usage();

  // The options of this run, as the game's main installed them (defaults until then).
  static const LaunchOptions& Current();
  static void SetCurrent(LaunchOptions options);
};

}  // namespace tidebook
