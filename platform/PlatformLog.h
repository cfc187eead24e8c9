#pragma once

#include <functional>
#include <string_view>

namespace tidebook {

// The device log (standard error on desktop). Game code logs through the services' Logger;
// this is the sink underneath it and the voice of the engine and platform layers.
class PlatformLog {
 public:
  enum class Level { Info, Warning, Error };

  static void Write(Level level, std::string_view message);
  static void Info(std::string_view message) { Write(Level::Info, message); }
  static void Warning(std::string_view message) { Write(Level::Warning, message); }
  static void Error(std::string_view message) { Write(Level::Error, message); }
  // Info lines are dropped unless TIDEBOOK_LOG=info (tests and tools stay quiet by default).
  static bool InfoEnabled();
  static void SetInfoEnabled(bool enabled);

  // One listener hears every line written, whatever is filtered out of the sink.
  using Listener = std::function<void(Level level, std::string_view message)>;
  static void SetListener(Listener listener);
};

}  // namespace tidebook
