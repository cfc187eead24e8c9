#include "engine/audio/SoundLibrary.h"

#include <fstream>
#include <future>
#include <map>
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
    if (const std::size_t hash = line.find('#'); hash != std::string::npos) line.resize(hash);
    std::istringstream words(line);
    ClipOrder order{manifest.string() + ":" + std::to_string(number)};
    if (!(words >> order.path)) continue;
    std::string extra;
    if (!(words >> order.kind >> order.source) || (words >> extra) ||
        (order.kind != "effect" && order.kind != "tune")) {
      PlatformLog::Error(order.where + ": a line is RESOURCE_PATH effect NAME or RESOURCE_PATH tune FILE");
      continue;
    }
    orders.push_back(std::move(order));
  }
  return orders;
}

std::vector<float> Make(const ClipOrder& order, const std::filesystem::path& folder, int rate) {
  if (order.kind == "effect") {
    if (!EffectSynth::Knows(order.source)) {
      throw std::runtime_error(order.where + ": no sound effect named \"" + order.source + "\"");
    }
    return EffectSynth::Render(order.source, rate);
  }
  return TuneSynth::Render(NoteScore::Load(folder / order.source), rate);
}

}  // namespace

std::filesystem::path SoundLibrary::DefaultManifestPath() {
  return ResourceFiles::Root() / "assets" / "sound" / "clips.txt";
}

SoundLibrary SoundLibrary::FromManifest(const std::filesystem::path& manifest, int sample_rate) {
  const std::vector<ClipOrder> orders = ReadManifest(manifest);
  const std::filesystem::path folder = manifest.parent_path();
  // Many paths share one recipe or tune: each is made once, side by side with the others.
  std::map<std::string, std::shared_future<std::vector<float>>> renders;
  for (const ClipOrder& order : orders) {
    const std::string source = order.kind + " " + order.source;
    if (renders.contains(source)) continue;
    renders.emplace(source, std::async(std::launch::async, [&order, &folder, sample_rate] {
                              return Make(order, folder, sample_rate);
                            }).share());
  }
  SoundLibrary library;
  for (const ClipOrder& order : orders) {
    try {
      const std::vector<float>& samples = renders.at(order.kind + " " + order.source).get();
      library.Add(std::make_shared<SoundClip>(order.path, SoundClip::ToPcm(samples), sample_rate));
    } catch (const std::exception& fault) {
      PlatformLog::Error(std::string(fault.what()) + " (" + order.path + " has no sound)");
    }
  }
  return library;
}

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
  clips_[std::move(path)] = std::move(clip);
}

}  // namespace tidebook
