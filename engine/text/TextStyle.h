#pragma once

#include "engine/render/Color.h"

namespace tidebook {

// The book's faces: a serif for titles and body text, a gothic for numbers, badges and timers.
enum class FontFace { Serif, SerifBold, Gothic, GothicBold };

enum class TextAlign { Left, Center, Right };
enum class TextVerticalAlign { Top, Middle, Bottom };

struct TextStyle {
  FontFace face = FontFace::Serif;
  float size = 30.0f;  // canvas units: title 64, heading 40, body 30, small 24
  Color color{0x2B, 0x21, 0x18, 255};
  TextAlign align = TextAlign::Left;
  TextVerticalAlign vertical_align = TextVerticalAlign::Top;
  float line_spacing = 1.3f;
  bool wrap = true;
  // Shrinks the size (down to min_size) until the text fits its box.
  bool shrink_to_fit = false;
  float min_size = 24.0f;

  bool operator==(const TextStyle&) const = default;
};

}  // namespace tidebook
