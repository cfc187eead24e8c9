#pragma once

#include <string>
#include <string_view>

namespace tidebook {

// Standard Base64 (alphabet A-Z a-z 0-9 + /, '=' padding, no line breaks).
class Base64 {
 public:
  static std::string Encode(std::string_view bytes);
  // The same into text, reusing its buffer.
  static void Encode(std::string_view bytes, std::string& text);
  // Strict: throws std::runtime_error for a length that is not a multiple of 4, a character
  // outside the alphabet, or padding anywhere but at the end.
  static std::string Decode(std::string_view text);
  // The same into bytes, reusing its buffer.
  static void Decode(std::string_view text, std::string& bytes);
};

}  // namespace tidebook
