#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/SoundClip.h"

namespace tidebook {

// Every sound of the game by resource path ("Sound/Node/Dice"), rendered once at start from the
// manifest assets/sound/clips.txt. Each manifest line is
//   RESOURCE_PATH  effect NAME        (a recipe of EffectSynth)
//   RESOURCE_PATH  tune FILE.notes    (a note score beside the manifest, looping)
// A line that cannot be made is reported with its file and line and left out; the rest load.
class SoundLibrary {
 public:
  static SoundLibrary FromManifest(const std::filesystem::path& manifest, int sample_rate);
  static std::filesystem::path DefaultManifestPath();

  // None for a path with no clip.
  const SoundClip* Find(std::string_view path) const;
  std::vector<std::string> Paths() const;
  void Add(std::shared_ptr<SoundClip> clip);

 private:
  std::map<std::string, std::shared_ptr<SoundClip>, std::less<>> clips_;
};

}  // namespace tidebook
