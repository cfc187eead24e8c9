/*
 * Builds a right-aligned row of marker places, each with a check inside, and later switches them
 * on for a slot count and an open count. The two lists run in parallel, so index i is the same
 * place in both.
 */
#include "ui/popups/SlotMarkers.h"

#include "engine/core/GameObject.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Panel.h"
#include "ui/frame/ViewBuilder.h"

namespace tidebook {

namespace {
constexpr float kSize = 36.0f;
constexpr float kGap = 10.0f;
}  // namespace

SlotMarkers SlotMarkers::Build(GameObject& parent, float right_x, float y) {
  SlotMarkers markers;
  for (int i = 0; i < kCount; ++i) {
    // The last place starts 46 left of right_x, the first 368 left.
    const float x = right_x - (kCount - i) * (kSize + kGap);
    GameObject& place = ViewBuilder::Node(parent, "Open" + std::to_string(i), x, y, kSize, kSize);
    place.AddComponent<Panel>(Panel::Look::Inset);
    markers.list_open.push_back(&place);
    markers.list_check.push_back(
        &ViewBuilder::Icon(place, "Check", "check-mark", palette::Brass, 4, 4, kSize - 8).gameObject());
  }
  return markers;
}

void SlotMarkers::Show(int slots, int open) const {
  // The places line up from the right, so the shown ones stay flush with the card's edge.
  const int hidden = kCount - slots;
  // Show(3, 2) gives hidden 5: places 5 to 7 appear, with checks on 5 and 6.
  for (int i = 0; i < kCount; ++i) {
    const int slot = i - hidden;
    list_open[i]->SetActive(slot >= 0);
    list_check[i]->SetActive(slot >= 0 && slot < open);
  }
}

}  // namespace tidebook
