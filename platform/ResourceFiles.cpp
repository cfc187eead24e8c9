/*
 * Turns an asset name into a file under the data folder and reads that file whole. LoadText relies
 * on Locate, which refuses a name that is not plain before it touches the disk and then tries the
 * extensions in turn. No result is kept here, so each call looks at the disk again.
 */
#include "platform/ResourceFiles.h"

#include <algorithm>
#include <array>
#include <fstream>
#include <sstream>

#include "platform/BuildSettings.h"

namespace tidebook {

namespace {

// Tried in this order, so a .csv wins over a .txt of the same name.
constexpr std::array<std::string_view, 2> kTextExtensions = {".csv", ".txt"};

// Only plain relative names: not absolute, no empty, "." or ".." part, no NUL.
bool IsPlainRelativePath(std::string_view path) {
  if (path.empty() || path.front() == '/') return false;
  std::size_t start = 0;
  // Runs once more when start equals the size, so the empty part after a trailing slash, as in
  // "a/", is refused.
  while (start <= path.size()) {
    const std::size_t end = std::min(path.find('/', start), path.size());
    const std::string_view part = path.substr(start, end - start);
    if (part.empty() || part == "." || part == "..") return false;
    if (part.find('\0') != std::string_view::npos) return false;
    start = end + 1;
  }
  return true;
}

}  // namespace

std::filesystem::path ResourceFiles::Root() { return BuildSettings::ResourceFolder(); }

std::optional<std::filesystem::path> ResourceFiles::Locate(std::string_view resource_path) {
  if (!IsPlainRelativePath(resource_path)) return std::nullopt;
  const std::filesystem::path base = Root() / "data" / std::filesystem::path(resource_path);
  for (std::string_view extension : kTextExtensions) {
    std::filesystem::path candidate = base;
    // Appended, not replaced, so a dot in the name survives: "a.b" becomes "a.b.csv".
    candidate += extension;
    std::error_code error;
    if (std::filesystem::is_regular_file(candidate, error)) return candidate;
  }
  return std::nullopt;
}

std::optional<std::string> ResourceFiles::LoadText(std::string_view resource_path) {
  const auto file = Locate(resource_path);
  if (!file) return std::nullopt;
  std::ifstream stream(*file, std::ios::binary);
  if (!stream) return std::nullopt;
  std::ostringstream text;
  text << stream.rdbuf();
  if (stream.bad()) return std::nullopt;
  return text.str();
}

}  // namespace tidebook
