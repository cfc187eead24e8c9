#pragma once

#include "engine/core/Component.h"

namespace tidebook {

// On a root object: the order of its tree among the roots. Lower orders draw first (below);
// roots of equal order keep their creation order, scene roots before surviving ones.
class DrawLayer : public Component {
 public:
  explicit DrawLayer(int order = 0) : order(order) {}
  int order;
};

}  // namespace tidebook
