/*
 * Creates named loggers whose log calls do nothing, and separately relays platform log lines to
 * registered callbacks. The subscriber list is an immutable snapshot behind an atomic pointer:
 * adding or removing builds a new list and swaps it in, while Relay walks whichever snapshot it
 * loaded.
 */
#include "services/GameLogger.h"

#include <algorithm>
#include <utility>

namespace tidebook {

// Starts as an empty list, not a null pointer, because readers dereference the loaded pointer
// without a test.
std::atomic<std::shared_ptr<const GameLogger::SubscriberList>> GameLogger::logMessageReceived{
    std::make_shared<const SubscriberList>()};
std::atomic<GameLogger::SubscriberId> GameLogger::next_subscriber_id{1};

std::unique_ptr<GameLogger> Logger::GetLogger(const std::string& loggerName) {
  return std::make_unique<GameLogger>(loggerName);
}

GameLogger::GameLogger(std::string name)
    : loggerName(std::move(name)), logPrefix(TextFormat::Format("[{0}] ", loggerName)) {}

// The shipped loggers are silent by design.
void GameLogger::Log(std::string_view) {}
void GameLogger::Log(std::string_view, const void*) {}
void GameLogger::Log(std::string_view, const Arguments&) {}
void GameLogger::LogWarning(std::string_view, const Arguments&) {}
void GameLogger::LogError(std::string_view, const Arguments&) {}
void GameLogger::LogFatal(std::string_view, const Arguments&) {}

std::shared_ptr<const GameLogger::SubscriberList> GameLogger::Subscribers() {
  return logMessageReceived.load();
}

// Retries until the swap succeeds: a failed exchange reloads current, and change runs again on
// that list. It can therefore run several times for one call and must have no side effects.
void GameLogger::ReplaceSubscribers(const std::function<SubscriberList(const SubscriberList&)>& change) {
  std::shared_ptr<const SubscriberList> current = logMessageReceived.load();
  std::shared_ptr<const SubscriberList> replacement;
  do {
    replacement = std::make_shared<const SubscriberList>(change(*current));
  } while (!logMessageReceived.compare_exchange_weak(current, replacement));
}

GameLogger::SubscriberId GameLogger::AddMessageReceived(MessageReceived callback) {
  const SubscriberId id = next_subscriber_id++;
  ReplaceSubscribers([&](const SubscriberList& list) {
    SubscriberList changed = list;
    // Copies callback instead of moving it, since a retry would otherwise append a moved-from one.
    changed.push_back({id, callback});
    return changed;
  });
  if (logMessageReceivedCount() == 1) PlatformLog::SetListener(&GameLogger::Relay);
  return id;
}

void GameLogger::RemoveMessageReceived(SubscriberId id) {
  ReplaceSubscribers([&](const SubscriberList& list) {
    SubscriberList changed;
    std::copy_if(list.begin(), list.end(), std::back_inserter(changed),
                 [&](const Subscriber& subscriber) { return subscriber.id != id; });
    return changed;
  });
  if (logMessageReceivedCount() == 0) PlatformLog::SetListener(nullptr);
}

int GameLogger::logMessageReceivedCount() { return static_cast<int>(Subscribers()->size()); }

void GameLogger::Relay(PlatformLog::Level level, std::string_view message) {
  // Holding the snapshot keeps the list alive while callbacks add or remove subscribers; one
  // removed during the loop still receives this line.
  const std::shared_ptr<const SubscriberList> subscribers = Subscribers();
  const std::string text(message);
  for (const Subscriber& subscriber : *subscribers) subscriber.callback(text, "", level);
}

}  // namespace tidebook
