/*
 * Keeps rendered samples on disk, one file for each key. A file holds the magic text, a 64-bit
 * sample count and the raw 16-bit samples, the numbers in the machine's own byte order. Load and
 * Has apply the same tests to that layout, so a change to Store must be made in both. With no
 * folder set, lookups miss and Store does nothing.
 */
#include "engine/audio/SoundCache.h"

#include <cstring>
#include <exception>
#include <fstream>
#include <system_error>

#include "platform/AppFolder.h"
#include "platform/AtomicFile.h"
#include "platform/PlatformLog.h"

namespace tidebook {

namespace {

constexpr std::string_view kMagic = "TBPCM1\n";

// The result names files on disk, so changing either constant would orphan all that is cached.
// Unsigned arithmetic wraps, as the hash needs.
std::uint64_t Fnv1a(std::string_view text) {
  std::uint64_t hash = 1469598103934665603ull;
  for (unsigned char c : text) {
    hash ^= c;
    hash *= 1099511628211ull;
  }
  return hash;
}

}  // namespace

SoundCache SoundCache::InAppFolder() {
  try {
    return SoundCache(std::filesystem::path(AppFolder::Path()) / "Sounds");
  } catch (const std::exception& failure) {
    PlatformLog::Error(std::string("sounds are not kept between starts: ") + failure.what());
    return SoundCache();
  }
}

// An effect might be hashed as "v1 44100 effect bell".
std::string SoundCache::Key(std::string_view recipe, int sample_rate) {
  const std::string text = "v" + std::to_string(kSynthVersion) + " " + std::to_string(sample_rate) + " " +
                           std::string(recipe);
  // Sixteen hex digits and the closing null.
  char hex[17];
  std::snprintf(hex, sizeof hex, "%016llx", static_cast<unsigned long long>(Fnv1a(text)));
  return hex;
}

std::filesystem::path SoundCache::FileFor(const std::string& key) const { return folder_ / (key + ".pcm"); }

std::optional<std::vector<std::int16_t>> SoundCache::Load(const std::string& key) const {
  if (!enabled()) return std::nullopt;
  const std::optional<std::string> image = AtomicFile::Read(FileFor(key).string());
  if (!image) return std::nullopt;
  const std::size_t header = kMagic.size() + sizeof(std::uint64_t);
  if (image->size() < header || image->compare(0, kMagic.size(), kMagic) != 0) return std::nullopt;
  std::uint64_t count = 0;
  // The count starts at byte 7, which is not aligned for a 64-bit read, hence the copy.
  std::memcpy(&count, image->data() + kMagic.size(), sizeof count);
  // The length must match exactly: 1000 samples make 15 + 2000 = 2015 bytes, and a file cut short
  // counts as a miss.
  if (image->size() != header + count * sizeof(std::int16_t)) return std::nullopt;
  std::vector<std::int16_t> samples(count);
  std::memcpy(samples.data(), image->data() + header, count * sizeof(std::int16_t));
  return samples;
}

bool SoundCache::Has(const std::string& key) const {
  if (!enabled()) return false;
  const std::filesystem::path file = FileFor(key);
  std::ifstream stream(file, std::ios::binary);
  std::string header(kMagic.size() + sizeof(std::uint64_t), '\0');
  if (!stream.read(header.data(), static_cast<std::streamsize>(header.size()))) return false;
  if (header.compare(0, kMagic.size(), kMagic) != 0) return false;
  std::uint64_t count = 0;
  std::memcpy(&count, header.data() + kMagic.size(), sizeof count);
  std::error_code error;
  const std::uintmax_t size = std::filesystem::file_size(file, error);
  return !error && size == header.size() + count * sizeof(std::int16_t);
}

void SoundCache::Store(const std::string& key, const std::vector<std::int16_t>& samples) const {
  if (!enabled()) return;
  const std::uint64_t count = samples.size();
  std::string image(kMagic);
  image.append(reinterpret_cast<const char*>(&count), sizeof count);
  image.append(reinterpret_cast<const char*>(samples.data()), samples.size() * sizeof(std::int16_t));
  try {
    std::error_code ignored;
    // An error here is passed over; what the write then throws is logged below.
    std::filesystem::create_directories(folder_, ignored);
    AtomicFile::Write(FileFor(key).string(), image);
  } catch (const std::exception& failure) {
    PlatformLog::Error("cannot keep the sound " + FileFor(key).string() + ": " + failure.what());
  }
}

}  // namespace tidebook
