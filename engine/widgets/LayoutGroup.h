#pragma once

#include "engine/core/Component.h"
#include "engine/core/Transform.h"

namespace tidebook {

// Places the active children of its object in a row, a column or a grid, inside the object's
// rectangle less padding. Rows and columns keep each child's size; a grid gives every child
// cell_size. Runs every frame, and at once through Arrange().
class LayoutGroup : public Component {
 public:
  enum class Kind { Horizontal, Vertical, Grid };
  enum class Align { Start, Center, End };

  explicit LayoutGroup(Kind kind = Kind::Vertical, float spacing = 12.0f) : kind(kind), spacing(spacing) {}

  Kind kind;
  float spacing;
  float padding = 0.0f;
  // Where the children sit along the main axis when they take less room than there is.
  Align align = Align::Start;
  // Grid only: size of every cell; the column count follows from the width.
  Vector2 cell_size{160.0f, 160.0f};

  void Arrange();
  void Update() override { Arrange(); }
};

}  // namespace tidebook
