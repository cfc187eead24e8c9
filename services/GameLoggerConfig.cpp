/*
 * Decides whether a named logger may write at a given level. Awake turns the list of names into a
 * map, and the CanLog methods consult that map and the minimum level, so later changes to
 * LoggerNameFilter take effect when ApplyLoggerNameFilter runs again.
 */
#include "services/GameLoggerConfig.h"

#include <stdexcept>

namespace tidebook {

void GameLoggerConfig::Awake() {
  Singleton<GameLoggerConfig>::Awake();
  // A duplicate is left alone and never registered; only the registered config applies.
  if (_instance == this) ApplyLoggerNameFilter();
}

void GameLoggerConfig::ApplyLoggerNameFilter() {
  LoggerNameFilterDic.clear();
  for (const LoggerCheckItem& item : LoggerNameFilter) {
    if (!LoggerNameFilterDic.emplace(item.LoggerName, item.AllowLog).second) {
      throw std::invalid_argument("logger \"" + item.LoggerName + "\" is listed twice in the name filter");
    }
  }
}

bool GameLoggerConfig::CanPassLoggerName(const std::string& loggerName) const {
  const auto found = LoggerNameFilterDic.find(loggerName);
  // A name missing from the map passes, so a logger is blocked by name just when its entry has
  // AllowLog false.
  return found == LoggerNameFilterDic.end() || found->second;
}

bool GameLoggerConfig::CanLogAt(ELogLevel level, const std::string& loggerName) const {
  // With the filter at Error (2), Warning (1) fails and Fatal (3) passes; None (4) blocks all four
  // levels.
  return LogLevelFilter <= level && CanPassLoggerName(loggerName);
}

bool GameLoggerConfig::CanLog(const std::string& loggerName) const { return CanLogAt(ELogLevel::Log, loggerName); }
bool GameLoggerConfig::CanLogWarning(const std::string& loggerName) const {
  return CanLogAt(ELogLevel::Warning, loggerName);
}
bool GameLoggerConfig::CanLogError(const std::string& loggerName) const {
  return CanLogAt(ELogLevel::Error, loggerName);
}
bool GameLoggerConfig::CanLogFatal(const std::string& loggerName) const {
  return CanLogAt(ELogLevel::Fatal, loggerName);
}

}  // namespace tidebook
