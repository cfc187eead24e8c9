/*
 * Fills convex polygons into 32-bit pixels (alpha in the top byte, then red, green and blue), row
 * by row. Copy lays down the background; each fill then has Scan turn its polygon into one span
 * per row and writes texels or blends a colour along the spans. The fills also widen one painted
 * area, which a caller can get from Painted and pass to Copy to restore just that part. The span
 * vectors are members reused from fill to fill, so two fills must not run at once on one
 * compositor.
 */
#include "engine/render/CurlCompositor.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace tidebook {

namespace {

struct PixelVertex {
  float x, y, u, v, shade;
};

// Where a row's centre line crosses an edge, with the attributes there.
PixelVertex Crossing(const PixelVertex& from, const PixelVertex& to, float y) {
  // The divisor is never zero, as Scan calls this only for an edge with one end at or above the
  // centre and the other below it.
  const float t = (y - from.y) / (to.y - from.y);
  auto mix = [t](float a, float b) { return a + (b - a) * t; };
  return {mix(from.x, to.x), y, mix(from.u, to.u), mix(from.v, to.v), mix(from.shade, to.shade)};
}

// over at alpha (0..255) on under; 0 keeps under exactly and 255 gives over exactly. Under
// may be see-through (beyond the book's edges), where the result is as see-through as both.
std::uint32_t Blend(std::uint32_t under, std::uint32_t over_rgb, std::uint32_t alpha) {
  const std::uint32_t under_alpha = under >> 24;
  if (under_alpha != 255) {
    // Colours are not premultiplied, hence the division by out_alpha below. Over at 128 on a clear
    // pixel gives alpha 128 and over's own colour, top * 128 / 128.
    const std::uint32_t out_alpha = alpha + under_alpha * (255 - alpha) / 255;
    if (out_alpha == 0) return 0;
    auto channel = [&](int shift) {
      const std::uint32_t top = (over_rgb >> shift) & 0xFFu, bottom = (under >> shift) & 0xFFu;
      return ((top * alpha + bottom * under_alpha * (255 - alpha) / 255) / out_alpha) << shift;
    };
    return (out_alpha << 24) | channel(16) | channel(8) | channel(0);
  }
  // Stretches 0..255 to 0..256 so that the shift by 8 divides exactly: 255 becomes 256 and keeps
  // nothing of under, 0 stays 0 and keeps it all.
  alpha += alpha >> 7;
  const std::uint32_t keep = 256 - alpha;
  // Red and blue share one multiplication. The two weights add up to 256, so a channel reaches at
  // most 255 * 256, which fits in 16 bits, and blue cannot carry into red.
  const std::uint32_t rb = ((over_rgb & 0xFF00FFu) * alpha + (under & 0xFF00FFu) * keep) >> 8;
  const std::uint32_t g = ((over_rgb & 0x00FF00u) * alpha + (under & 0x00FF00u) * keep) >> 8;
  return 0xFF000000u | (rb & 0xFF00FFu) | (g & 0x00FF00u);
}

std::uint32_t Rgb(Color colour) {
  return (static_cast<std::uint32_t>(colour.r) << 16) | (static_cast<std::uint32_t>(colour.g) << 8) | colour.b;
}

std::uint32_t Opacity(float alpha) {
  return static_cast<std::uint32_t>(std::clamp(alpha, 0.0f, 1.0f) * 255.0f + 0.5f);
}

}  // namespace

CurlCompositor::CurlCompositor(std::uint32_t* pixels, int width, int height, int pitch,
                               const Affine2D& book_to_pixels)
    : pixels_(pixels), width_(width), height_(height), pitch_(pitch), book_to_pixels_(book_to_pixels) {}

// For each row the leftmost and rightmost edge crossings bound the span, which holds only for a
// convex polygon. Span i belongs to row first_row + i, a link every fill relies on.
void CurlCompositor::Scan(const CurlPolygon& polygon, int texture_width, int texture_height, int& first_row,
                          std::vector<Span>& spans) const {
  spans.clear();
  first_row = 0;
  if (polygon.Empty()) return;
  std::vector<PixelVertex> corners;
  corners.reserve(polygon.vertices.size());
  float top = 1e30f, bottom = -1e30f;
  for (const CurlVertex& vertex : polygon.vertices) {
    const Vector2 at = book_to_pixels_.Apply(vertex.position);
    corners.push_back({at.x, at.y, vertex.uv.x * texture_width, vertex.uv.y * texture_height, vertex.shade});
    top = std::min(top, at.y);
    bottom = std::max(bottom, at.y);
  }
  // Rows whose centre lies inside, as a rasteriser fills them, so neighbours share no pixel.
  first_row = std::max(0, static_cast<int>(std::ceil(top - 0.5f)));
  // A polygon from y 2.3 to 5.5 fills rows 2 to 4, and one starting at 5.5 begins with row 5, so
  // the shared edge is painted once.
  const int end_row = std::min(height_, static_cast<int>(std::ceil(bottom - 0.5f)));
  for (int row = first_row; row < end_row; ++row) {
    const float centre = row + 0.5f;
    PixelVertex left{1e30f, centre, 0, 0, 0}, right{-1e30f, centre, 0, 0, 0};
    for (std::size_t i = 0; i < corners.size(); ++i) {
      const PixelVertex& a = corners[i];
      const PixelVertex& b = corners[(i + 1) % corners.size()];
      // An end exactly on the centre counts as above it for both edges that meet there, and a
      // level edge is skipped.
      if ((a.y <= centre) == (b.y <= centre)) continue;
      const PixelVertex at = Crossing(a, b, centre);
      if (at.x < left.x) left = at;
      if (at.x > right.x) right = at;
    }
    Span span;
    if (right.x > left.x) {
      span.first = std::max(0, static_cast<int>(std::ceil(left.x - 0.5f)));
      // Clipping can leave end below first: on an output 100 wide, a polygon starting at column
      // 150 gives first 150 and end 100. Emptiness is therefore tested with <=, not ==.
      span.end = std::min(width_, static_cast<int>(std::ceil(right.x - 0.5f)));
      const float length = right.x - left.x;
      span.du = (right.u - left.u) / length;
      span.dv = (right.v - left.v) / length;
      span.dshade = (right.shade - left.shade) / length;
      // Attributes are taken at the first visible pixel's centre, also after clipping: with left.x
      // at -3.2 and first at 0, they move on by 3.7 pixels.
      const float into = span.first + 0.5f - left.x;
      span.u = left.u + span.du * into;
      span.v = left.v + span.dv * into;
      span.shade = left.shade + span.dshade * into;
    }
    // Rows without width get an empty span too, or later spans would slip to the wrong row.
    spans.push_back(span);
  }
}

void CurlCompositor::Copy(const PixelGrid& under, int x, int y) { Copy(under, x, y, Area{0, 0, width_, height_}); }

void CurlCompositor::Copy(const PixelGrid& under, int x, int y, const Area& area) {
  const int left = std::max(area.left, 0), right = std::min(area.right, width_);
  if (right <= left) return;
  // Columns of the area the grid covers; the rest is cleared.
  const int first = std::clamp(x, left, right), end = std::clamp(x + under.width, first, right);
  for (int row = std::max(area.top, 0); row < std::min(area.bottom, height_); ++row) {
    std::uint32_t* out = Row(row);
    const int source_row = row - y;
    if (source_row < 0 || source_row >= under.height) {
      std::fill(out + left, out + right, 0u);
      continue;
    }
    // On an output 100 wide, a grid 50 wide at x = 30 clears columns 0 to 29, copies 30 to 79 and
    // clears 80 to 99.
    std::fill(out + left, out + first, 0u);
    // The source starts first - x texels into its row: at x = -10, with the area starting at 0,
    // the ten texels left of the output are skipped.
    std::memcpy(out + first, under.pixels.data() + static_cast<std::ptrdiff_t>(source_row) * under.width + (first - x),
                static_cast<std::size_t>(end - first) * sizeof(std::uint32_t));
    std::fill(out + end, out + right, 0u);
  }
}

// The area only grows over the compositor's life; no method resets it.
void CurlCompositor::NotePainted(int first_row, const std::vector<Span>& spans) {
  for (std::size_t i = 0; i < spans.size(); ++i) {
    // A span left at its defaults has first 0 and would pull the left edge to column 0.
    if (spans[i].end <= spans[i].first) continue;
    const int row = first_row + static_cast<int>(i);
    painted_left_ = std::min(painted_left_, spans[i].first);
    painted_right_ = std::max(painted_right_, spans[i].end);
    painted_top_ = std::min(painted_top_, row);
    painted_bottom_ = std::max(painted_bottom_, row + 1);
  }
}

// The bounds start inverted (left and top huge, right and bottom 0), so they fail this test until
// a span is noted. The area is written even when the result is false.
bool CurlCompositor::Painted(Area& area) const {
  area = Area{painted_left_, painted_top_, painted_right_, painted_bottom_};
  return area.right > area.left && area.bottom > area.top;
}

// Texels replace what lies in the pixels, their alpha included; only the wash is blended, over the
// texel.
void CurlCompositor::FillTextured(const CurlPolygon& polygon, const PixelGrid& texture, Color wash_colour,
                                  float wash_alpha) {
  if (texture.Empty()) return;
  int first_row = 0;
  Scan(polygon, texture.width, texture.height, first_row, spans_);
  NotePainted(first_row, spans_);
  const std::uint32_t wash = Rgb(wash_colour);
  const std::uint32_t wash_opacity = Opacity(wash_alpha);
  const int last_x = texture.width - 1, last_y = texture.height - 1;
  for (std::size_t i = 0; i < spans_.size(); ++i) {
    const Span& span = spans_[i];
    if (span.end <= span.first) continue;
    std::uint32_t* out = Row(first_row + static_cast<int>(i));
    const int count = span.end - span.first;
    // Where the texture lies upright at one texel a pixel (the page uncovered), a row is a copy.
    const bool upright = std::fabs(span.du - 1.0f) < 1e-4f && std::fabs(span.dv) < 1e-4f;
    const int row_v = std::clamp(static_cast<int>(span.v), 0, last_y);
    const int row_u = static_cast<int>(span.u);
    // The copy does no clamping, so the whole stretch must lie within the texture's width;
    // otherwise the row goes through the loop below.
    if (upright && wash_opacity == 0 && row_u >= 0 && row_u + count <= texture.width) {
      std::memcpy(out + span.first, texture.pixels.data() + static_cast<std::size_t>(row_v) * texture.width + row_u,
                  static_cast<std::size_t>(count) * sizeof(std::uint32_t));
      continue;
    }
    // 16.16 fixed point steps; texels past the edge repeat the edge.
    constexpr float kOne = 65536.0f;
    // A u of 2.5 becomes 163840, and shifting right by 16 gives texel 2. Each step loses less than
    // 1/65536 of a texel, so a row of 2000 pixels drifts by under 0.031.
    std::int64_t u = static_cast<std::int64_t>(span.u * kOne), v = static_cast<std::int64_t>(span.v * kOne);
    const std::int64_t du = static_cast<std::int64_t>(span.du * kOne), dv = static_cast<std::int64_t>(span.dv * kOne);
    const std::uint32_t* texels = texture.pixels.data();
    // uv runs straight, so if both ends of the row fall on the texture every texel between does.
    auto inside = [&](std::int64_t at_u, std::int64_t at_v) {
      return at_u >= 0 && at_v >= 0 && (at_u >> 16) <= last_x && (at_v >> 16) <= last_y;
    };
    // The far end is computed with the same integer steps as the loop, so the test covers exactly
    // the last texel read.
    const bool unclamped = inside(u, v) && inside(u + du * (count - 1), v + dv * (count - 1));
    for (int x = span.first; x < span.end; ++x, u += du, v += dv) {
      int tx = static_cast<int>(u >> 16), ty = static_cast<int>(v >> 16);
      if (!unclamped) {
        tx = std::clamp(tx, 0, last_x);
        ty = std::clamp(ty, 0, last_y);
      }
      const std::uint32_t texel = texels[static_cast<std::size_t>(ty) * texture.width + tx];
      out[x] = Blend(texel, wash, wash_opacity);
    }
  }
}

void CurlCompositor::FillShaded(const CurlPolygon& polygon, Color colour) {
  int first_row = 0;
  // The uv is not used here, so any texture size would do.
  Scan(polygon, 1, 1, first_row, spans_);
  NotePainted(first_row, spans_);
  const std::uint32_t rgb = Rgb(colour);
  for (std::size_t i = 0; i < spans_.size(); ++i) {
    const Span& span = spans_[i];
    std::uint32_t* out = Row(first_row + static_cast<int>(i));
    float shade = span.shade;
    for (int x = span.first; x < span.end; ++x, shade += span.dshade) {
      // An opacity that rounds to 0 leaves the pixel unwritten.
      if (const std::uint32_t alpha = Opacity(shade)) out[x] = Blend(out[x], rgb, alpha);
    }
  }
}

void CurlCompositor::FillShadedAround(const CurlPolygon& polygon, Color colour, float alpha,
                                      const CurlPolygon& keep_clear) {
  const std::uint32_t opacity = Opacity(alpha);
  if (opacity == 0) return;
  int first_row = 0, clear_first_row = 0;
  // Both polygons' spans are read together below, so keep_clear needs a vector of its own.
  Scan(polygon, 1, 1, first_row, spans_);
  NotePainted(first_row, spans_);
  Scan(keep_clear, 1, 1, clear_first_row, clear_spans_);
  const std::uint32_t rgb = Rgb(colour);
  for (std::size_t i = 0; i < spans_.size(); ++i) {
    const int row = first_row + static_cast<int>(i);
    const Span& span = spans_[i];
    // With no clear span on this row, both bounds sit at the end: the first loop paints the whole
    // span and the second nothing.
    int clear_first = span.end, clear_end = span.end;
    const int clear_index = row - clear_first_row;
    if (clear_index >= 0 && clear_index < static_cast<int>(clear_spans_.size())) {
      // A span of 10 to 50 with 20 to 30 clear paints 10 to 19 and 30 to 49. A clear stretch
      // outside the span collapses to nothing at one end, so no pixel is skipped or blended twice.
      clear_first = std::min(span.end, std::max(span.first, clear_spans_[clear_index].first));
      clear_end = std::max(clear_first, std::min(span.end, clear_spans_[clear_index].end));
    }
    std::uint32_t* out = Row(row);
    for (int x = span.first; x < clear_first; ++x) out[x] = Blend(out[x], rgb, opacity);
    for (int x = clear_end; x < span.end; ++x) out[x] = Blend(out[x], rgb, opacity);
  }
}

}  // namespace tidebook
