#pragma once

#include <string>

namespace tidebook {

// One entry of the logger name filter.
struct LoggerCheckItem {
  std::string LoggerName;
  bool AllowLog = true;
};

}  // namespace tidebook
