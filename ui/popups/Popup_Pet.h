#pragma once

#include <functional>

#include "ui/frame/Popup_Base.h"

namespace tidebook {

class GameObject;
class ScrollList;

// The story's pets, one of which goes along.
class Popup_Pet : public Popup_Base {
 public:
  static void BuildView(GameObject& view);

  std::function<void()> equip_pet_handler;
  ScrollList* scroll = nullptr;
  GameObject* obj_empty = nullptr;

  // cb: told after another pet was chosen.
  void Initialize(std::function<void()> cb);
  // After a choice: the list again, and the opener is told.
  void Refresh();

 private:
  void setup_list();
};

}  // namespace tidebook
