/*
 * Lines up an object's active children by writing their anchors and positions, and in a grid their
 * sizes too, so values set by hand are overwritten on the next pass. Arrange gathers the children,
 * measures the room inside the padding, then fills either grid cells or one line with a running
 * cursor.
 */
#include "engine/widgets/LayoutGroup.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/GameObject.h"

namespace tidebook {

void LayoutGroup::Arrange() {
  std::vector<GameObject*> children;
  for (const auto& child : gameObject().children()) {
    if (child->activeSelf() && !child->IsDestroyed()) children.push_back(child.get());
  }
  if (children.empty()) return;
  const Vector2 size = gameObject().transform().size;
  const float width = std::max(0.0f, size.x - padding * 2);
  const float height = std::max(0.0f, size.y - padding * 2);
  // Children are placed from the parent's top-left corner, their pivots kept.
  auto place = [](GameObject& child, float x, float y) {
    Transform& transform = child.transform();
    transform.anchor = {0, 0};
    // The position is where the pivot lands: a child 100 wide with pivot 0.5 put at x = 20 gets
    // 70.
    transform.position = {x + transform.pivot.x * transform.size.x, y + transform.pivot.y * transform.size.y};
  };

  if (kind == Kind::Grid) {
    // n columns need n cells and n - 1 gaps, hence one spacing added on both sides: width 500,
    // cells of 160 and spacing 10 give 510 / 170 = 3.
    const int columns = std::max(1, static_cast<int>(std::floor((width + spacing) / (cell_size.x + spacing))));
    const int used_columns = std::min<int>(columns, static_cast<int>(children.size()));
    const float row_width = used_columns * cell_size.x + (used_columns - 1) * spacing;
    float start_x = padding;
    if (align == Align::Center) start_x += (width - row_width) * 0.5f;
    if (align == Align::End) start_x += width - row_width;
    for (std::size_t i = 0; i < children.size(); ++i) {
      const int column = static_cast<int>(i) % columns;
      const int row = static_cast<int>(i) / columns;
      // The size goes first, because place reads it to offset the pivot.
      children[i]->transform().size = cell_size;
      place(*children[i], start_x + column * (cell_size.x + spacing), padding + row * (cell_size.y + spacing));
    }
    return;
  }

  const bool horizontal = kind == Kind::Horizontal;
  // The early return for no children keeps this unsigned size() - 1 from wrapping.
  float total = spacing * (children.size() - 1);
  for (GameObject* child : children) total += horizontal ? child->transform().size.x : child->transform().size.y;
  const float room = horizontal ? width : height;
  float cursor = padding;
  if (align == Align::Center) cursor += (room - total) * 0.5f;
  if (align == Align::End) cursor += room - total;
  for (GameObject* child : children) {
    const Vector2 child_size = child->transform().size;
    if (horizontal) {
      // Across the line each child is centred, whatever align says.
      place(*child, cursor, padding + (height - child_size.y) * 0.5f);
      cursor += child_size.x + spacing;
    } else {
      place(*child, padding + (width - child_size.x) * 0.5f, cursor);
      cursor += child_size.y + spacing;
    }
  }
}

}  // namespace tidebook
