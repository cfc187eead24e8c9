/*
 * Declares a logger with its own name and prefix, plus a static relay that belongs to the class
 * and not to a single logger. Callbacks registered with the relay get an id as the handle for
 * removing them, since std::function objects cannot be compared with each other.
 */
#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/PlatformLog.h"
#include "services/Logger.h"

namespace tidebook {

class GameLogger : public Logger {
 public:
  // Message text, stack trace text and the platform's log type.
  using MessageReceived =
      std::function<void(const std::string& message, const std::string& stackTrace, PlatformLog::Level type)>;
  using SubscriberId = std::size_t;

  explicit GameLogger(std::string name);

  // Must stay declared before logPrefix: members initialise in this order, and the constructor
  // formats the prefix from loggerName after moving the argument away.
  std::string loggerName;
  std::string logPrefix;

  void Log(std::string_view message) override;
  void Log(std::string_view message, const void* context) override;
  void Log(std::string_view format, const Arguments& arguments) override;
  void LogWarning(std::string_view format, const Arguments& arguments) override;
  void LogError(std::string_view format, const Arguments& arguments) override;
  void LogFatal(std::string_view format, const Arguments& arguments) override;

  // The relay of platform log lines: the first subscriber hooks it, the last one unhooks it.
  static SubscriberId AddMessageReceived(MessageReceived callback);
  static void RemoveMessageReceived(SubscriberId id);
  static int logMessageReceivedCount();

 private:
  struct Subscriber {
    SubscriberId id;
    MessageReceived callback;
  };
  using SubscriberList = std::vector<Subscriber>;

  static void Relay(PlatformLog::Level level, std::string_view message);
  static std::shared_ptr<const SubscriberList> Subscribers();
  static void ReplaceSubscribers(const std::function<SubscriberList(const SubscriberList&)>& change);

  static std::atomic<std::shared_ptr<const SubscriberList>> logMessageReceived;
  // Counts upwards from 1 and is not reset, so a removed id is not handed out again.
  static std::atomic<SubscriberId> next_subscriber_id;
};

}  // namespace tidebook
