/*
 * Paints parchment and plank wood pixel by pixel into new SDL surfaces. Both painters hand a row
 * function to a helper that spreads rows over a few threads, and each pixel's brightness is a sum
 * of layered noise and shading terms packed into one opaque colour. All randomness comes from an
 * integer hash of lattice position and seed, so no state is shared between rows and the result
 * does not depend on the thread count.
 */
#include "engine/render/ProceduralArt.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <thread>
#include <vector>

#include "engine/render/Color.h"
#include "engine/render/Palette.h"

namespace tidebook {

namespace {

// Coordinates go through unsigned arithmetic, so negative cells and overflow wrap in a defined
// way.
std::uint32_t Hash(std::int32_t x, std::int32_t y, std::uint32_t seed) {
  std::uint32_t h = static_cast<std::uint32_t>(x) * 374761393u + static_cast<std::uint32_t>(y) * 668265263u + seed * 2246822519u;
  h = (h ^ (h >> 13)) * 1274126177u;
  return h ^ (h >> 16);
}

float Smooth(float t) { return t * t * (3.0f - 2.0f * t); }

// Each octave halves the weight and doubles the frequency. The period doubles too, since twice as
// many cells now span the same width; 0 stays 0, meaning no repeat. Dividing by norm (1.75 for
// three octaves) keeps the result in 0..1, so octaves must be at least 1.
float Fractal(float x, float y, int octaves, std::uint32_t seed, int period_x = 0) {
  float total = 0.0f, amplitude = 1.0f, norm = 0.0f;
  for (int i = 0; i < octaves; ++i) {
    total += ProceduralArt::ValueNoise(x, y, seed + i * 101u, period_x) * amplitude;
    norm += amplitude;
    amplitude *= 0.5f;
    x *= 2.0f;
    y *= 2.0f;
    period_x *= 2;
  }
  return total / norm;
}

// Rows are independent: bands of them are made side by side, the same pixels as one by one.
template <typename MakeRow>
void MakeRowsInBands(int height, const MakeRow& make_row) {
  constexpr int kMaxBands = 4;
  // hardware_concurrency may report 0 when unknown; the clamp then leaves one band.
  const int bands = std::clamp(static_cast<int>(std::thread::hardware_concurrency()), 1, kMaxBands);
  auto make_band = [&](int band) {
    // Integer bounds meet without gap or overlap: 10 rows in 4 bands split at 0, 2, 5, 7 and 10.
    // make_row runs on several threads at once, so it may write only its own row.
    for (int y = band * height / bands; y < (band + 1) * height / bands; ++y) make_row(y);
  };
  std::vector<std::thread> helpers;
  for (int band = 1; band < bands; ++band) helpers.emplace_back(make_band, band);
  make_band(0);
  // The helpers hold references to this call's locals, so they must end before it returns.
  for (std::thread& helper : helpers) helper.join();
}

Uint32 Pack(float r, float g, float b) {
  // Clamping comes before the shift: parchment red 239 at shade 1.08 gives 258, which would spill
  // out of its eight bits.
  auto channel = [](float v) { return static_cast<Uint32>(std::clamp(v, 0.0f, 255.0f)); };
  return 0xFF000000u | (channel(r) << 16) | (channel(g) << 8) | channel(b);
}

}  // namespace

float ProceduralArt::ValueNoise(float x, float y, std::uint32_t seed, int period_x) {
  const float fx = std::floor(x), fy = std::floor(y);
  const auto ix = static_cast<std::int32_t>(fx), iy = static_cast<std::int32_t>(fy);
  const float tx = Smooth(x - fx), ty = Smooth(y - fy);
  auto wrap = [period_x](std::int32_t cell) {
    // The second remainder brings negative cells into range: with period 4, cell -1 becomes 3.
    return period_x > 0 ? ((cell % period_x) + period_x) % period_x : cell;
  };
  auto corner = [&](std::int32_t dx, std::int32_t dy) {
    return static_cast<float>(Hash(wrap(ix + dx), iy + dy, seed) & 0xFFFF) / 65535.0f;
  };
  const float top = corner(0, 0) + (corner(1, 0) - corner(0, 0)) * tx;
  const float bottom = corner(0, 1) + (corner(1, 1) - corner(0, 1)) * tx;
  return top + (bottom - top) * ty;
}

// Returns null if SDL cannot make the surface; otherwise the caller owns it and must free it.
SDL_Surface* ProceduralArt::Parchment(int width, int height, Spine spine, std::uint32_t seed, float pixel_scale) {
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!surface) return nullptr;
  const Color base = palette::Parchment;
  MakeRowsInBands(height, [&](int y) {
    auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(surface->pixels) + y * surface->pitch);
    // Where the pixel lies on the full-size sheet.
    const float sheet_y = y / pixel_scale;
    for (int x = 0; x < width; ++x) {
      const float sheet_x = x / pixel_scale;
      const float blotch = Fractal(sheet_x / 180.0f, sheet_y / 180.0f, 3, seed) - 0.5f;
      const float grain = (static_cast<float>(Hash(static_cast<std::int32_t>(sheet_x), static_cast<std::int32_t>(sheet_y),
                                                    seed ^ 0x9E37u) & 0xFF) / 255.0f - 0.5f);
      const float fibre = Fractal(sheet_x / 6.0f, sheet_y / 40.0f, 2, seed + 7) - 0.5f;
      // Distance to the nearest edge, in 0..1 of the half size; the spine darkens more.
      const float ex = std::min(x, width - 1 - x) / (width * 0.5f);
      const float ey = std::min(y, height - 1 - y) / (height * 0.5f);
      // Full at the rim and gone a quarter of the half size inwards: on a sheet 800 wide, x = 0
      // gives 1 and x = 100 gives 0.
      float edge = 1.0f - std::pow(std::clamp(std::min(ex, ey) * 4.0f, 0.0f, 1.0f), 0.6f);
      float spine_shade = 0.0f;
      if (spine != Spine::None) {
        const float from_spine = (spine == Spine::Left ? x : width - 1 - x) / static_cast<float>(width);
        // Falls from 1 at the spine to about 0.25 a tenth of the width away.
        spine_shade = std::exp(-from_spine * 14.0f);
      }
      const float shade = 1.0f + blotch * 0.10f + grain * 0.035f + fibre * 0.03f - edge * 0.13f - spine_shade * 0.28f;
      // Darkening also warms the colour, as old paper browns.
      row[x] = Pack(base.r * shade, base.g * (shade - (1.0f - shade) * 0.08f),
                    base.b * (shade - (1.0f - shade) * 0.25f));
    }
  });
  return surface;
}

SDL_Surface* ProceduralArt::Wood(int width, int height, std::uint32_t seed) {
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!surface) return nullptr;
  constexpr int kPlank = 128;
  MakeRowsInBands(height, [&](int y) {
    // Rows are stepped by pitch in bytes, as SDL may pad them.
    auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(surface->pixels) + y * surface->pitch);
    const int plank = y / kPlank;
    const float plank_tone = (static_cast<float>(Hash(plank, 0, seed) & 0xFF) / 255.0f - 0.5f) * 0.18f;
    for (int x = 0; x < width; ++x) {
      const float warp = Fractal(x / 256.0f, y / 60.0f, 3, seed + plank, width / 256) * 9.0f;
      const float rings = 0.5f + 0.5f * std::sin((y + warp * 6.0f) * 0.35f + warp);
      const float streak = Fractal(x / 128.0f, y / 3.0f, 2, seed + 31, width / 128) - 0.5f;
      const int in_plank = y % kPlank;
      // Rows 0, 1 and 127 of each plank are darkened, which makes a three-row groove where two
      // planks meet.
      const float seam = (in_plank < 2 || in_plank > kPlank - 2) ? 0.45f : 1.0f;
      const float shade = (0.78f + rings * 0.22f + streak * 0.25f + plank_tone) * seam;
      row[x] = Pack(66.0f * shade, 45.0f * shade, 30.0f * shade);
    }
  });
  return surface;
}

}  // namespace tidebook
