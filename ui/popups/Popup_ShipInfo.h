/*
 * Declares the card that shows one ship and lets it be renamed; Initialize() binds the ship, and
 * Refresh() redraws the card from it.
 */
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Routine.h"
#include "ui/frame/Popup_Base.h"

namespace tidebook {

class GameObject;
class Image;
class Label;
class ProgressBar;
class d_Ship;
class l_ShipType;

// A ship's details: its name and type, level, the five stats and the hull.
class Popup_ShipInfo : public Popup_Base {
 public:
  static void BuildView(GameObject& view);

  int index = 0;
  d_Ship* ship = nullptr;
  // Null when the ship's type has no table row.
  const l_ShipType* t_type = nullptr;
  Label* text_name = nullptr;
  Label* text_type = nullptr;
  Label* text_level = nullptr;
  Image* image_icon = nullptr;
  GameObject* obj_lock = nullptr;
  GameObject* obj_rename = nullptr;
  std::vector<Label*> list_stat_name;
  std::vector<Label*> list_stat_value;
  ProgressBar* slider_progress = nullptr;
  Label* text_progress = nullptr;
  // Called after a rename, once this card is redrawn; may be empty.
  std::function<void()> change_name_handler;

  void Initialize(int _index, std::function<void()> rename_listener);
  void Refresh();
  void OnClick_Rename();

 private:
  Routine loop_repair();

  // Read from the ship in Initialize() and not again by Refresh().
  std::int32_t max_durability_ = 0;
  RoutineId timer_ = 0;
};

}  // namespace tidebook
