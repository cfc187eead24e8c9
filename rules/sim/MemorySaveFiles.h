#pragma once

#include <map>
#include <optional>
#include <string>

#include "records/FileManager.h"

namespace tidebook {

// The file service with its save folder in memory: the same encrypted text the disk would get,
// kept per file name. Put it into the world before anything asks for the file service, and it
// is the one the game finds.
class MemorySaveFiles : public FileManager {
 public:
  void SaveFile(const std::string& resource, const std::string& file_name) override;
  std::optional<std::string> LoadFile(const std::string& file_name) override;

  // Puts other text into a file, as a damaged disk would.
  void Replace(const std::string& file_name, const std::string& resource);

 private:
  std::map<std::string, std::string> files_;
};

}  // namespace tidebook
