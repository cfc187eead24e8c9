#pragma once

#include "ui/frame/Paper_Base.h"
#include "ui/frame/SettingControls.h"

namespace tidebook {

class Dropdown;
class GameObject;
class Slider;

// The title's settings: music and effect volumes, the language, and the way to the credits.
class Paper_Setting : public Paper_Base {
 public:
  static void BuildView(GameObject& view);

  Slider* bgm_volume = nullptr;
  Slider* sfx_volume = nullptr;
  Dropdown* list_language = nullptr;
  bool is_init = false;

  void OnBGMChange();
  void OnSFXChange();
  void OnLanguageChange();
  void OnClick_Done();
  void OnClick_Credits();

 private:
  SettingControls controls_;
};

}  // namespace tidebook
