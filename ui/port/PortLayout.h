#pragma once

#include "ui/frame/ViewBuilder.h"

namespace tidebook {

// Where the port page's parts lie: the wallet line on top, the tabs at the foot of the left
// page, and the views in between.
struct PortLayout {
  static constexpr float kTop = 132.0f;
  static constexpr float kTabY = ViewBuilder::kPageHeight - layout::PageMargin - layout::TouchTarget;
  static constexpr float kLeftBottom = kTabY - 24.0f;
  static constexpr float kRightBottom = ViewBuilder::kPageHeight - layout::PageMargin;
};

}  // namespace tidebook
