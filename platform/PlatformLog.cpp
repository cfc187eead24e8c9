/*
 * Passes each message first to the listener, if one is set, and then to standard error, where info
 * lines appear only when enabled.
 */
#include "platform/PlatformLog.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <utility>

namespace tidebook {

namespace {

std::optional<bool> info_override;
PlatformLog::Listener listener;

const char* LevelName(PlatformLog::Level level) {
  switch (level) {
    case PlatformLog::Level::Info: return "info";
    case PlatformLog::Level::Warning: return "warning";
    case PlatformLog::Level::Error: return "error";
  }
  return "info";
}

}  // namespace

bool PlatformLog::InfoEnabled() {
  // A value set in code wins over TIDEBOOK_LOG; without one the variable is read again on each
  // call.
  if (info_override) return *info_override;
  const char* setting = std::getenv("TIDEBOOK_LOG");
  return setting && std::strcmp(setting, "info") == 0;
}

void PlatformLog::SetInfoEnabled(bool enabled) { info_override = enabled; }

void PlatformLog::SetListener(Listener new_listener) { listener = std::move(new_listener); }

void PlatformLog::Write(Level level, std::string_view message) {
  if (listener) listener(level, message);
  if (level == Level::Info && !InfoEnabled()) return;
  // A string_view need not end in a null byte, so its length is given as the precision.
  std::fprintf(stderr, "tidebook %s: %.*s\n", LevelName(level), static_cast<int>(message.size()),
               message.data());
  std::fflush(stderr);
}

}  // namespace tidebook
