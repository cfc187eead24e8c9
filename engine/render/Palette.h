#pragma once

#include "engine/render/Color.h"

namespace tidebook {

// The book's colours and sizes. Every view takes its colours from here, never raw bright ones.
namespace palette {
inline constexpr Color Parchment{0xEF, 0xE3, 0xC6, 255};
inline constexpr Color Panel{0xE2, 0xD2, 0xAC, 255};
inline constexpr Color Ink{0x2B, 0x21, 0x18, 255};
inline constexpr Color FadedInk{0x6B, 0x5A, 0x45, 255};
inline constexpr Color Sea{0x1F, 0x5E, 0x66, 255};
inline constexpr Color Brass{0xB0, 0x8A, 0x3E, 255};
inline constexpr Color SignalRed{0x9E, 0x2B, 0x25, 255};
inline constexpr Color Moss{0x4E, 0x6B, 0x32, 255};
inline constexpr Color Night{0x1B, 0x22, 0x33, 255};
inline constexpr Color NightOverlay{0x1B, 0x22, 0x33, 178};
inline constexpr Color Desk{0x2A, 0x1D, 0x14, 255};
}  // namespace palette

namespace type_size {
inline constexpr float Title = 64.0f;
inline constexpr float Heading = 40.0f;
inline constexpr float Body = 30.0f;
inline constexpr float Small = 24.0f;
}  // namespace type_size

namespace layout {
inline constexpr float PageMargin = 48.0f;
inline constexpr float TouchTarget = 88.0f;
inline constexpr int GridColumns = 12;
}  // namespace layout

}  // namespace tidebook
