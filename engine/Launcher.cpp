/*
 * Turns a command line into one application run and an exit code. Arguments and script are both
 * read before the application is made, so an error in either prints its reason and returns 2
 * without starting anything. The game then builds itself first and the script attaches afterwards.
 */
#include "engine/Launcher.h"

#include <cstdio>
#include <exception>
#include <optional>

#include "engine/Application.h"
#include "engine/LaunchOptions.h"
#include "engine/ScriptRunner.h"

namespace tidebook {

int Launcher::Run(int argc, char** argv, const StartGame& start_game) {
  LaunchOptions launch;
  try {
    launch = LaunchOptions::Parse(argc, argv);
  } catch (const std::invalid_argument& failure) {
    std::fprintf(stderr, "tidebook: %s\n%s\n", failure.what(), LaunchOptions::Usage());
    return 2;
  }
  LaunchOptions::SetCurrent(launch);

  // Declared outside the later try block so that it outlives the application it attaches to.
  std::optional<ScriptRunner> script;
  if (!launch.script_path.empty()) {
    try {
      script.emplace(ScriptRunner::FromFile(launch.script_path));
    } catch (const std::exception& failure) {
      std::fprintf(stderr, "tidebook: %s\n", failure.what());
      return 2;
    }
  }

  ApplicationOptions options;
  options.headless = launch.headless;
  options.max_frames = launch.max_frames;
  // Headless runs are replayable: every frame lasts exactly one target frame.
  if (launch.headless) options.fixed_delta = 1.0 / 60.0;
  try {
    Application app(options);
    if (start_game) start_game(app);
    if (script) script->Attach(app);
    const int code = app.Run();
    // A failed screenshot turns 0 into 1, but a run that already ended with another code keeps it.
    if (!launch.final_shot_path.empty() && !app.SaveScreenshot(launch.final_shot_path)) return code == 0 ? 1 : code;
    return code;
  } catch (const std::exception& failure) {
    std::fprintf(stderr, "tidebook: %s\n", failure.what());
    return 1;
  }
}

}  // namespace tidebook
