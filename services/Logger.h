#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/TextFormat.h"

namespace tidebook {

class GameLogger;

// A named logger. The shipped loggers write nothing; only CDebug's failed assertions reach the log.
class Logger {
 public:
  using Arguments = std::vector<TextFormat::Argument>;

  virtual ~Logger() = default;
  virtual void Log(std::string_view message) = 0;
  virtual void Log(std::string_view message, const void* context) = 0;
  virtual void Log(std::string_view format, const Arguments& arguments) = 0;
  virtual void LogWarning(std::string_view format, const Arguments& arguments) = 0;
  virtual void LogError(std::string_view format, const Arguments& arguments) = 0;
  virtual void LogFatal(std::string_view format, const Arguments& arguments) = 0;

  // A new logger on every call; there is no registry.
  static std::unique_ptr<GameLogger> GetLogger(const std::string& loggerName);
};

}  // namespace tidebook
