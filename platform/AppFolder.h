#pragma once

#include <string>

namespace tidebook {

// The persistent folder of the application's own data: saves, table copies, preferences.
// TIDEBOOK_HOME, when set, replaces the device's folder (tests, support, several profiles).
class AppFolder {
 public:
  // The folder with a trailing '/', created when missing; re-read on every call so a changed
  // TIDEBOOK_HOME takes effect at once. Throws std::runtime_error when it cannot be created.
  static std::string Path();
};

}  // namespace tidebook
