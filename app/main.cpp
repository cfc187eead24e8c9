#include <cstdio>
#include <cstdlib>
#include <string>

#include "engine/World.h"
#include "frame/GameScenes.h"
#include "platform/PlatformLog.h"

namespace {

struct BootOptions {
  bool headless = false;
  long frames = 600;
};

bool ParseOptions(int argc, char** argv, BootOptions& options) {
  for (int i = 1; i < argc; ++i) {
    const std::string argument = argv[i];
    if (argument == "--headless") {
      options.headless = true;
    } else if (argument == "--frames" && i + 1 < argc) {
      options.frames = std::strtol(argv[++i], nullptr, 10);
    } else {
      std::fprintf(stderr, "usage: tidebook [--headless] [--frames N]\n");
      return false;
    }
  }
  return options.frames > 0;
}

}  // namespace

int main(int argc, char** argv) {
  BootOptions options;
  if (!ParseOptions(argc, argv, options)) return 2;
  tidebook::PlatformLog::SetInfoEnabled(true);
  tidebook::World world;
  tidebook::RegisterGameScenes(world.scenes());
  world.scenes().LoadAsync("Main");
  for (long frame = 0; frame < options.frames; ++frame) world.Tick(1.0 / 60.0);
  world.Quit();
  tidebook::PlatformLog::Info("headless run finished after " + std::to_string(options.frames) + " frames");
  return 0;
}
