/*
 * Gives a test its own folder and its own environment values, and puts both back when the objects
 * go out of scope. The environment belongs to the whole process, so ScopedEnv objects for one name
 * must end in reverse order of creation.
 */
#include "support/TempFolder.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <vector>

namespace tidebook::testing {

TempFolder::TempFolder() {
  const std::string pattern = (std::filesystem::temp_directory_path() / "tidebook-test-XXXXXX").string();
  // mkdtemp writes the final name into its argument and expects a terminated, writable buffer.
  std::vector<char> name(pattern.begin(), pattern.end());
  name.push_back('\0');
  if (!mkdtemp(name.data())) throw std::runtime_error("cannot create a temporary folder");
  path_ = name.data();
}

TempFolder::~TempFolder() {
  // Keeps a failed cleanup from throwing out of the destructor.
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}

std::filesystem::path TempFolder::Write(const std::filesystem::path& relative, const std::string& text) const {
  const std::filesystem::path file = std::filesystem::path(path_) / relative;
  std::filesystem::create_directories(file.parent_path());
  std::ofstream stream(file, std::ios::binary | std::ios::trunc);
  stream << text;
  if (!stream) throw std::runtime_error("cannot write " + file.string());
  return file;
}

ScopedEnv::ScopedEnv(std::string name, const std::optional<std::string>& value) : name_(std::move(name)) {
  // Copies the old value, since setenv may invalidate the pointer getenv returned. An empty
  // previous_ means the variable was not set, which differs from set to "".
  if (const char* old = std::getenv(name_.c_str())) previous_ = old;
  // The 1 lets setenv replace an existing value.
  if (value) setenv(name_.c_str(), value->c_str(), 1); else unsetenv(name_.c_str());
}

ScopedEnv::~ScopedEnv() {
  if (previous_) setenv(name_.c_str(), previous_->c_str(), 1); else unsetenv(name_.c_str());
}

}  // namespace tidebook::testing
