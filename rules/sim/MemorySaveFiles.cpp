#include "rules/sim/MemorySaveFiles.h"

namespace tidebook {

void MemorySaveFiles::SaveFile(const std::string& resource, const std::string& file_name) {
  files_[file_name] = Encrypt(resource);
}

std::optional<std::string> MemorySaveFiles::LoadFile(const std::string& file_name) {
  const auto found = files_.find(file_name);
  if (found == files_.end()) return std::nullopt;
  return Decrypt(found->second);
}

void MemorySaveFiles::Replace(const std::string& file_name, const std::string& resource) {
  files_[file_name] = Encrypt(resource);
}

}  // namespace tidebook
