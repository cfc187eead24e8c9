#pragma once

#include <string>

namespace tidebook {

// Local notifications: the game schedules none, so the wrapper only names its channel.
class LocalNotification {
 public:
  static constexpr const char* ChannelId = "tidebook_default";
  static constexpr const char* ChannelName = "Tidebook";
  static constexpr const char* IconSmall = "icon_small";
  static constexpr const char* IconLarge = "icon_large";
  static constexpr int PushId = 1;

  static void Initialize() {}
  static void SendMessage(const std::string& /*title*/, const std::string& /*message*/, int /*delaySeconds*/,
                          int /*pushId*/) {}
};

}  // namespace tidebook
