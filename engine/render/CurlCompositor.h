#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Affine2D.h"
#include "engine/render/Color.h"
#include "engine/render/PageCurlGeometry.h"
#include "engine/render/PixelGrid.h"

namespace tidebook {

// Paints a page turn's polygons into a pixel grid on the CPU, for the software renderer: SDL
// rasterises each big triangle through its whole bounding box and a scratch surface, which makes
// a turn cost tens of milliseconds a frame. Polygons are convex (as CurlShape's are) and their
// uv and shade are linear across them; uv addresses the texture 0..1, sampled at the nearest
// texel.
class CurlCompositor {
 public:
  // Paints into pixels (width x height, pitch in pixels); book_to_pixels maps a polygon's
  // positions into them.
  CurlCompositor(std::uint32_t* pixels, int width, int height, int pitch, const Affine2D& book_to_pixels);

  // Pixel columns [left, right) of rows [top, bottom).
  struct Area {
    int left = 0, top = 0, right = 0, bottom = 0;
  };

  // The grid copied with its top left at (x, y); everything around it is made see-through.
  void Copy(const PixelGrid& under, int x, int y);
  // The same within area only: what was painted over a copy, put back.
  void Copy(const PixelGrid& under, int x, int y, const Area& area);
  // The polygon filled with the texture, then washed with wash_colour at wash_alpha.
  void FillTextured(const CurlPolygon& polygon, const PixelGrid& texture, Color wash_colour = {},
                    float wash_alpha = 0.0f);
  // The polygon tinted with colour, its opacity at each corner the corner's shade.
  void FillShaded(const CurlPolygon& polygon, Color colour);
  // As FillShaded with one opacity, but leaving alone what lies inside keep_clear (the flap,
  // drawn over it afterwards anyway).
  void FillShadedAround(const CurlPolygon& polygon, Color colour, float alpha, const CurlPolygon& keep_clear);
  // The smallest area holding every polygon filled so far; false if none filled a pixel.
  bool Painted(Area& area) const;

 private:
  // One row's stretch inside a polygon: pixel columns [first, end) and the attributes (u, v,
  // shade) at its first pixel and their change per pixel.
  struct Span {
    int first = 0;
    int end = 0;
    float u = 0.0f, v = 0.0f, shade = 0.0f;
    float du = 0.0f, dv = 0.0f, dshade = 0.0f;
  };
  // Rows [first_row, first_row + spans.size()) of the polygon, one span each; uv comes out in
  // texels of a texture of texture_width x texture_height.
  void Scan(const CurlPolygon& polygon, int texture_width, int texture_height, int& first_row,
            std::vector<Span>& spans) const;
  void NotePainted(int first_row, const std::vector<Span>& spans);
  std::uint32_t* Row(int y) const { return pixels_ + static_cast<std::ptrdiff_t>(y) * pitch_; }

  std::uint32_t* pixels_;
  int width_;
  int height_;
  int pitch_;
  Affine2D book_to_pixels_;
  std::vector<Span> spans_;
  std::vector<Span> clear_spans_;
  int painted_left_ = 1 << 30, painted_top_ = 1 << 30, painted_right_ = 0, painted_bottom_ = 0;
};

}  // namespace tidebook
