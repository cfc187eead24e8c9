#pragma once

#include "ui/port/Main_Base.h"

namespace tidebook {

// The tavern building: a recruit or a morale cure ready, or work going on.
class Main_Tavern : public Main_Base {
 public:
  static Main_Tavern& Build(GameObject& node, float w, float h);

  GameObject* obj_Sailor = nullptr;
  GameObject* obj_Morale = nullptr;

  void OnClick() override;

 protected:
  void Check() override;
};

}  // namespace tidebook
