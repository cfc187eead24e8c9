#pragma once

#include "engine/app/Application.h"

namespace tidebook {

// A headless application that really draws its frames, at a fixed sixtieth of a second each.
inline ApplicationOptions HeadlessDrawingOptions() {
  ApplicationOptions options;
  options.headless = true;
  options.draw_frames = true;
  options.fixed_delta = 1.0 / 60.0;
  return options;
}

}  // namespace tidebook
