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

  constexpr std::uint64_t Packed() const {
    return static_cast<std::uint64_t>(r) << 24 | static_cast<std::uint64_t>(g) << 16 |
           static_cast<std::uint64_t>(b) << 8 | a;
  }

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
