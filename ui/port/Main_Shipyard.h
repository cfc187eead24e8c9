#pragma once

#include "ui/port/Main_Base.h"

namespace tidebook {

// The shipyard building: working while a ship is under repair.
class Main_Shipyard : public Main_Base {
 public:
  static Main_Shipyard& Build(GameObject& node, float w, float h);

  void OnClick() override;

 protected:
  void Check() override;
};

}  // namespace tidebook
