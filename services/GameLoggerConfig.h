#pragma once

#include <map>
#include <string>
#include <vector>

#include "services/utility/Singleton.h"
#include "services/ELogLevel.h"
#include "services/LoggerCheckItem.h"

namespace tidebook {

// Which loggers and levels may write.
class GameLoggerConfig : public Singleton<GameLoggerConfig> {
 public:
  ELogLevel LogLevelFilter = ELogLevel::Log;
  std::vector<LoggerCheckItem> LoggerNameFilter;
  std::map<std::string, bool> LoggerNameFilterDic;

  void Awake() override;
  // Rebuilds the dictionary from the list; a name listed twice throws.
  void ApplyLoggerNameFilter();

  bool CanPassLoggerName(const std::string& loggerName) const;
  bool CanLog(const std::string& loggerName) const;
  bool CanLogWarning(const std::string& loggerName) const;
  bool CanLogError(const std::string& loggerName) const;
  bool CanLogFatal(const std::string& loggerName) const;

 private:
  bool CanLogAt(ELogLevel level, const std::string& loggerName) const;
};

}  // namespace tidebook
