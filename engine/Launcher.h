#pragma once

#include <functional>

namespace tidebook {

class Application;

// The whole of a game's main: reads the command line (see LaunchOptions), makes the application
// (headless when asked, with a fixed frame time), lets the game build itself, runs the script
// if one is given, and gives the exit code: 0, 1 for a failed script line, 2 for bad arguments.
class Launcher {
 public:
  using StartGame = std::function<void(Application&)>;

  static int Run(int argc, char** argv, const StartGame& start_game);
};

}  // namespace tidebook
