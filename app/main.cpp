#include <SDL.h>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include <cstdio>
#include <cstdlib>
#include <optional>
#include <stdexcept>
#include <string>

#include "engine/app/Application.h"
#include "engine/app/LaunchOptions.h"
#include "engine/app/ScriptRunner.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/SoundCache.h"
#include "engine/widgets/Button.h"
#include "frame/CrashReport.h"
#include "frame/GameManager.h"
#include "frame/GameScenes.h"
#include "frame/IngameSceneManager.h"
#include "platform/PlatformLog.h"
#include "platform/Version.h"
#include "rules/DataController.h"
#include "services/SoundManager.h"
#include "services/utility/GameUtility.h"
#include "ui/frame/UIManager.h"

namespace {

using namespace tidebook;

void SaveOnRequest() {
  GameManager* game = GameManager::ExistInstance() ? GameManager::I() : nullptr;
  if (!game || !game->DataController()) return;
  try {
    game->DataController()->Save();
  } catch (const std::exception& failure) {
    PlatformLog::Error(std::string("saving on the way to the background failed: ") + failure.what());
  }
}

// glibc raises its mmap threshold after each large free, so a page turn's book-sized buffers
// (and the driver's own) land in the heap afterwards and stay resident for the rest of the run.
// Fixed thresholds hand large blocks and a freed heap top back to the system. Not for the
// software renderer: its page turn makes large blocks every frame, and mapping them afresh
// each time costs it a quarter of its frame.
void KeepFreedMemoryReturned() {
#if defined(__GLIBC__)
  constexpr int kLargeBlockBytes = 128 * 1024;
  mallopt(M_MMAP_THRESHOLD, kLargeBlockBytes);
  mallopt(M_TRIM_THRESHOLD, kLargeBlockBytes);
#endif
}

// The game proper; anything that escapes it is caught by main.
int RunGame(const LaunchOptions& launch) {
  if (launch.seed) GameUtility::SetSeed(static_cast<std::uint32_t>(*launch.seed));
  if (launch.headless) {
    PlatformLog::SetInfoEnabled(true);
    // A headless run has nobody watching or listening: no display or sound card is looked for.
    ::setenv("SDL_AUDIODRIVER", "dummy", 0);
    ::setenv("SDL_VIDEODRIVER", "dummy", 0);
  }

  ApplicationOptions options;
  options.headless = launch.headless;
  options.max_frames = launch.max_frames;
  if (launch.headless) options.fixed_delta = 1.0 / 60.0;
  Application app(options);
  if (!app.renderer().software()) KeepFreedMemoryReturned();
  // A headless run has nobody listening: its clips are silent and none is made. With a window,
  // the sound output opens once the first frame is up, sounds are then made on a worker, and
  // they are kept for the next start.
  AudioSystem audio(SoundLibrary::DefaultManifestPath(), SoundCache::InAppFolder(),
                    launch.headless ? SoundLibrary::Making::Silence : SoundLibrary::Making::Sounds,
                    launch.headless ? AudioSystem::Output::OpenNow : AudioSystem::Output::OpenLater);
  if (!launch.headless) {
    app.AddFrameHook([&audio](Application& running) {
      if (running.frames_presented() == 0) return;
      audio.OpenDevice();
      audio.StartWarmUp();
    });
  }
  Button::SetClickSound([] {
    if (SoundManager* sounds = SoundManager::I()) sounds->PlayOnce(AudioSystem::FindClip("Sound/UI/Button"));
  });
  app.SetSaveRequestListener(SaveOnRequest);
  RegisterGameScenes(app.world().scenes());
  IngameSceneManager::SetInterfaceBuilder([] { UIManager::I()->Initialize_Ingame(); });

  std::optional<ScriptRunner> script;
  if (!launch.script_path.empty()) {
    try {
      script.emplace(ScriptRunner::FromFile(launch.script_path));
    } catch (const std::exception& failure) {
      std::fprintf(stderr, "tidebook: %s\n", failure.what());
      return 2;
    }
    script->Attach(app);
  }

  app.world().scenes().LoadAsync("Main");
  int exit_code = app.Run();
  if (!launch.final_shot_path.empty() && !app.SaveScreenshot(launch.final_shot_path)) exit_code = 1;
  // The runner has already said which line failed and why.
  if (script && script->failed()) exit_code = 1;
  SaveOnRequest();
  return exit_code;
}

}  // namespace

int main(int argc, char** argv) {
  CrashReport::InstallTerminateHandler();
  LaunchOptions launch;
  try {
    launch = LaunchOptions::Parse(argc, argv);
  } catch (const std::invalid_argument& failure) {
    std::fprintf(stderr, "tidebook: %s\n%s", failure.what(), LaunchOptions::Usage());
    return 2;
  }
  if (launch.show_version) {
    std::printf("tidebook %s\n", kVersion);
    return 0;
  }
  if (launch.show_help) {
    std::printf("%s", LaunchOptions::Help());
    return 0;
  }
  LaunchOptions::SetCurrent(launch);
  try {
    return RunGame(launch);
  } catch (const std::exception& failure) {
    // Nothing is saved here: the records may be half-way through a change, and the files hold
    // every action up to the last one that finished.
    const std::string message = CrashReport::MessageFor(CrashReport::Write(failure.what()));
    std::fprintf(stderr, "tidebook: %s\n", message.c_str());
    if (!launch.headless) SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "Tidebook", message.c_str(), nullptr);
    return 3;
  }
}
