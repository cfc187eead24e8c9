#pragma once

#include <cstdint>
#include <string_view>

namespace tidebook {

// An 8-bit RGBA colour. Tints multiply: White leaves a texture as it is.
struct Color {
  std::uint8_t r = 255;
  std::uint8_t g = 255;
  std::uint8_t b = 255;
  std::uint8_t a = 255;

  // "#RRGGBB" or "#RRGGBBAA" (the '#' optional); an unreadable text gives magenta, so it shows.
  static Color FromHex(std::string_view hex);
  Color WithAlpha(float alpha) const;
  // Channel-wise product, as two tints stacked.
  Color Modulate(Color other) const;
  static Color Lerp(Color from, Color to, float t);

  bool operator==(const Color&) const = default;
};

namespace colors {
inline constexpr Color White{255, 255, 255, 255};
inline constexpr Color Black{0, 0, 0, 255};
inline constexpr Color Clear{0, 0, 0, 0};
}  // namespace colors

}  // namespace tidebook
