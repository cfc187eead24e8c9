#pragma once

namespace tidebook {

class Dropdown;
class GameObject;
class Slider;

// The volume sliders and the language choice that the title's settings page and the in-game
// settings popup share: three labelled rows, read from the system record and changed only
// through the command facade by their owner.
class SettingControls {
 public:
  static constexpr float kRowHeight = 88.0f;
  static constexpr float kRowGap = 36.0f;
  static constexpr float kLabelWidth = 290.0f;

  // Lays the rows out from (x, y) across width on parent.
  static SettingControls Build(GameObject& parent, float x, float y, float width);

  Slider* bgm_volume = nullptr;
  Slider* sfx_volume = nullptr;
  Dropdown* list_language = nullptr;

  // Sets the controls from the system record without reporting a change, then marks the
  // owner ready: changes before that are not the player's.
  void Load(bool& is_init);
};

}  // namespace tidebook
