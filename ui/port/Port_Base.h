#pragma once

#include "engine/core/Component.h"

namespace tidebook {

// One of the port page's three views.
class Port_Base : public Component {
 public:
  virtual void Initialize() = 0;
  virtual void Refresh() = 0;
};

}  // namespace tidebook
