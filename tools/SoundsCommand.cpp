/*
 * Loads a sound manifest into a library, renders each listed clip as a WAVE image and writes it
 * into a folder named on the command line. The folder is made before the library loads, and a clip
 * that cannot be written is counted instead of ending the run. Wrong arguments give exit code 2, a
 * folder or clip that failed gives 1.
 */
#include <cstdio>
#include <exception>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/audio/AudioDevice.h"
#include "engine/audio/SoundLibrary.h"
#include "platform/AtomicFile.h"
#include "tools/ToolCommand.h"

namespace tidebook {
namespace {

// Writes every clip of the sound manifest as a WAVE file, so that designers can listen to the
// synthesised effects and tunes outside the game.
int RunSounds(const std::vector<std::string>& arguments) {
  if (arguments.empty() || arguments.size() > 2) {
    std::fprintf(stderr, "usage: tidebook-tools sounds OUT_DIR [MANIFEST]\n");
    return 2;
  }
  const std::filesystem::path out_dir = arguments[0];
  const std::filesystem::path manifest =
      arguments.size() == 2 ? std::filesystem::path(arguments[1]) : SoundLibrary::DefaultManifestPath();
  std::error_code error;
  // The error_code overload reports failure without throwing, and a folder that already exists is
  // no error.
  std::filesystem::create_directories(out_dir, error);
  if (error) {
    std::fprintf(stderr, "sounds: cannot make %s: %s\n", out_dir.c_str(), error.message().c_str());
    return 1;
  }
  const SoundLibrary library = SoundLibrary::FromManifest(manifest, AudioDevice::kSampleRate);
  int failures = 0;
  for (const std::string& path : library.Paths()) {
    // Slashes become underscores so that each file lands directly in out_dir without subfolders:
    // a/b gives a_b.wav.
    std::string file_name = path;
    for (char& c : file_name) {
      if (c == '/') c = '_';
    }
    const std::filesystem::path file = out_dir / (file_name + ".wav");
    try {
      AtomicFile::Write(file.string(), library.Find(path)->WaveImage());
      std::printf("%s  %.2f s\n", file.c_str(), library.Find(path)->Seconds());
    } catch (const std::exception& fault) {
      std::fprintf(stderr, "sounds: %s\n", fault.what());
      ++failures;
    }
  }
  return failures == 0 ? 0 : 1;
}

// Nothing reads this object; its constructor adds the command during static initialisation.
const ToolCommand::Registrar registrar("sounds", "sounds OUT_DIR [MANIFEST]   write every synthesised clip as WAVE",
                                       RunSounds);

}  // namespace
}  // namespace tidebook
