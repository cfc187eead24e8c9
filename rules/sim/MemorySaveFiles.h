#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>

#include "records/FileManager.h"

namespace tidebook {

// The file service with its save folder in memory, for the simulator. A record's save is a
// cheap snapshot: it is only counted, unless texts are kept, when the file holds the record's
// JSON text as it would go into the cipher. A file whose last save was only counted reads as a
// text naming that count, not JSON: enough to tell whether something saved it since. Each file
// keeps its text's buffer either way, so a text written again goes into memory already grown.
// Put it into the world before anything asks for the file service, and it is the one the game
// finds.
class MemorySaveFiles : public FileManager {
 public:
  void SaveFile(const std::string& resource, const std::string& file_name) override;
  void SaveRecord(const std::string& file_name, const RecordWriter& write) override;
  std::optional<std::string> LoadFile(const std::string& file_name) override;
  const std::string* KeptText(const std::string& file_name) const override;

  // Whether the saves that follow keep their texts (the default) or are only noted.
  void KeepTexts(bool keep) { keep_texts_ = keep; }

 private:
  struct File {
    std::string text;
    bool kept = false;  // whether the last save wrote text
    std::uint64_t saves = 0;
  };
  // The file of that name; none when nothing saved it.
  const File* Find(const std::string& file_name) const;
  // What a file whose last save was only counted reads as.
  static std::string CountedOnly(const File& file);
  std::map<std::string, File> files_;
  bool keep_texts_ = true;
};

}  // namespace tidebook
