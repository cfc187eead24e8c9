/*
 * Holds two display preferences in one process-wide object and works out the language and the
 * graphics answer afresh on each request. The language search goes from the forced variable
 * through SDL to the locale variables and stops at the first usable code. The graphics check looks
 * for device files on desktop Linux and answers yes elsewhere, unless software drawing is forced.
 */
#include "platform/DeviceSettings.h"

#include <SDL.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <string_view>
#include <system_error>

#ifndef TIDEBOOK_VERSION
#define TIDEBOOK_VERSION "0.1.0"
#endif

namespace tidebook {

namespace {

// Cuts at the first separator: "ko_KR.UTF-8" is cut at index 2 and gives "ko", and "C.UTF-8" gives
// "c".
std::string LowerLanguageCode(std::string code) {
  const std::size_t cut = code.find_first_of("_-.@");
  if (cut != std::string::npos) code.resize(cut);
  std::transform(code.begin(), code.end(), code.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return code;
}

}  // namespace

DeviceSettings& DeviceSettings::Instance() {
  static DeviceSettings settings;
  return settings;
}

void DeviceSettings::SetTargetFrameRate(int frames_per_second) {
  target_frame_rate_ = std::max(1, frames_per_second);
}

void DeviceSettings::SetScreenNeverSleeps(bool never_sleeps) {
  screen_never_sleeps_ = never_sleeps;
  if (SDL_WasInit(SDL_INIT_VIDEO)) {
    if (never_sleeps) SDL_DisableScreenSaver(); else SDL_EnableScreenSaver();
  }
}

std::string DeviceSettings::SystemLanguage() const {
  if (const char* forced = std::getenv("TIDEBOOK_SYSTEM_LANGUAGE"); forced && *forced) {
    return LowerLanguageCode(forced);
  }
  if (SDL_Locale* locales = SDL_GetPreferredLocales()) {
    std::string code = locales[0].language ? LowerLanguageCode(locales[0].language) : "";
    SDL_free(locales);
    if (!code.empty()) return code;
  }
  // In POSIX order of precedence. "C" and "POSIX" name no language, so the search moves past them.
  for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    if (const char* value = std::getenv(variable); value && *value) {
      std::string code = LowerLanguageCode(value);
      if (!code.empty() && code != "c" && code != "posix") return code;
    }
  }
  return "en";
}

std::string DeviceSettings::ApplicationVersion() const { return TIDEBOOK_VERSION; }

bool DeviceSettings::HasGraphicsProcessor() const {
  if (const char* forced = std::getenv("LIBGL_ALWAYS_SOFTWARE"); forced && *forced && std::string_view(forced) != "0") {
    return false;
  }
#if defined(__linux__) && !defined(__ANDROID__)
  // A GPU that draws has a render node under /dev/dri (a display-only card has none), or is
  // NVIDIA's with its own /dev/nvidiactl.
  std::error_code error;
  if (std::filesystem::exists("/dev/nvidiactl", error)) return true;
  // With the error_code overloads a missing /dev/dri sets error instead of throwing, so the loop
  // is skipped and the answer is false.
  for (std::filesystem::directory_iterator entry("/dev/dri", error), end; !error && entry != end; entry.increment(error)) {
    if (entry->path().filename().string().starts_with("renderD")) return true;
  }
  return false;
#else
  return true;
#endif
}

}  // namespace tidebook
