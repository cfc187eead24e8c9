#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace tidebook {

// Text assets of the application by resource path, the way the game names them:
// "CsvTable/CSVOutput/l_Ship" is the file data/CsvTable/CSVOutput/l_Ship.csv (or .txt) under
// the resource root, BuildSettings::ResourceFolder().
class ResourceFiles {
 public:
  static std::filesystem::path Root();
  // The file's text, or none when no such asset exists or the path leaves the resource folder.
  static std::optional<std::string> LoadText(std::string_view resource_path);
  // The file a resource path names (the first extension that exists), or none.
  static std::optional<std::filesystem::path> Locate(std::string_view resource_path);
};

}  // namespace tidebook
