#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace tidebook {

// The few UTF-8 steps text editing and line breaking need. Broken sequences count as one
// byte each, so nothing loops or reads past the end.
class Utf8 {
 public:
  // The code point starting at offset and the number of bytes it takes.
  static char32_t Decode(std::string_view text, std::size_t offset, std::size_t& length);
  static std::size_t CountCodePoints(std::string_view text);
  // The text without its last code point.
  static std::string DropLast(std::string_view text);
  static bool IsHangulOrIdeograph(char32_t code);
};

}  // namespace tidebook
