/*
 * Walks UTF-8 text by code point: Decode reports how many bytes it took, and the counting and
 * trimming loops advance by that length, so it must never be 0.
 */
#include "engine/text/Utf8.h"

namespace tidebook {

char32_t Utf8::Decode(std::string_view text, std::size_t offset, std::size_t& length) {
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[offset + i]); };
  const unsigned char lead = byte(0);
  std::size_t expected = 1;
  char32_t code = lead;
  if (lead >= 0xF0 && lead < 0xF8) { expected = 4; code = lead & 0x07; }
  else if (lead >= 0xE0) { expected = 3; code = lead & 0x0F; }
  else if (lead >= 0xC0) { expected = 2; code = lead & 0x1F; }
  // The bounds check comes before the loop, which reads the following bytes unchecked.
  if (lead >= 0xF8 || (lead >= 0x80 && lead < 0xC0) || offset + expected > text.size()) {
    length = 1;
    return 0xFFFD;
  }
  for (std::size_t i = 1; i < expected; ++i) {
    if ((byte(i) & 0xC0) != 0x80) {
      length = 1;
      return 0xFFFD;
    }
    // Each continuation byte adds six bits: EA B0 80 goes from 0xA to 0x2B0 to 0xAC00.
    code = (code << 6) | (byte(i) & 0x3F);
  }
  length = expected;
  return code;
}

std::size_t Utf8::CountCodePoints(std::string_view text) {
  std::size_t count = 0;
  for (std::size_t offset = 0, length = 0; offset < text.size(); offset += length) {
    Decode(text, offset, length);
    ++count;
  }
  return count;
}

std::string Utf8::DropLast(std::string_view text) {
  std::size_t last = 0;
  for (std::size_t offset = 0, length = 0; offset < text.size(); offset += length) {
    // Noted before decoding, so after the loop it is the start of the final code point.
    last = offset;
    Decode(text, offset, length);
  }
  return std::string(text.substr(0, text.empty() ? 0 : last));
}

bool Utf8::IsHangulOrIdeograph(char32_t code) {
  return (code >= 0xAC00 && code <= 0xD7A3) || (code >= 0x1100 && code <= 0x11FF) ||
         (code >= 0x3130 && code <= 0x318F) || (code >= 0x4E00 && code <= 0x9FFF) ||
         (code >= 0x3040 && code <= 0x30FF);
}

}  // namespace tidebook
