/*
 * Builds the library of clips from a manifest that gives each resource path an effect or a tune.
 * Lines with the same kind and source share one Recipe, which fetches samples from the cache or
 * synthesises them when a clip first asks. FromManifest checks sources but renders nothing;
 * MakeAll can then warm the recipes ahead of use. Faults in the manifest or a source are logged,
 * and the paths concerned are left out.
 */
#include "engine/audio/SoundLibrary.h"

#include <fstream>
#include <map>
#include <mutex>
#include <optional>
#include <sstream>
#include <stdexcept>

#include "engine/audio/EffectSynth.h"
#include "engine/audio/NoteScore.h"
#include "engine/audio/TuneSynth.h"
#include "platform/PlatformLog.h"
#include "platform/ResourceFiles.h"

namespace tidebook {

namespace {

struct ClipOrder {
  std::string where;  // file:line, for messages
  std::string path;
  std::string kind;
  std::string source;
};

std::vector<ClipOrder> ReadManifest(const std::filesystem::path& manifest) {
  std::ifstream file(manifest);
  if (!file) {
    PlatformLog::Error(manifest.string() + ": cannot read the sound manifest; the game runs without sounds");
    return {};
  }
  std::vector<ClipOrder> orders;
  std::string line;
  for (int number = 1; std::getline(file, line); ++number) {
    // Here any '#' starts a comment, even inside a word, unlike in the note text.
    if (const std::size_t hash = line.find('#'); hash != std::string::npos) line.resize(hash);
    std::istringstream words(line);
    // Blank and comment lines are counted too, so the number matches what an editor shows.
    ClipOrder order{manifest.string() + ":" + std::to_string(number)};
    if (!(words >> order.path)) continue;
    std::string extra;
    // Exactly three words pass: a missing source or a fourth word drops the line, and the rest of
    // the manifest is still read.
    if (!(words >> order.kind >> order.source) || (words >> extra) ||
        (order.kind != "effect" && order.kind != "tune")) {
      PlatformLog::Error(order.where + ": a line is RESOURCE_PATH effect NAME or RESOURCE_PATH tune FILE");
      continue;
    }
    orders.push_back(std::move(order));
  }
  return orders;
}

std::optional<std::string> ReadText(const std::filesystem::path& path) {
  std::ifstream file(path, std::ios::binary);
  if (!file) return std::nullopt;
  std::ostringstream text;
  text << file.rdbuf();
  return text.str();
}

// One recipe, shared by every path that names it: made once from the cache when it is there,
// its samples shared by the clips that use it and let go with the last of them.
class Recipe {
 public:
  Recipe(std::string name, std::string effect, std::optional<NoteScore> score, std::string key, int rate,
         SoundCache cache, std::shared_ptr<std::atomic<int>> synthesised)
      : name_(std::move(name)), effect_(std::move(effect)), score_(std::move(score)), key_(std::move(key)),
        rate_(rate), cache_(std::move(cache)), synthesised_(std::move(synthesised)) {}

  SoundClip::Samples Take() {
    // Held through the making, so a second thread that wants the same recipe waits and shares the
    // result instead of rendering it again.
    const std::lock_guard lock(mutex_);
    if (kept_) return kept_;
    if (SoundClip::Samples shared = shared_.lock()) return shared;
    // The strong pointer must exist first: shared_ is weak and would expire at once if nothing
    // else held the samples.
    SoundClip::Samples made = std::make_shared<const std::vector<std::int16_t>>(Make());
    shared_ = made;
    return made;
  }

  // Readies the recipe so that its first use synthesises nothing. With a cache it only makes
  // sure the cache holds it: samples nobody plays are not kept in memory.
  void Warm() {
    const std::lock_guard lock(mutex_);
    // Samples already in memory, kept or in use by a clip, need no warming.
    if (kept_ || !shared_.expired()) return;
    if (!cache_.enabled()) {
      // With nowhere to store them, the samples stay in memory as long as the recipe does.
      kept_ = std::make_shared<const std::vector<std::int16_t>>(Make());
      return;
    }
    // The returned samples are dropped on purpose; Synthesise has already handed them to the
    // cache.
    if (!cache_.Has(key_)) Synthesise();
  }

 private:
  std::vector<std::int16_t> Make() {
    if (auto kept = cache_.Load(key_)) return std::move(*kept);
    return Synthesise();
  }

  std::vector<std::int16_t> Synthesise() {
    std::vector<std::int16_t> samples;
    try {
      // A score marks the recipe as a tune; without one, effect_ names the effect.
      samples = SoundClip::ToPcm(score_ ? TuneSynth::Render(*score_, rate_) : EffectSynth::Render(effect_, rate_));
    } catch (const std::exception& fault) {
      PlatformLog::Error("the sound " + name_ + " cannot be made: " + fault.what());
      // A failed recipe yields an empty clip, which plays as silence. It is neither counted nor
      // stored, so a later start tries again.
      return {};
    }
    ++*synthesised_;
    cache_.Store(key_, samples);
    return samples;
  }

  std::string name_;
  std::string effect_;
  std::optional<NoteScore> score_;
  std::string key_;
  int rate_;
  SoundCache cache_;
  std::shared_ptr<std::atomic<int>> synthesised_;
  std::mutex mutex_;
  std::weak_ptr<const std::vector<std::int16_t>> shared_;
  SoundClip::Samples kept_;  // without a cache, what the warm-up made
};

}  // namespace

std::filesystem::path SoundLibrary::DefaultManifestPath() {
  return ResourceFiles::Root() / "assets" / "sound" / "clips.txt";
}

SoundLibrary SoundLibrary::FromManifest(const std::filesystem::path& manifest, int sample_rate, SoundCache cache,
                                        Making making) {
  const std::filesystem::path folder = manifest.parent_path();
  SoundLibrary library;
  library.synthesised_ = std::make_shared<std::atomic<int>>(0);
  // Lives only for this call; afterwards the clips' makers and the warm-ups hold the recipes.
  std::map<std::string, std::shared_ptr<Recipe>> recipes;
  for (const ClipOrder& order : ReadManifest(manifest)) {
    const std::string name = order.kind + " " + order.source;
    auto found = recipes.find(name);
    if (found == recipes.end()) {
      // What a recipe is made from is checked now, cheaply; the making waits.
      std::optional<NoteScore> score;
      std::string recipe_text = name;
      try {
        if (order.kind == "effect" && !EffectSynth::Knows(order.source)) {
          throw std::runtime_error(order.where + ": no sound effect named \"" + order.source + "\"");
        }
        if (order.kind == "tune") {
          score = NoteScore::Load(folder / order.source);
          // The tune's own text goes into the key, so editing a note leads to a new cache file
          // even though the name stays the same.
          recipe_text += "\n" + ReadText(folder / order.source).value_or("");
        }
      } catch (const std::exception& fault) {
        PlatformLog::Error(std::string(fault.what()) + " (" + order.path + " has no sound)");
        // The failed recipe is not entered in the map, so another path that names it is checked
        // and logged again.
        continue;
      }
      auto recipe = std::make_shared<Recipe>(name, order.source, std::move(score),
                                             SoundCache::Key(recipe_text, sample_rate), sample_rate, cache,
                                             library.synthesised_);
      // One warm-up for each recipe, not each path: two paths for "effect bell" give two clips but
      // one warm-up.
      if (making == Making::Sounds) library.warm_ups_.push_back([recipe] { recipe->Warm(); });
      found = recipes.emplace(name, std::move(recipe)).first;
    }
    // Sources have been checked by now, so a silent library holds the same paths as a sounding
    // one.
    if (making == Making::Silence) {
      library.Add(std::make_shared<SoundClip>(order.path, std::vector<std::int16_t>{}, sample_rate));
      continue;
    }
    std::shared_ptr<Recipe> recipe = found->second;
    library.Add(std::make_shared<SoundClip>(order.path, SoundClip::Maker([recipe] { return recipe->Take(); }),
                                            sample_rate));
  }
  return library;
}

// The library keeps ownership of the clip; an unknown path gives null.
const SoundClip* SoundLibrary::Find(std::string_view path) const {
  const auto found = clips_.find(path);
  return found == clips_.end() ? nullptr : found->second.get();
}

std::vector<std::string> SoundLibrary::Paths() const {
  std::vector<std::string> paths;
  for (const auto& [path, clip] : clips_) paths.push_back(path);
  return paths;
}

void SoundLibrary::Add(std::shared_ptr<SoundClip> clip) {
  std::string path = clip->path();
  // A path given twice keeps its last clip.
  clips_[std::move(path)] = std::move(clip);
}

void SoundLibrary::MakeAll(const std::atomic<bool>& stop) const {
  for (const auto& warm_up : warm_ups_) {
    // Looked at only between recipes, so a stop request waits for the one being made.
    if (stop.load()) return;
    warm_up();
  }
}

}  // namespace tidebook
