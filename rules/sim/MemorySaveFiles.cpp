#include "rules/sim/MemorySaveFiles.h"

#include <stdexcept>

namespace tidebook {

void MemorySaveFiles::SaveFile(const std::string& resource, const std::string& file_name) {
  files_[file_name] = resource;
}

void MemorySaveFiles::SaveRecord(const std::string& file_name, const RecordWriter& write) {
  std::optional<std::string>& file = files_[file_name];
  if (!keep_texts_) {
    file.reset();
    return;
  }
  if (!file) file.emplace();
  file->clear();
  write(*file);
}

std::optional<std::string> MemorySaveFiles::LoadFile(const std::string& file_name) {
  const auto found = files_.find(file_name);
  if (found == files_.end()) return std::nullopt;
  if (!found->second) throw std::logic_error(file_name + " was saved without keeping its text");
  return found->second;
}

}  // namespace tidebook
