#pragma once

#include <map>
#include <string>

namespace tidebook {

// Integer values by name that outlive the process, kept in one small JSON file. Every change
// is written at once (atomically), so a crash never loses an older value. A file that cannot be
// read as such is kept aside and the store starts empty.
class PreferenceStore {
 public:
  static constexpr const char* kFileName = "prefs.json";

  // The store of the current app folder; opened again when TIDEBOOK_HOME points elsewhere.
  static PreferenceStore& Current();

  explicit PreferenceStore(std::string file_path);

  int GetInt(const std::string& key, int default_value = 0) const;
  void SetInt(const std::string& key, int value);
  bool HasKey(const std::string& key) const;
  void DeleteKey(const std::string& key);

  const std::string& FilePath() const { return file_path_; }

 private:
  void Load();
  void Write() const;

  std::string file_path_;
  std::map<std::string, int> values_;
};

}  // namespace tidebook
