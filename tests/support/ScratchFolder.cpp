/*
 * Creates a uniquely named folder for one object's lifetime and writes files below it, throwing
 * when a step fails, except during cleanup.
 */
#include "support/ScratchFolder.h"

#include <cstdlib>
#include <fstream>
#include <stdexcept>

namespace tidebook {

ScratchFolder::ScratchFolder() {
  // mkdtemp replaces the six X characters in place, so the string must be writable and afterwards
  // holds the real name.
  std::string pattern = (std::filesystem::temp_directory_path() / "tidebook-XXXXXX").string();
  if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot create a scratch folder");
  path_ = pattern;
}

ScratchFolder::~ScratchFolder() {
  // With an error code remove_all reports failure instead of throwing, which a destructor must not
  // do.
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}

std::filesystem::path ScratchFolder::Write(const std::filesystem::path& relative,
                                           const std::string& text) const {
  // The path must be relative, since joining an absolute one would drop path_.
  const std::filesystem::path file = path_ / relative;
  std::filesystem::create_directories(file.parent_path());
  std::ofstream stream(file, std::ios::binary | std::ios::trunc);
  stream << text;
  if (!stream) throw std::runtime_error("cannot write " + file.string());
  return file;
}

}  // namespace tidebook
