#pragma once

#include "ui/port/Main_Base.h"

namespace tidebook {

// The clinic building: a cure ready, or a cure going on.
class Main_Clinic : public Main_Base {
 public:
  static Main_Clinic& Build(GameObject& node, float w, float h);

  GameObject* obj_Clinic = nullptr;

  void OnClick() override;

 protected:
  void Check() override;
};

}  // namespace tidebook
