#pragma once

#include "rules/ChangeListeners.h"
#include "ui/port/Main_Base.h"

namespace tidebook {

class Label;
class d_Ship;

// The quay: the ready ship's figure, and a mark while it has room for more crew.
class Main_Port : public Main_Base {
 public:
  static Main_Port& Build(GameObject& node, float w, float h);

  GameObject* tran_Ship = nullptr;
  GameObject* obj_On = nullptr;
  GameObject* obj_Off = nullptr;
  GameObject* obj_Sailor = nullptr;
  GameObject* obj_empty = nullptr;
  Label* text_hint = nullptr;
  GameObject* obj_ship = nullptr;
  d_Ship* s_data = nullptr;

  void Refresh() override;
  void OnClick() override;
  void Setup();

  void OnEnable() override;
  void OnDisable() override;

 private:
  ChangeListeners<>::Id listener_ = 0;
};

}  // namespace tidebook
