#pragma once

#include "ui/frame/ViewBuilder.h"

namespace tidebook {

// Where the port page's parts lie: the wallet line on top, the tabs at the foot of the left
// page and the view dots at the foot of the right, and the views in between. The views end on
// one line on both pages, so that one sliding past the tabs never covers them.
struct PortLayout {
  static constexpr float kTop = 132.0f;
  static constexpr float kTabY = ViewBuilder::kPageHeight - layout::PageMargin - layout::TouchTarget;
  static constexpr float kViewsBottom = kTabY - 24.0f;
};

}  // namespace tidebook
