/*
 * Keeps named integers in a map and mirrors them to one JSON file. The constructor loads the file;
 * each SetInt(), and each DeleteKey() that removes something, writes the whole map again, while
 * lookups use only memory. When the text cannot be parsed, the store starts empty.
 */
#include "platform/PreferenceStore.h"

#include <limits>
#include <memory>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "platform/AppFolder.h"
#include "platform/AtomicFile.h"
#include "platform/PlatformLog.h"

namespace tidebook {

namespace {

// All or nothing: a single bad value rejects the whole document. 1.5, true and "1" are each
// refused as not an integer.
std::map<std::string, int> ParseValues(const std::string& text) {
  const nlohmann::json document = nlohmann::json::parse(text);
  if (!document.is_object()) throw std::runtime_error("not a JSON object");
  std::map<std::string, int> values;
  for (const auto& [key, value] : document.items()) {
    if (!value.is_number_integer()) throw std::runtime_error("value of \"" + key + "\" is not an integer");
    // Read wider than int, so that 3000000000 is seen as out of range and not cut to fit.
    const auto number = value.get<long long>();
    if (number < std::numeric_limits<int>::min() || number > std::numeric_limits<int>::max()) {
      throw std::runtime_error("value of \"" + key + "\" is out of range");
    }
    values.emplace(key, static_cast<int>(number));
  }
  return values;
}

}  // namespace

PreferenceStore& PreferenceStore::Current() {
  static std::unique_ptr<PreferenceStore> current;
  const std::string path = AppFolder::Path() + kFileName;
  // When the app folder changes, a store for the new path replaces the old one, which is
  // destroyed, so a reference from an earlier call must not be kept across the change.
  if (!current || current->FilePath() != path) current = std::make_unique<PreferenceStore>(path);
  return *current;
}

PreferenceStore::PreferenceStore(std::string file_path) : file_path_(std::move(file_path)) { Load(); }

int PreferenceStore::GetInt(const std::string& key, int default_value) const {
  const auto found = values_.find(key);
  return found == values_.end() ? default_value : found->second;
}

void PreferenceStore::SetInt(const std::string& key, int value) {
  values_[key] = value;
  Write();
}

bool PreferenceStore::HasKey(const std::string& key) const { return values_.count(key) != 0; }

void PreferenceStore::DeleteKey(const std::string& key) {
  if (values_.erase(key) != 0) Write();
}

void PreferenceStore::Load() {
  values_.clear();
  const std::optional<std::string> text = AtomicFile::Read(file_path_);
  if (!text) return;
  try {
    // Assigned only after the whole text has parsed, so a failure halfway leaves values_ empty.
    values_ = ParseValues(*text);
  } catch (const std::exception& failure) {
    // Done before anything else is stored, since the next Write() targets the same path.
    const std::string aside = AtomicFile::KeepAside(file_path_);
    PlatformLog::Error("preferences " + file_path_ + " are unreadable (" + failure.what() +
                       "); kept as " + aside + ", starting with none");
  }
}

void PreferenceStore::Write() const {
  nlohmann::json document = nlohmann::json::object();
  for (const auto& [key, value] : values_) document[key] = value;
  try {
    AtomicFile::Write(file_path_, document.dump());
  } catch (const std::exception& failure) {
    // Preferences are markers, not progress: the value holds for this run and the next write
    // that succeeds carries it to the file.
    PlatformLog::Error("preferences could not be written, kept in memory: " + std::string(failure.what()));
  }
}

}  // namespace tidebook
