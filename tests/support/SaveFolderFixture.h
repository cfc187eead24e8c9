#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/World.h"
#include "records/FileManager.h"
#include "support/TempFolder.h"
#include "support/TuningTable.h"

namespace tidebook::testing {

// A fresh app data folder (TIDEBOOK_HOME), an English device and a new world for the file
// service singleton, per test.
class SaveFolderFixture : public ::testing::Test {
 protected:
  SaveFolderFixture() { Singleton<FileManager>::ResetForNewWorld(); }
  ~SaveFolderFixture() override { Singleton<FileManager>::ResetForNewWorld(); }

  FileManager& files() { return *FileManager::I(); }
  std::string SavePath(const std::string& name) const { return home_ / ("Save/" + name); }

  // The names in the save folder, sorted.
  std::vector<std::string> SaveFolderNames() const {
    std::vector<std::string> names;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(home_ / "Save", error)) {
      names.push_back(entry.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    return names;
  }

  TempFolder home_;
  ScopedEnv home_env_{"TIDEBOOK_HOME", home_.path()};
  ScopedEnv language_env_{"TIDEBOOK_SYSTEM_LANGUAGE", std::string("en")};
  TuningTable tuning_{TuningTable::Entries{{"FreeStorySlot", "2"}}};
  World world_;
};

}  // namespace tidebook::testing
