#pragma once

#include <atomic>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/SoundCache.h"
#include "engine/audio/SoundClip.h"

namespace tidebook {

// Every sound of the game by resource path ("Sound/Node/Dice"), named from the manifest
// assets/sound/clips.txt. Each manifest line is
//   RESOURCE_PATH  effect NAME        (a recipe of EffectSynth)
//   RESOURCE_PATH  tune FILE.notes    (a note score beside the manifest, looping)
// A line that cannot be made is reported with its file and line and left out; the rest load.
// Reading the manifest makes no sound: each clip is made on first use, once per recipe, and
// kept in the cache when one is given. MakeAll (the warm-up worker) fills the cache ahead of
// use without holding what it makes; without a cache it makes and holds every recipe.
class SoundLibrary {
 public:
  // A silent library names the same clips (the game picks among them as always) but every
  // clip is empty and nothing is ever made.
  enum class Making { Sounds, Silence };
  static SoundLibrary FromManifest(const std::filesystem::path& manifest, int sample_rate,
                                   SoundCache cache = {}, Making making = Making::Sounds);
  static std::filesystem::path DefaultManifestPath();

  // None for a path with no clip.
  const SoundClip* Find(std::string_view path) const;
  std::vector<std::string> Paths() const;
  void Add(std::shared_ptr<SoundClip> clip);

  // Readies every recipe not made yet, in manifest order, until stop is set.
  void MakeAll(const std::atomic<bool>& stop) const;
  // How many recipes this library has synthesised (not read from the cache).
  int Synthesised() const { return synthesised_ ? synthesised_->load() : 0; }

 private:
  std::map<std::string, std::shared_ptr<SoundClip>, std::less<>> clips_;
  std::vector<std::function<void()>> warm_ups_;  // one a recipe, in manifest order
  std::shared_ptr<std::atomic<int>> synthesised_;
};

}  // namespace tidebook
