/*
 * Keeps save files in a map by name and counts the saves of each, so that a save can be noticed
 * even when its text was not stored.
 */
#include "rules/sim/MemorySaveFiles.h"

namespace tidebook {

void MemorySaveFiles::SaveFile(const std::string& resource, const std::string& file_name) {
  File& file = files_[file_name];
  file.text.assign(resource);
  file.kept = true;
  ++file.saves;
}

void MemorySaveFiles::SaveRecord(const std::string& file_name, const RecordWriter& write) {
  File& file = files_[file_name];
  ++file.saves;
  file.kept = keep_texts_;
  // Returning before write is called spares the building of the text. An older text stays in the
  // buffer, hidden by kept being false.
  if (!keep_texts_) return;
  file.text.clear();
  write(file.text);
}

const MemorySaveFiles::File* MemorySaveFiles::Find(const std::string& file_name) const {
  const auto found = files_.find(file_name);
  return found == files_.end() ? nullptr : &found->second;
}

std::string MemorySaveFiles::CountedOnly(const File& file) {
  return "(saved " + std::to_string(file.saves) + " times, the text not kept)";
}

std::optional<std::string> MemorySaveFiles::LoadFile(const std::string& file_name) {
  const File* file = Find(file_name);
  if (!file) return std::nullopt;
  return file->kept ? file->text : CountedOnly(*file);
}

// The pointer leads into the map's entry, so a later save under that name can change the text
// behind it.
const std::string* MemorySaveFiles::KeptText(const std::string& file_name) const {
  const File* file = Find(file_name);
  return file && file->kept ? &file->text : nullptr;
}

}  // namespace tidebook
