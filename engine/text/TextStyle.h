#pragma once

#include "engine/core/Fingerprint.h"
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
  void AddTo(Fingerprint& fingerprint) const {
    fingerprint.Add(static_cast<int>(face)).Add(size).Add(color.Packed()).Add(static_cast<int>(align));
    fingerprint.Add(static_cast<int>(vertical_align)).Add(line_spacing).Add(wrap).Add(shrink_to_fit).Add(min_size);
  }
};

}  // namespace tidebook
