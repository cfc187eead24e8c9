#pragma once

#include "ui/frame/ViewBuilder.h"

namespace tidebook {

// The page's twelve columns between its margins, with gutters between them. A layout whose rule
// is "half and half" or "three in a row" says so in columns instead of pixel sums.
class PageGrid {
 public:
  static constexpr int kColumns = 12;
  static constexpr float kGutter = 24.0f;
  static constexpr float kColumn =
      (ViewBuilder::kContentWidth - (kColumns - 1) * kGutter) / kColumns;

  // Left edge of column `first` (from 0) on a page whose left edge is page_x.
  static constexpr float X(int first, float page_x = 0.0f) {
    return page_x + layout::PageMargin + first * (kColumn + kGutter);
  }
  // Width of `span` columns and the gutters between them.
  static constexpr float Width(int span) { return span * kColumn + (span - 1) * kGutter; }
};

}  // namespace tidebook
