/*
 * Tests assertion messages, the relay that passes platform log lines to subscribers, logger lookup
 * and the level and name filters. Lines are observed through LogCapture, which is subscribed for
 * exactly as long as it lives. Subscriptions are shared by the whole process, so a capture left
 * alive would upset the relay test's count.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/World.h"
#include "platform/PlatformLog.h"
#include "services/CDebug.h"
#include "services/GameLogger.h"
#include "services/GameLoggerConfig.h"

namespace tidebook {
namespace {

// Collects the platform log's lines through the logger relay.
class LogCapture {
 public:
  // The callback holds this, so the destructor has to unsubscribe before lines is destroyed.
  LogCapture() {
    id_ = GameLogger::AddMessageReceived(
        [this](const std::string& message, const std::string&, PlatformLog::Level) { lines.push_back(message); });
  }
  ~LogCapture() { GameLogger::RemoveMessageReceived(id_); }
  std::vector<std::string> lines;

 private:
  GameLogger::SubscriberId id_;
};

TEST(CDebug, FormattedAssertWritesOnlyWhenFalse) {
  LogCapture capture;
  CDebug::Assert(false, std::string("x={0}"), {5});
  // The message is a number, not a string, so the default text is written and the arguments are
  // ignored.
  CDebug::Assert(false, 42LL, {5});
  CDebug::Assert(true, std::string("never"), {});
  CDebug::Assert(false, "plain assertions stay silent");
  CDebug::Log("silent");
  const int count = 0;
  // The macro takes the source text of its expression as the message.
  CDEBUG_ASSERT_EXPR(count > 0);
  EXPECT_EQ(capture.lines, (std::vector<std::string>{"[ASSERT] x=5", "[ASSERT] Assert Failure", "[ASSERT] count > 0"}));
}

TEST(GameLogger, RelayHooksWithTheFirstSubscriberAndUnhooksWithTheLast) {
  EXPECT_EQ(GameLogger::logMessageReceivedCount(), 0);
  {
    LogCapture first;
    LogCapture second;
    EXPECT_EQ(GameLogger::logMessageReceivedCount(), 2);
    PlatformLog::Warning("both hear this");
    // Exactly one line each: a platform hook added per subscriber would deliver the warning twice.
    EXPECT_EQ(first.lines.size(), 1u);
    EXPECT_EQ(second.lines.size(), 1u);
  }
  EXPECT_EQ(GameLogger::logMessageReceivedCount(), 0);
}

TEST(GameLogger, EveryLookupMakesANewLogger) {
  auto first = Logger::GetLogger("Net");
  auto second = Logger::GetLogger("Net");
  // Loggers are not cached by name, so code that wants to keep using one must hold on to its
  // pointer.
  EXPECT_NE(first.get(), second.get());
  EXPECT_EQ(first->logPrefix, "[Net] ");
  EXPECT_EQ(second->logPrefix, first->logPrefix);
}

TEST(GameLoggerConfig, LevelAndNameFilters) {
  GameLoggerConfig::ResetForNewWorld();
  World world;
  GameLoggerConfig& config = *GameLoggerConfig::I();
  config.LoggerNameFilter = {{"Quiet", false}, {"Loud", true}};
  config.ApplyLoggerNameFilter();

  // None silences every level, even for a name switched on in the list.
  config.LogLevelFilter = ELogLevel::None;
  for (const char* name : {"Quiet", "Loud", "Other"}) {
    EXPECT_FALSE(config.CanLog(name) || config.CanLogWarning(name) || config.CanLogError(name) ||
                 config.CanLogFatal(name));
  }
  config.LogLevelFilter = ELogLevel::Log;
  // A name absent from the list counts as switched on. A true entry does not lift the level: at
  // Error, Loud still gets no warnings, while fatal lines pass.
  EXPECT_TRUE(config.CanLog("Other"));
  EXPECT_TRUE(config.CanLog("Loud"));
  EXPECT_FALSE(config.CanLog("Quiet"));
  config.LogLevelFilter = ELogLevel::Error;
  EXPECT_FALSE(config.CanLogWarning("Loud"));
  EXPECT_TRUE(config.CanLogFatal("Loud"));

  config.LoggerNameFilter.push_back({"Loud", false});
  // Adding a repeated name to the list goes through; it is refused when the list is applied.
  EXPECT_THROW(config.ApplyLoggerNameFilter(), std::invalid_argument);
  GameLoggerConfig::ResetForNewWorld();
}

}  // namespace
}  // namespace tidebook
