#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tidebook {

// Rendered sounds kept in the app folder, so that a second start makes none. A clip is filed
// under a hash of its recipe (kind, source, the score's text for a tune, the sample rate) and
// of the synthesiser's version: changing any of them makes a new file. Writes are atomic; a
// file that does not read back whole is made again.
class SoundCache {
 public:
  // Bumped whenever the synthesisers change what they make.
  static constexpr int kSynthVersion = 1;

  SoundCache() = default;  // keeps nothing
  explicit SoundCache(std::filesystem::path folder) : folder_(std::move(folder)) {}
  // "Sounds/" in the app folder; none when the app folder cannot be made.
  static SoundCache InAppFolder();

  bool enabled() const { return !folder_.empty(); }
  static std::string Key(std::string_view recipe, int sample_rate);

  std::optional<std::vector<std::int16_t>> Load(const std::string& key) const;
  // Whether Load would find the clip whole, reading only its header.
  bool Has(const std::string& key) const;
  // A failed write is logged and forgotten: the sound is still played, only made again later.
  void Store(const std::string& key, const std::vector<std::int16_t>& samples) const;

 private:
  std::filesystem::path FileFor(const std::string& key) const;

  std::filesystem::path folder_;
};

}  // namespace tidebook
