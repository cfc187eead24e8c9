#pragma once

#include <string>

namespace tidebook {

// What the device says about itself and the few things the game asks of it.
// Values a test or a bug report needs fixed come from the environment:
// TIDEBOOK_SYSTEM_LANGUAGE ("ko", "en", ...) overrides the detected language.
class DeviceSettings {
 public:
  static DeviceSettings& Instance();

  int TargetFrameRate() const { return target_frame_rate_; }
  void SetTargetFrameRate(int frames_per_second);
  bool ScreenNeverSleeps() const { return screen_never_sleeps_; }
  void SetScreenNeverSleeps(bool never_sleeps);

  // ISO 639-1 code of the device language, lower case ("ko", "en"); "en" when unknown.
  std::string SystemLanguage() const;
  bool SystemLanguageIsKorean() const { return SystemLanguage() == "ko"; }
  std::string ApplicationVersion() const;
  // False where OpenGL could only be drawn on the processor (no graphics device, or
  // LIBGL_ALWAYS_SOFTWARE set): there SDL's own software renderer draws as fast as Mesa's
  // and spares the tens of megabytes of code Mesa compiles its shaders with.
  bool HasGraphicsProcessor() const;

 private:
  int target_frame_rate_ = 60;
  bool screen_never_sleeps_ = false;
};

}  // namespace tidebook
