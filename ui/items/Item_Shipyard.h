/*
 * Declares a list row whose widget pointers are filled once by Build and written by Refresh
 * afterwards. They start as null, so a row needs Build before its first ScrollCellIndex or
 * Refresh.
 */
#pragma once

#include <cstdint>

#include "engine/core/Routine.h"
#include "ui/frame/Item_Base.h"

namespace tidebook {

class Button;
class GameObject;
class Image;
class Label;
class ProgressBar;
class d_Ship;

// One ship of the story in the shipyard: unlock, upgrade, repair and making it the ready ship.
class Item_Shipyard : public Item_Base {
 public:
  static constexpr float kWidth = 1100.0f;
  static constexpr float kHeight = 200.0f;
  static Item_Shipyard& Build(GameObject& node);

  Button* button_detail = nullptr;
  Image* image_icon = nullptr;
  GameObject* obj_lock = nullptr;
  Label* text_name = nullptr;
  Label* text_level = nullptr;
  GameObject* obj_select = nullptr;
  GameObject* obj_default = nullptr;
  ProgressBar* bar = nullptr;
  Label* text_time = nullptr;
  Button* button_unlock = nullptr;
  Button* button_upgrade = nullptr;
  Button* button_boost = nullptr;
  GameObject* obj_max = nullptr;
  // Kept as a Button because it takes the click that makes this the ready ship; obj_ready is only
  // switched on and off.
  Button* obj_free = nullptr;
  GameObject* obj_ready = nullptr;

  void ScrollCellIndex(int idx) override;
  void Refresh();
  void OnClick_Unlock();
  void OnClick_Upgrade();
  void OnClick_Boost();
  void OnClick_Ready();
  void OnClick_Detail();

  void OnDisable() override;

 private:
  d_Ship& Ship() const;
  bool IsReady() const;
  Routine loop_repair();
  // Static so that callbacks can call it without a pointer to a row.
  static void RefreshPopup();

  // Zero means that no repair routine is running; any other value is the id to pass to
  // StopRoutine.
  RoutineId timer_ = 0;
};

}  // namespace tidebook
