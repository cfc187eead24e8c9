/*
 * Parses hex text into 8-bit colours and does the channel arithmetic for fading, tinting and
 * mixing them.
 */
#include "engine/render/Color.h"

#include <algorithm>
#include <cmath>

namespace tidebook {

namespace {

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Clamped before the cast, because narrowing alone would wrap: 256 would become 0.
std::uint8_t ToChannel(float value) {
  return static_cast<std::uint8_t>(std::clamp(std::lround(value), 0L, 255L));
}

}  // namespace

Color Color::FromHex(std::string_view hex) {
  if (!hex.empty() && hex.front() == '#') hex.remove_prefix(1);
  constexpr Color unreadable{255, 0, 255, 255};
  if (hex.size() != 6 && hex.size() != 8) return unreadable;
  // Alpha starts at 255, so six digits give an opaque colour: "#FF8000" becomes 255, 128, 0, 255.
  std::uint8_t channels[4] = {0, 0, 0, 255};
  for (std::size_t i = 0; i < hex.size() / 2; ++i) {
    const int high = HexDigit(hex[2 * i]);
    const int low = HexDigit(hex[2 * i + 1]);
    if (high < 0 || low < 0) return unreadable;
    channels[i] = static_cast<std::uint8_t>(high * 16 + low);
  }
  return Color{channels[0], channels[1], channels[2], channels[3]};
}

Color Color::WithAlpha(float alpha) const {
  Color result = *this;
  result.a = ToChannel(a * std::clamp(alpha, 0.0f, 1.0f));
  return result;
}

Color Color::Modulate(Color other) const {
  auto mul = [](std::uint8_t x, std::uint8_t y) {
    // Adding 127 rounds the division to the nearest value, and a factor of 255 changes nothing:
    // (200 * 255 + 127) / 255 is 200.
    return static_cast<std::uint8_t>((static_cast<int>(x) * y + 127) / 255);
  };
  return Color{mul(r, other.r), mul(g, other.g), mul(b, other.b), mul(a, other.a)};
}

Color Color::Lerp(Color from, Color to, float t) {
  t = std::clamp(t, 0.0f, 1.0f);
  // The difference is taken as int, so a falling channel works too: 200 to 100 at 0.25 gives 175.
  auto mix = [t](std::uint8_t x, std::uint8_t y) { return ToChannel(x + (y - x) * t); };
  return Color{mix(from.r, to.r), mix(from.g, to.g), mix(from.b, to.b), mix(from.a, to.a)};
}

}  // namespace tidebook
