#pragma once

#include <map>
#include <optional>
#include <string>

#include "records/FileManager.h"

namespace tidebook {

// The file service with its save folder in memory, for the simulator. A record's save is a
// cheap snapshot: it is only noted, unless texts are kept, when the file holds the record's
// JSON text as it would go into the cipher. Reading a file whose last save was only noted is
// a fault of the caller. Put it into the world before anything asks for the file service, and
// it is the one the game finds.
class MemorySaveFiles : public FileManager {
 public:
  void SaveFile(const std::string& resource, const std::string& file_name) override;
  void SaveRecord(const std::string& file_name, const RecordWriter& write) override;
  std::optional<std::string> LoadFile(const std::string& file_name) override;

  // Whether the saves that follow keep their texts (the default) or are only noted.
  void KeepTexts(bool keep) { keep_texts_ = keep; }

 private:
  // A file whose last save was only noted holds no text.
  std::map<std::string, std::optional<std::string>> files_;
  bool keep_texts_ = true;
};

}  // namespace tidebook
