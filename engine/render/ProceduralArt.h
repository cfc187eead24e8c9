#pragma once

#include <cstdint>

struct SDL_Surface;

namespace tidebook {

// The generated surfaces of the book: parchment pages and cards, the wood of the desk. Pure
// pixel work, deterministic for a seed, done once at start.
class ProceduralArt {
 public:
  enum class Spine { None, Left, Right };

  // Warm base, low-frequency blotches, fine grain, darker towards the edges and the spine.
  // pixel_scale < 1 makes the same sheet with fewer pixels (pixels per unit of the full size).
  static SDL_Surface* Parchment(int width, int height, Spine spine, std::uint32_t seed, float pixel_scale = 1.0f);
  // Dark planks with grain running along x; tiles seamlessly (width a multiple of 128).
  static SDL_Surface* Wood(int width, int height, std::uint32_t seed);
  // Smooth value noise in 0..1 on a lattice of unit cells; with period_x > 0 it repeats every
  // period_x cells along x (so a texture of that many cells tiles without a seam).
  static float ValueNoise(float x, float y, std::uint32_t seed, int period_x = 0);
};

}  // namespace tidebook
