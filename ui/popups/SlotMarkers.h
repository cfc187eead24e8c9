#pragma once

#include <vector>

namespace tidebook {

class GameObject;

// The two rows of markers over a facility's list: one place per possible slot, and a check on
// each place that is open.
struct SlotMarkers {
  static constexpr int kCount = 8;
  static SlotMarkers Build(GameObject& parent, float right_x, float y);

  std::vector<GameObject*> list_open;
  std::vector<GameObject*> list_check;

  void Show(int slots, int open) const;
};

}  // namespace tidebook
