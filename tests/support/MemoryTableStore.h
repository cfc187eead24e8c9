/*
 * Answers loads from a map of file name to text that tests can fill and read directly. A repeated
 * save replaces the text but adds another entry to the save record, and a delete leaves that
 * record as it is.
 */
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "tables/TableFileStore.h"

namespace tidebook {

// Local table copies kept in memory, recording every save in order.
class MemoryTableStore : public TableFileStore {
 public:
  std::optional<std::string> LoadFile(const std::string& file_name) override {
    const auto found = files.find(file_name);
    if (found == files.end()) return std::nullopt;
    return found->second;
  }

  void SaveFile(const std::string& resource, const std::string& file_name) override {
    // Runs before either container changes, so the hook still sees the old copy, and if it throws,
    // the save leaves no trace.
    if (before_save) before_save(file_name);
    files[file_name] = resource;
    saved.push_back(file_name);
  }

  void DeleteFile(const std::string& file_name) override { files.erase(file_name); }

  std::map<std::string, std::string> files;
  std::vector<std::string> saved;
  std::function<void(const std::string& file_name)> before_save;
};

}  // namespace tidebook
