#pragma once

#include <string>

namespace tidebook {

// What is left when something escaped every guard: a report in the app folder that support can
// ask for, the current scene told, and one line for the player.
class CrashReport {
 public:
  // Writes the report and gives its path; empty when even that failed.
  static std::string Write(const std::string& what);
  // A std::terminate handler that reports the exception in flight before the process ends.
  static void InstallTerminateHandler();
  // The line shown to the player.
  static std::string MessageFor(const std::string& report_path);
};

}  // namespace tidebook
