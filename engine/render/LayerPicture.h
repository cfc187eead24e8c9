#pragma once

#include <cstdint>
#include <vector>

#include "engine/render/PixelGrid.h"
#include "engine/render/Texture.h"

struct SDL_Renderer;

namespace tidebook {

// A picture of a layer drawn over clear pixels, made ready to lay over whatever is drawn
// beneath it each frame. Blending into a clear target leaves every colour multiplied by its
// alpha, and blending such a picture over the world again would count the alpha twice and wear
// the output's own alpha down; so the world beneath is first darkened by what the layer hides
// of it and the layer's colour then added (Renderer::LayOverOutput), which gives what drawing
// the layer there would. Its opaque middle is a piece of its own, copied without blending, so
// that only the rim around it (shadows, rounded corners) is laid in two steps.
class LayerPicture {
 public:
  struct Piece {
    TexturePtr darkening;  // none for an opaque piece
    TexturePtr colour;     // the colour as drawn, alpha and all multiplied in
    int x = 0;             // top left in output pixels
    int y = 0;
  };

  // pixels: as drawn over clear, their top left at output pixel (x, y). The pieces leave out
  // what is wholly clear: none when nothing shows, or when SDL refuses.
  static std::vector<Piece> Pieces(SDL_Renderer* renderer, const PixelGrid& pixels, int x, int y);

 private:
  struct Area {
    int left = 0, top = 0, right = 0, bottom = 0;  // right and bottom exclusive
    bool Empty() const { return right <= left || bottom <= top; }
  };

  enum class Part { Whole, Darkening, Colour };

  // The largest rectangle found by moving each edge of the whole inwards until it runs
  // through opaque pixels only; empty when there is none.
  static Area OpaqueMiddle(const PixelGrid& pixels);
  // The smallest area inside this one holding every pixel of at least this alpha.
  static Area Holding(const PixelGrid& pixels, Area area, std::uint32_t least_alpha);
  // The share of this area's pixels that are not opaque.
  static float NotOpaqueShare(const PixelGrid& pixels, int left, int top, int right, int bottom);
  static TexturePtr Cut(SDL_Renderer* renderer, const PixelGrid& pixels, const Area& area, Part part);
};

}  // namespace tidebook
