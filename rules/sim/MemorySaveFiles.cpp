#include "rules/sim/MemorySaveFiles.h"

namespace tidebook {

void MemorySaveFiles::SaveFile(const std::string& resource, const std::string& file_name) {
  File& file = files_[file_name];
  file.text = resource;
  ++file.saves;
}

void MemorySaveFiles::SaveRecord(const std::string& file_name, const RecordWriter& write) {
  File& file = files_[file_name];
  ++file.saves;
  if (!keep_texts_) {
    file.text.reset();
    return;
  }
  if (!file.text) file.text.emplace();
  file.text->clear();
  write(*file.text);
}

std::optional<std::string> MemorySaveFiles::LoadFile(const std::string& file_name) {
  const auto found = files_.find(file_name);
  if (found == files_.end()) return std::nullopt;
  const File& file = found->second;
  if (!file.text) return "(saved " + std::to_string(file.saves) + " times, the text not kept)";
  return file.text;
}

}  // namespace tidebook
