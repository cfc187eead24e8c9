#pragma once

#include "ui/frame/Popup_Base.h"
#include "ui/frame/SettingControls.h"

namespace tidebook {

class Button;
class Dropdown;
class GameObject;
class Slider;

// The settings inside a story (opened from the port and sail pages): volumes, language, the
// way back to the title and the guide.
class Popup_Setting : public Popup_Base {
 public:
  static void BuildView(GameObject& view);

  Slider* bgm_volume = nullptr;
  Slider* sfx_volume = nullptr;
  Dropdown* list_language = nullptr;
  Button* guide_button = nullptr;

  void Initialize();
  void OnBGMChange();
  void OnSFXChange();
  void OnLanguageChange();
  void OnClick_Title();
  void OnClick_Guide();

 private:
  SettingControls controls_;
  bool is_init_ = false;
};

}  // namespace tidebook
