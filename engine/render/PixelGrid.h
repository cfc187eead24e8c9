#pragma once

#include <cstdint>
#include <vector>

namespace tidebook {

// ARGB8888 pixels, row after row without padding.
struct PixelGrid {
  int width = 0;
  int height = 0;
  std::vector<std::uint32_t> pixels;

  bool Empty() const { return width <= 0 || height <= 0 || pixels.empty(); }
};

}  // namespace tidebook
