#pragma once

#include <cstdint>
#include <vector>

#include "engine/render/PixelGrid.h"
#include "engine/render/Texture.h"

struct SDL_Renderer;

namespace tidebook {

// A picture of a layer drawn over clear pixels, made ready to lay over whatever is drawn
// beneath it each frame. Blending into a clear target leaves every colour multiplied by its
// alpha; the pieces hold them divided back, so that blending them over the world gives what
// drawing the layer there would. Its opaque middle is a piece of its own, copied without
// blending, and only the rim around it (shadows, rounded corners) is blended.
class LayerPicture {
 public:
  struct Piece {
    TexturePtr texture;
    int x = 0;  // top left in output pixels
    int y = 0;
  };

  // pixels: as drawn over clear, their top left at output pixel (x, y); changed in place. The
  // pieces leave out what is wholly clear: none when nothing shows, or when SDL refuses.
  static std::vector<Piece> Pieces(SDL_Renderer* renderer, PixelGrid& pixels, int x, int y);

 private:
  struct Area {
    int left = 0, top = 0, right = 0, bottom = 0;  // right and bottom exclusive
    bool Empty() const { return right <= left || bottom <= top; }
  };

  static void DivideByAlpha(PixelGrid& pixels);
  // The largest rectangle found by moving each edge of the whole inwards until it runs
  // through opaque pixels only; empty when there is none.
  static Area OpaqueMiddle(const PixelGrid& pixels);
  // The smallest area inside this one holding every pixel of at least this alpha.
  static Area Holding(const PixelGrid& pixels, Area area, std::uint32_t least_alpha);
  // The share of this area's pixels that are not opaque.
  static float NotOpaqueShare(const PixelGrid& pixels, int left, int top, int right, int bottom);
  static TexturePtr Cut(SDL_Renderer* renderer, const PixelGrid& pixels, const Area& area);
};

}  // namespace tidebook
