#pragma once

#include <array>
#include <cstdint>

#include "engine/render/Color.h"
#include "engine/render/Palette.h"
#include "ui/frame/Popup_Base.h"

namespace tidebook {

class GameObject;
class Image;
class Label;

// The roll of a check's die over everything else, with the bonuses that join it. While it
// is open no touch gets through; the view that opened it closes it once it is finished.
class Popup_Dice : public Popup_Base {
 public:
  static void BuildView(GameObject& view);
  static constexpr int kSpinFaces = 5;

  GameObject* anim = nullptr;
  // The die's drawn faces, one to six.
  std::array<const char*, 6> tex_dice{"dice/die_1", "dice/die_2", "dice/die_3",
                                      "dice/die_4", "dice/die_5", "dice/die_6"};
  std::array<Image*, kSpinFaces> image_slot{};
  Image* image_finish = nullptr;
  GameObject* obj_reroll = nullptr;
  GameObject* obj_morale = nullptr;
  Image* image_morale = nullptr;
  Label* text_morale_value = nullptr;
  GameObject* obj_all_dice = nullptr;
  Label* text_all_dice_name = nullptr;
  Label* text_all_dice_value = nullptr;
  GameObject* obj_passive = nullptr;
  Label* text_passive_name = nullptr;
  Label* text_passive_value = nullptr;
  Color good_color = palette::Moss;
  Color bad_color = palette::SignalRed;
  float finish_wait_time = 0.5f;
  bool Is_Finish = false;
  std::int32_t dice = 0;
  std::int32_t morale = 0;
  std::int32_t morale_level = 0;
  std::int32_t all_dice = 0;
  std::int32_t passive = 0;
  bool is_reroll = false;

  void Play(std::int32_t dice, bool reroll, std::int32_t morale_level, std::int32_t morale, std::int32_t all_dice,
            std::int32_t passive);

  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

  // How long the faces spin before the die lands.
  static constexpr float kRollSeconds = 1.0f;

 private:
  Routine play_roll();
  void ShowRows();
  static std::string Signed(std::int32_t value);
  void Paint(Label& label, std::int32_t value) const;
};

}  // namespace tidebook
