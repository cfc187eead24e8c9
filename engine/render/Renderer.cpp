/*
 * Turns shapes, textures and meshes given in local coordinates into SDL draw calls in output
 * pixels. A draw multiplies its transform by the current surface's view, then goes either to a
 * plain SDL rectangle or copy, when the map is upright, or as triangles through Submit and
 * SubmitOutput. Surfaces form a stack with the output itself at the bottom; BeginTarget and
 * EndTarget must be paired, and a surface has its own view and clips. While PartsApply() holds,
 * InEachPart repeats a draw for the rectangles of parts_ it reaches, narrowing SDL's clip, which
 * ApplyClip afterwards restores from the surface's clip stack.
 */
#include "engine/render/Renderer.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string_view>
#include <utility>

namespace tidebook {

namespace {

// Two triangles sharing the diagonal from corner 0 to corner 2, for quads whose corners are listed
// in order round the edge.
constexpr int kQuadIndices[6] = {0, 1, 2, 0, 2, 3};

SDL_Rect ToPixelRect(const RectF& rect) {
  const int left = static_cast<int>(std::floor(rect.x));
  const int top = static_cast<int>(std::floor(rect.y));
  const int right = static_cast<int>(std::ceil(rect.Right()));
  const int bottom = static_cast<int>(std::ceil(rect.Bottom()));
  return SDL_Rect{left, top, std::max(0, right - left), std::max(0, bottom - top)};
}

// Edges rounded to whole pixels the same way for every rectangle, so pieces that share an edge
// (a rounded rectangle's parts, a 9-slice) meet without a seam.
SDL_FRect SnapToPixels(Vector2 corner, float width, float height) {
  // The size is the difference of two rounded edges, not a rounded size. A piece at 0.4 of width
  // 10.3 ends at 10.7, so it covers 0 to 11, and a neighbour starting at 10.7 starts at 11;
  // rounding the width to 10 would leave a gap.
  const float left = std::round(corner.x);
  const float top = std::round(corner.y);
  return SDL_FRect{left, top, std::round(corner.x + width) - left, std::round(corner.y + height) - top};
}

// Points around an ellipse quarter by quarter, enough of them to look round at this size.
int SegmentsFor(float radius_pixels) {
  // A radius of 20 pixels gives 12; small radii stay at 4 and those from about 80 pixels up stay
  // at 48.
  return std::clamp(static_cast<int>(radius_pixels * 0.6f), 4, 48);
}

}  // namespace

Renderer::Renderer(SDL_Renderer* native) : native_(native) {
  // The base surface must be there before anything is drawn, as views and clips are read from the
  // top of this stack; EndTarget leaves it in place.
  surfaces_.push_back(Surface{});
  SDL_RendererInfo info;
  // The name is looked at only when SDL filled in the info; if the query fails, the renderer
  // counts as not software and the stretched, mirrored and subdivided paths stay off.
  software_ = SDL_GetRendererInfo(native_, &info) == 0 && std::string_view(info.name) == "software";
  SDL_SetRenderDrawBlendMode(native_, SDL_BLENDMODE_BLEND);
}

// Under a mirroring map the rectangle's corner lands on its far side, so the smaller edge is taken
// and the size made positive: a corner at 100 with a -2 and width 10 covers 80 to 100. Only the
// scale terms a and d are used, so the map must be upright.
RectF Renderer::SnappedOutput(const Affine2D& full, const RectF& rect) {
  const Vector2 corner = full.Apply({rect.x, rect.y});
  const float across = rect.w * full.a, down = rect.h * full.d;
  const SDL_FRect output = SnapToPixels({std::min(corner.x, corner.x + across), std::min(corner.y, corner.y + down)},
                                        std::fabs(across), std::fabs(down));
  return {output.x, output.y, output.w, output.h};
}

// Changes the bottom surface even while a target is bound; targets keep the view they were begun
// with.
void Renderer::SetView(const Affine2D& canvas_to_output) { surfaces_.front().view = canvas_to_output; }

// The draw callback may run once, several times or not at all, so it must be repeatable. Its
// argument is the area of output pixels it can reach on that run.
template <class Draw>
void Renderer::InEachPart(const RectF& reach, Draw&& draw) {
  if (!PartsApply()) {
    draw(reach);
    return;
  }
  const Surface& surface = current();
  // A pixel more all round: the reach is where paint may fall, the clip decides which pixels.
  const RectF near = reach.Inset(-1.0f, -1.0f, -1.0f, -1.0f);
  // Remembers whether SDL's clip was changed, so the surface's own clip is put back only when
  // needed.
  bool narrowed = false;
  for (const RectF& part : parts_) {
    if (part.Intersect(near).Empty()) continue;
    SDL_Rect pixels = ToPixelRect(part);
    // Setting a part's clip replaces the one SDL holds, so the pushed clip has to be intersected
    // in here, or the draw would spill outside it. Where the two share no pixel the part is
    // skipped.
    if (!surface.clips.empty()) {
      const SDL_Rect clip = ToPixelRect(surface.clips.back());
      if (!SDL_IntersectRect(&clip, &pixels, &pixels)) continue;
    }
    SDL_RenderSetClipRect(native_, &pixels);
    narrowed = true;
    draw(RectF{static_cast<float>(pixels.x), static_cast<float>(pixels.y), static_cast<float>(pixels.w),
               static_cast<float>(pixels.h)});
  }
  if (narrowed) ApplyClip();
}

const Affine2D& Renderer::view() const { return current().view; }

void Renderer::Clear(Color color) {
  SDL_SetRenderDrawColor(native_, color.r, color.g, color.b, color.a);
  // The fills are unblended so that the colour, alpha included, replaces what was there, as
  // SDL_RenderClear does.
  if (PartsApply()) {
    // Only the parts being drawn again: the rest still shows the last frame.
    SDL_SetRenderDrawBlendMode(native_, SDL_BLENDMODE_NONE);
    for (const RectF& part : parts_) {
      const SDL_Rect pixels = ToPixelRect(part);
      SDL_RenderSetClipRect(native_, &pixels);
      SDL_RenderFillRect(native_, &pixels);
    }
  } else {
    // The whole target is cleared whatever clip is pushed; the clip comes back below.
    SDL_RenderSetClipRect(native_, nullptr);
    SDL_RenderClear(native_);
  }
  ApplyClip();
}

void Renderer::FillRect(const RectF& rect, Color color, const Affine2D& transform) {
  const Affine2D full = view() * transform;
  if (full.IsAxisAligned()) {
    // Both edges are snapped after mapping, so rectangles that share an edge also share it in
    // pixels.
    const SDL_FRect output = SnapToPixels(full.Apply({rect.x, rect.y}), rect.w * full.a, rect.h * full.d);
    FillOutputRect(output.x, output.y, output.w, output.h, color);
    return;
  }
  // A turned rectangle cannot be an SDL rectangle. The corners go round in order because
  // FillPolygon fans out from the first one.
  const Vector2 corners[4] = {{rect.x, rect.y}, {rect.Right(), rect.y},
                              {rect.Right(), rect.Bottom()}, {rect.x, rect.Bottom()}};
  FillPolygon(corners, color, transform);
}

// Takes output pixels with the view already applied. Empty and negative sizes draw nothing, so
// callers may pass pieces that have shrunk away.
void Renderer::FillOutputRect(float x, float y, float w, float h, Color color) {
  if (w <= 0.0f || h <= 0.0f) return;
  const SDL_FRect output{x, y, w, h};
  SDL_SetRenderDrawColor(native_, color.r, color.g, color.b, color.a);
  // Opaque colours need no blending, which software rendering would do pixel by pixel anyway.
  SDL_SetRenderDrawBlendMode(native_, color.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
  InEachPart({x, y, w, h}, [&](const RectF&) { SDL_RenderFillRectF(native_, &output); });
}

// The border lies inside the rectangle. The side bars run between the top and bottom bars, so no
// corner is painted twice and a translucent colour stays even.
void Renderer::StrokeRect(const RectF& rect, float thickness, Color color, const Affine2D& transform) {
  // Limited to half of either side so opposite bars cannot cross: a 10 by 4 rectangle with
  // thickness 3 gets bars of 2, which meet in the middle and leave side bars of height 0.
  const float t = std::min({thickness, rect.w * 0.5f, rect.h * 0.5f});
  FillRect({rect.x, rect.y, rect.w, t}, color, transform);
  FillRect({rect.x, rect.Bottom() - t, rect.w, t}, color, transform);
  FillRect({rect.x, rect.y + t, t, rect.h - 2 * t}, color, transform);
  FillRect({rect.Right() - t, rect.y + t, t, rect.h - 2 * t}, color, transform);
}

void Renderer::FillRoundedRect(const RectF& rect, float radius, Color color, const Affine2D& transform) {
  // Half the shorter side is the most that fits: 100 by 20 with radius 30 uses 10 and becomes a
  // pill.
  radius = std::clamp(radius, 0.0f, std::min(rect.w, rect.h) * 0.5f);
  if (radius <= 0.5f) {
    FillRect(rect, color, transform);
    return;
  }
  const Affine2D full = view() * transform;
  // Chords per quarter, measured at output size: a radius of 20 pixels gives 12 / 4 + 2 = 5.
  const int segments = SegmentsFor(radius * full.ScaleFactor()) / 4 + 2;
  // Ordered by growing angle with y pointing down: bottom right, bottom left, top left, top right.
  // The boxes below and the centres in Corner() use the same order and must change together.
  const Vector2 centres[4] = {{rect.Right() - radius, rect.Bottom() - radius},
                              {rect.x + radius, rect.Bottom() - radius},
                              {rect.x + radius, rect.y + radius},
                              {rect.Right() - radius, rect.y + radius}};
  // The angle counts in quarter turns: quarter 1 at half its segments is 1.5 times 90, or 135
  // degrees.
  auto corner_point = [&](int quarter, int i) {
    const float angle = (quarter + static_cast<float>(i) / segments) * std::numbers::pi_v<float> * 0.5f;
    return Vector2{centres[quarter].x + std::cos(angle) * radius, centres[quarter].y + std::sin(angle) * radius};
  };
  if (!full.IsAxisAligned()) {
    // The straight sides need no points of their own: they run from the last point of one quarter
    // to the first of the next.
    std::vector<Vector2> outline;
    outline.reserve(static_cast<std::size_t>(segments + 1) * 4);
    for (int quarter = 0; quarter < 4; ++quarter) {
      for (int i = 0; i <= segments; ++i) outline.push_back(corner_point(quarter, i));
    }
    FillPolygon(outline, color, transform);
    return;
  }
  // Upright: three plain rectangles and four corner fans, none overlapping, so translucent
  // colours stay even; plain rectangles are far cheaper than triangles in software. Worked out
  // in whole output pixels so the pieces meet without seams.
  const Vector2 top_left = full.Apply({rect.x, rect.y});
  const float x0 = std::round(top_left.x), x1 = std::round(top_left.x + rect.w * full.a);
  const float y0 = std::round(top_left.y), y1 = std::round(top_left.y + rect.h * full.d);
  // The max keeps the two sides from crossing after rounding. For a width of 11.2 and radius 5.6
  // from x 0, x1 is 11 and xl is 6, while x1 - 5.6 rounds to 5; taking 6 gives an empty middle
  // instead of a negative one and corner boxes that do not overlap.
  const float xl = std::round(x0 + radius * full.a), xr = std::max(xl, std::round(x1 - radius * full.a));
  const float yt = std::round(y0 + radius * full.d), yb = std::max(yt, std::round(y1 - radius * full.d));
  FillOutputRect(xl, y0, xr - xl, y1 - y0, color);
  FillOutputRect(x0, yt, xl - x0, yb - yt, color);
  FillOutputRect(xr, yt, x1 - xr, yb - yt, color);
  // The corners' boxes, each with the corner of its box where the disc's centre lies.
  const SDL_FRect boxes[4] = {{xr, yb, x1 - xr, y1 - yb}, {x0, yb, xl - x0, y1 - yb},
                              {x0, y0, xl - x0, yt - y0}, {xr, y0, x1 - xr, yt - y0}};
  for (int quarter = 0; quarter < 4; ++quarter) {
    const SDL_FRect& box = boxes[quarter];
    // A corner rounded down to nothing has no pixels, and a texture of zero size cannot be made.
    if (box.w <= 0.0f || box.h <= 0.0f) continue;
    const Texture* corner = Corner(quarter, static_cast<int>(box.w), static_cast<int>(box.h), segments);
    if (!corner) continue;
    // The corner texture is white, so the colour is applied here and one cached texture serves any
    // colour.
    SDL_SetTextureColorMod(corner->native(), color.r, color.g, color.b);
    SDL_SetTextureAlphaMod(corner->native(), color.a);
    SDL_SetTextureBlendMode(corner->native(), SDL_BLENDMODE_BLEND);
    InEachPart({box.x, box.y, box.w, box.h}, [&](const RectF&) { SDL_RenderCopyF(native_, corner->native(), nullptr, &box); });
  }
}

// Draws a quarter disc once and hands out the cached texture afterwards. The cache keeps ownership
// and may be emptied by a later call, so use the pointer at once and do not store it.
const Texture* Renderer::Corner(int quarter, int radius_x, int radius_y, int segments) {
  const auto key = std::make_tuple(quarter, radius_x, radius_y, segments);
  if (auto found = corners_.find(key); found != corners_.end()) return found->second.get();
  // Radii follow the panels' sizes; a screen uses a few dozen.
  if (corners_.size() > 512) corners_.clear();
  TexturePtr texture = Texture::CreateTarget(native_, radius_x, radius_y);
  if (!texture) return nullptr;
  const float rx = static_cast<float>(radius_x), ry = static_cast<float>(radius_y);
  // Where the disc's centre lies within the texture: the bottom right corner (quarter 0) has it at
  // the top left, and so on round.
  const Vector2 centres[4] = {{0, 0}, {rx, 0}, {rx, ry}, {0, ry}};
  const Vector2 centre = centres[quarter];
  std::vector<MeshVertex> vertices{{centre, colors::White, {}}};
  std::vector<int> indices;
  for (int i = 0; i <= segments; ++i) {
    const float angle = (quarter + static_cast<float>(i) / segments) * std::numbers::pi_v<float> * 0.5f;
    // The radii are separate because rounding can make a box 5 by 6 pixels; the arc then becomes a
    // quarter ellipse that still meets both edges.
    vertices.push_back({{centre.x + std::cos(angle) * rx, centre.y + std::sin(angle) * ry}, colors::White, {}});
    // Vertex 0 is the centre, so arc point i sits at index i + 1; this triangle joins points i - 1
    // and i, the first being {0, 1, 2}.
    if (i > 0) indices.insert(indices.end(), {0, i, i + 1});
  }
  BeginTarget(*texture);
  // Transparent white rather than black: the colour is the same throughout and only alpha carries
  // the shape.
  Clear(Color{255, 255, 255, 0});
  // Positions are already pixels of the target, so the step that applies a view is passed by.
  SubmitOutput(nullptr, vertices, indices);
  EndTarget();
  return corners_.emplace(key, std::move(texture)).first->second.get();
}

void Renderer::FillEllipse(const RectF& bounds, Color color, const Affine2D& transform) {
  const float rx = bounds.w * 0.5f;
  const float ry = bounds.h * 0.5f;
  // Twice the count of the larger radius: 50 pixels gives 30 * 2 = 60 points round the outline.
  const int segments = SegmentsFor(std::max(rx, ry) * (view() * transform).ScaleFactor()) * 2;
  std::vector<Vector2> outline;
  outline.reserve(static_cast<std::size_t>(segments));
  const Vector2 centre = bounds.Center();
  // Stops short of the full turn, whose point would repeat the first; the fan closes the outline
  // itself.
  for (int i = 0; i < segments; ++i) {
    const float angle = 2.0f * std::numbers::pi_v<float> * static_cast<float>(i) / segments;
    outline.push_back({centre.x + std::cos(angle) * rx, centre.y + std::sin(angle) * ry});
  }
  FillPolygon(outline, color, transform);
}

void Renderer::DrawLine(Vector2 from, Vector2 to, float thickness, Color color, const Affine2D& transform) {
  const float dx = to.x - from.x;
  const float dy = to.y - from.y;
  const float length = std::sqrt(dx * dx + dy * dy);
  // A line without length has no direction, and the divisions below would be by zero.
  if (length <= 0.0f) return;
  // The normal scaled to half the thickness: from (0, 0) to (10, 0) with thickness 4 it is (0, 2),
  // so the quad spans y -2 to 2 and ends flat at both points.
  const float nx = -dy / length * thickness * 0.5f;
  const float ny = dx / length * thickness * 0.5f;
  const Vector2 corners[4] = {{from.x + nx, from.y + ny}, {to.x + nx, to.y + ny},
                              {to.x - nx, to.y - ny}, {from.x - nx, from.y - ny}};
  FillPolygon(corners, color, transform);
}

// A convex outline as a fan around its first point.
void Renderer::FillPolygon(std::span<const Vector2> outline, Color color, const Affine2D& transform) {
  // Fewer points enclose no area, and size() - 2 below is unsigned and would wrap round.
  if (outline.size() < 3) return;
  std::vector<MeshVertex> vertices;
  vertices.reserve(outline.size());
  for (const Vector2& point : outline) vertices.push_back({point, color, {}});
  std::vector<int> indices;
  indices.reserve((outline.size() - 2) * 3);
  // Four corners give {0, 1, 2} and {0, 2, 3}. The fan fills correctly only when the outline is
  // convex.
  for (int i = 1; i + 1 < static_cast<int>(outline.size()); ++i) {
    indices.insert(indices.end(), {0, i, i + 1});
  }
  Submit(nullptr, vertices, indices, transform);
}

void Renderer::DrawTexture(const Texture& texture, const RectF& destination, const Affine2D& transform,
                           Color tint, const RectF& source) {
  // The source is in texture pixels; an empty one means the whole texture.
  const RectF src = source.Empty()
                        ? RectF{0, 0, static_cast<float>(texture.width()), static_cast<float>(texture.height())}
                        : source;
  const Affine2D full = view() * transform;
  // A figure turned to face the other way stays upright: software rendering copies it mirrored
  // for a fraction of what mapping its two triangles costs.
  if (full.IsAxisAligned() || (software_ && full.IsUpright())) {
    const RectF snapped = SnappedOutput(full, destination);
    const SDL_FRect output{snapped.x, snapped.y, snapped.w, snapped.h};
    // SnappedOutput made the size positive, so the mirroring has to be carried on from the signs
    // here.
    int flip = (full.a < 0.0f ? SDL_FLIP_HORIZONTAL : 0) | (full.d < 0.0f ? SDL_FLIP_VERTICAL : 0);
    // Wholly clipped away: nothing to draw, and no stretched copy asked for, which would put
    // out the copy of a size drawn elsewhere on screen.
    if (ClipsAway({output.x, output.y, output.w, output.h})) return;
    SDL_Rect input{static_cast<int>(src.x), static_cast<int>(src.y), static_cast<int>(src.w),
                   static_cast<int>(src.h)};
    const Texture* drawn = &texture;
    const int width = static_cast<int>(output.w), height = static_cast<int>(output.h);
    // Software drawing asks for a copy already at the output size, and then copies that one to
    // one. Without such a copy, SDL stretches the original as it draws.
    if (software_ && (width != input.w || height != input.h)) {
      if (const Texture* stretched = texture.Stretched(native_, input.x, input.y, input.w, input.h, width, height)) {
        drawn = stretched;
        input = SDL_Rect{0, 0, width, height};
      }
    }
    if (software_ && flip != SDL_FLIP_NONE) {
      if (const Texture* mirrored = drawn->Mirrored(native_, flip)) {
        // The mirrored copy is of the whole texture, so the source rectangle moves to the other
        // side: x 10, width 20 in a texture 100 wide becomes x 70. The flip is then cleared, or
        // SDL would turn the picture back.
        if (flip & SDL_FLIP_HORIZONTAL) input.x = drawn->width() - input.x - input.w;
        if (flip & SDL_FLIP_VERTICAL) input.y = drawn->height() - input.y - input.h;
        drawn = mirrored;
        flip = SDL_FLIP_NONE;
      }
    }
    // SDL keeps these on the texture between draws, so they are set here even for a plain white
    // tint.
    SDL_SetTextureColorMod(drawn->native(), tint.r, tint.g, tint.b);
    SDL_SetTextureAlphaMod(drawn->native(), tint.a);
    const bool copy_only = drawn->opaque() && tint.a == 255;
    SDL_SetTextureBlendMode(drawn->native(), copy_only ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    InEachPart({output.x, output.y, output.w, output.h}, [&](const RectF&) {
      if (flip == SDL_FLIP_NONE) {
        SDL_RenderCopyF(native_, drawn->native(), &input, &output);
      } else {
        SDL_RenderCopyExF(native_, drawn->native(), &input, &output, 0.0, nullptr, static_cast<SDL_RendererFlip>(flip));
      }
    });
    return;
  }
  // Triangles take texture coordinates as fractions of the texture's size, unlike the pixel
  // rectangle used for copies.
  const float u0 = src.x / texture.width(), u1 = src.Right() / texture.width();
  const float v0 = src.y / texture.height(), v1 = src.Bottom() / texture.height();
  // The tint travels in the vertices because SubmitOutput resets the texture's own tint to white.
  const MeshVertex quad[4] = {{{destination.x, destination.y}, tint, {u0, v0}},
                              {{destination.Right(), destination.y}, tint, {u1, v0}},
                              {{destination.Right(), destination.Bottom()}, tint, {u1, v1}},
                              {{destination.x, destination.Bottom()}, tint, {u0, v1}}};
  Submit(&texture, quad, kQuadIndices, transform);
}

void Renderer::DrawNineSlice(const Texture& texture, const NineSlice& border, const RectF& destination,
                             const Affine2D& transform, Color tint) {
  const float tw = static_cast<float>(texture.width());
  const float th = static_cast<float>(texture.height());
  // Borders shrink together when the destination is smaller than both of them.
  float scale = border.border_scale;
  const float need_x = (border.left + border.right) * scale;
  const float need_y = (border.top + border.bottom) * scale;
  // Borders of 20 and 20 at scale 1 in a width of 30 give scale 0.75: two edges of 15 and no
  // middle.
  if (need_x > destination.w && need_x > 0) scale *= destination.w / need_x;
  // need_y was worked out at the full border scale, so the vertical limit starts from that too and
  // the smaller of the two wins. One scale for both directions keeps the corners' proportions.
  if (need_y > destination.h && need_y > 0) scale = std::min(scale, border.border_scale * destination.h / need_y);
  const float src_x[4] = {0, border.left, tw - border.right, tw};
  const float src_y[4] = {0, border.top, th - border.bottom, th};
  const float dst_x[4] = {destination.x, destination.x + border.left * scale,
                          destination.Right() - border.right * scale, destination.Right()};
  const float dst_y[4] = {destination.y, destination.y + border.top * scale,
                          destination.Bottom() - border.bottom * scale, destination.Bottom()};
  for (int row = 0; row < 3; ++row) {
    for (int column = 0; column < 3; ++column) {
      const RectF src{src_x[column], src_y[row], src_x[column + 1] - src_x[column], src_y[row + 1] - src_y[row]};
      const RectF dst{dst_x[column], dst_y[row], dst_x[column + 1] - dst_x[column], dst_y[row + 1] - dst_y[row]};
      // The skip is needed for the source as well: DrawTexture takes an empty source as the whole
      // texture and would squeeze it into this cell.
      if (src.Empty() || dst.Empty()) continue;
      DrawTexture(texture, dst, transform, tint, src);
    }
  }
}

void Renderer::DrawMesh(const Texture* texture, std::span<const MeshVertex> vertices,
                        std::span<const int> indices, const Affine2D& transform) {
  Submit(texture, vertices, indices, transform);
}

namespace {

MeshVertex Midpoint(const MeshVertex& a, const MeshVertex& b) {
  // The sum is an int, so it cannot overflow a byte; the added 1 rounds halves up, and 255 with
  // 255 stays 255, keeping opaque triangles opaque.
  auto mix = [](std::uint8_t x, std::uint8_t y) { return static_cast<std::uint8_t>((x + y + 1) / 2); };
  return MeshVertex{{(a.position.x + b.position.x) * 0.5f, (a.position.y + b.position.y) * 0.5f},
                    {mix(a.color.r, b.color.r), mix(a.color.g, b.color.g), mix(a.color.b, b.color.b), mix(a.color.a, b.color.a)},
                    {(a.uv.x + b.uv.x) * 0.5f, (a.uv.y + b.uv.y) * 0.5f}};
}

float LongestEdge(const MeshVertex& a, const MeshVertex& b, const MeshVertex& c) {
  auto length = [](const MeshVertex& p, const MeshVertex& q) {
    return std::hypot(p.position.x - q.position.x, p.position.y - q.position.y);
  };
  return std::max({length(a, b), length(b, c), length(c, a)});
}

// SDL's software rasteriser loses texture-coordinate precision across large triangles (pages
// come out as streaks); textured triangles are cut until no edge is longer than this.
constexpr float kSoftwareTriangleEdge = 160.0f;

// Splits at the edge midpoints into four triangles with edges half as long, appended to out as
// three vertices apiece. A longest edge of 400 goes to 200 and then 100, giving 16 triangles. The
// depth bounds the work: 6 levels make at most 4096 from one triangle.
void Subdivide(const MeshVertex& a, const MeshVertex& b, const MeshVertex& c, int depth,
               std::vector<MeshVertex>& out) {
  if (depth == 0 || LongestEdge(a, b, c) <= kSoftwareTriangleEdge) {
    out.insert(out.end(), {a, b, c});
    return;
  }
  const MeshVertex ab = Midpoint(a, b), bc = Midpoint(b, c), ca = Midpoint(c, a);
  Subdivide(a, ab, ca, depth - 1, out);
  Subdivide(ab, b, bc, depth - 1, out);
  Subdivide(ca, bc, c, depth - 1, out);
  Subdivide(ab, bc, ca, depth - 1, out);
}

}  // namespace

// Maps the mesh to output pixels in the scratch buffers, which are reused from call to call;
// SubmitOutput reads them in place, so they must stay untouched until it returns.
void Renderer::Submit(const Texture* texture, std::span<const MeshVertex> vertices,
                      std::span<const int> indices, const Affine2D& transform) {
  if (vertices.empty() || indices.empty()) return;
  const Affine2D full = view() * transform;
  SDL_Texture* native_texture = texture ? texture->native() : nullptr;
  scratch_vertices_.clear();
  scratch_indices_.clear();
  if (native_texture && software_) {
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
      MeshVertex corners[3];
      for (int k = 0; k < 3; ++k) {
        const int index = indices[i + k];
        // One bad index drops the whole mesh; nothing has been sent to SDL yet at this point.
        if (index < 0 || index >= static_cast<int>(vertices.size())) return;
        corners[k] = vertices[static_cast<std::size_t>(index)];
        // Mapped before cutting, because the edge limit is meant in output pixels.
        corners[k].position = full.Apply(corners[k].position);
      }
      Subdivide(corners[0], corners[1], corners[2], 6, scratch_vertices_);
    }
    // Subdivide shares no vertices between triangles, so the indices simply count up.
    for (int i = 0; i < static_cast<int>(scratch_vertices_.size()); ++i) scratch_indices_.push_back(i);
  } else {
    scratch_vertices_.assign(vertices.begin(), vertices.end());
    for (MeshVertex& vertex : scratch_vertices_) vertex.position = full.Apply(vertex.position);
    scratch_indices_.assign(indices.begin(), indices.end());
  }
  SubmitOutput(texture, scratch_vertices_, scratch_indices_);
}

// Expects positions in output pixels and applies no view.
void Renderer::SubmitOutput(const Texture* texture, std::span<const MeshVertex> vertices, std::span<const int> indices) {
  if (vertices.empty() || indices.empty()) return;
  SDL_Texture* native_texture = texture ? texture->native() : nullptr;
  if (!native_texture) {
    // A single translucent vertex is enough to need blending, as its alpha spreads across the
    // triangles that use it.
    const bool opaque = std::all_of(vertices.begin(), vertices.end(), [](const MeshVertex& v) { return v.color.a == 255; });
    SDL_SetRenderDrawBlendMode(native_, opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
  } else {
    // Clears whatever tint an earlier copy left on the texture; colour and alpha come from the
    // vertices here.
    SDL_SetTextureBlendMode(native_texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureColorMod(native_texture, 255, 255, 255);
    SDL_SetTextureAlphaMod(native_texture, 255);
  }
  auto geometry = [&](std::span<const int> drawn) {
    constexpr int stride = sizeof(MeshVertex);
    const MeshVertex* first = vertices.data();
    // SDL steps through the vertex array by stride to read positions, colours and coordinates in
    // place. This relies on the vertex colour having the same byte layout as SDL_Color.
    SDL_RenderGeometryRaw(native_, native_texture, &first->position.x, stride,
                          reinterpret_cast<const SDL_Color*>(&first->color), stride, &first->uv.x, stride,
                          static_cast<int>(vertices.size()), drawn.data(), static_cast<int>(drawn.size()),
                          sizeof(int));
  };
  if (!PartsApply()) {
    geometry(indices);
    return;
  }
  // Each part gets only the triangles that reach it: a shower of small ones (rain) drawn in as
  // many small parts would otherwise be rasterised, clipped away, once per part.
  triangle_reach_.clear();
  RectF reach;
  for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
    for (std::size_t k = 0; k < 3; ++k) {
      // Checked before the vertices are read directly below; a bad index drops the whole mesh.
      if (indices[i + k] < 0 || indices[i + k] >= static_cast<int>(vertices.size())) return;
    }
    float left = vertices[static_cast<std::size_t>(indices[i])].position.x, right = left;
    float top = vertices[static_cast<std::size_t>(indices[i])].position.y, bottom = top;
    for (std::size_t k = 1; k < 3; ++k) {
      const Vector2 at = vertices[static_cast<std::size_t>(indices[i + k])].position;
      left = std::min(left, at.x);
      right = std::max(right, at.x);
      top = std::min(top, at.y);
      bottom = std::max(bottom, at.y);
    }
    // A pixel wider on each side, so rounding at the edges loses nothing and a triangle with no
    // width still has a reach: 10 to 12 becomes 9 to 13.
    triangle_reach_.push_back(RectF{left - 1.0f, top - 1.0f, right - left + 2.0f, bottom - top + 2.0f});
    reach = reach.Union(triangle_reach_.back());
  }
  InEachPart(reach, [&](const RectF& area) {
    part_indices_.clear();
    for (std::size_t t = 0; t < triangle_reach_.size(); ++t) {
      if (triangle_reach_[t].Intersect(area).Empty()) continue;
      // Entry t of triangle_reach_ belongs to the three indices from t * 3, so the loop above must
      // add exactly one entry per triangle, in order.
      part_indices_.insert(part_indices_.end(), indices.begin() + static_cast<std::ptrdiff_t>(t * 3),
                           indices.begin() + static_cast<std::ptrdiff_t>(t * 3 + 3));
    }
    if (!part_indices_.empty()) geometry(part_indices_);
  });
}

void Renderer::PushClip(const RectF& rect, const Affine2D& transform) {
  // The clip is an upright box: under a turning transform it is the bounds of the turned
  // rectangle, not its outline.
  RectF output = (view() * transform).MapBounds(rect);
  Surface& surface = current();
  // The stored clip is already cut by those beneath it, so the top entry alone says what may be
  // drawn and a nested clip can only shrink.
  if (!surface.clips.empty()) output = output.Intersect(surface.clips.back());
  surface.clips.push_back(output);
  ApplyClip();
}

void Renderer::PopClip() {
  Surface& surface = current();
  if (!surface.clips.empty()) surface.clips.pop_back();
  ApplyClip();
}

bool Renderer::HasClip() const { return !current().clips.empty(); }

// True when no pixel of the rectangle would be painted. It rounds with ToPixelRect just as
// ApplyClip and InEachPart do, so its answer agrees with the clips they set.
bool Renderer::ClipsAway(const RectF& output) const {
  const Surface& surface = current();
  const SDL_Rect drawn = ToPixelRect(output);
  SDL_Rect overlap;
  if (!surface.clips.empty()) {
    const SDL_Rect clip = ToPixelRect(surface.clips.back());
    if (!SDL_IntersectRect(&clip, &drawn, &overlap)) return true;
  }
  if (!PartsApply()) return false;
  return std::none_of(parts_.begin(), parts_.end(), [&](const RectF& part) {
    const SDL_Rect pixels = ToPixelRect(part);
    return SDL_IntersectRect(&pixels, &drawn, &overlap);
  });
}

// Brings SDL's clip in line with the current surface. It must run after a change of surface or
// clip stack and after the clip has been narrowed to a part.
void Renderer::ApplyClip() {
  const Surface& surface = current();
  if (surface.clips.empty()) {
    SDL_RenderSetClipRect(native_, nullptr);
    return;
  }
  SDL_Rect pixels = ToPixelRect(surface.clips.back());
  // SDL treats an empty clip rectangle as "no clip"; a clip of nothing must hide everything.
  if (pixels.w == 0 || pixels.h == 0) pixels = SDL_Rect{-2, -2, 1, 1};
  SDL_RenderSetClipRect(native_, &pixels);
}

void Renderer::OutputSize(int& width, int& height) const {
  // Zeroed first so that both are 0 if SDL cannot tell the size.
  width = height = 0;
  SDL_GetRendererOutputSize(native_, &width, &height);
}

// Places the texture pixel for pixel at x, y in output pixels; neither the view nor any scaling
// applies.
void Renderer::CopyToOutput(const Texture& texture, int x, int y) {
  const SDL_Rect output{x, y, texture.width(), texture.height()};
  SDL_SetTextureColorMod(texture.native(), 255, 255, 255);
  SDL_SetTextureAlphaMod(texture.native(), 255);
  SDL_SetTextureBlendMode(texture.native(), texture.opaque() ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
  // Notes in covers_ the rectangle an opaque copy hides on the output, cut to the clip. Copies
  // into a target are left out, as they hide nothing on the output itself.
  if (texture.opaque() && !InTarget()) {
    SDL_Rect covered = output;
    const Surface& surface = current();
    const SDL_Rect clip = surface.clips.empty() ? output : ToPixelRect(surface.clips.back());
    if (SDL_IntersectRect(&clip, &output, &covered)) {
      covers_.push_back(RectF{static_cast<float>(covered.x), static_cast<float>(covered.y),
                              static_cast<float>(covered.w), static_cast<float>(covered.h)});
    }
  }
  InEachPart({static_cast<float>(x), static_cast<float>(y), static_cast<float>(output.w), static_cast<float>(output.h)},
             [&](const RectF&) { SDL_RenderCopy(native_, texture.native(), nullptr, &output); });
}

void Renderer::LayOverOutput(const Texture& darkening, const Texture& colour, int x, int y) {
  // The order matters: the output is first multiplied by the darkening, then the colour is added.
  // A value of 200 under darkening 128 and an opaque colour of 50 becomes about 100, then 150;
  // added first, it would end near 125.
  for (const auto& [texture, mode] : {std::pair{&darkening, SDL_BLENDMODE_MOD}, std::pair{&colour, SDL_BLENDMODE_ADD}}) {
    const SDL_Rect output{x, y, texture->width(), texture->height()};
    SDL_SetTextureColorMod(texture->native(), 255, 255, 255);
    SDL_SetTextureAlphaMod(texture->native(), 255);
    SDL_SetTextureBlendMode(texture->native(), mode);
    InEachPart({static_cast<float>(x), static_cast<float>(y), static_cast<float>(output.w), static_cast<float>(output.h)},
               [&](const RectF&) { SDL_RenderCopy(native_, texture->native(), nullptr, &output); });
  }
}

// Drawing goes to the target, with a fresh view and no clips, until the matching EndTarget.
// Targets may be nested, and the texture must live until then.
void Renderer::BeginTarget(Texture& target, float pixel_scale) {
  surfaces_.push_back(Surface{target.native(), Affine2D{}, pixel_scale, {}});
  SDL_SetRenderTarget(native_, target.native());
  ApplyClip();
}

void Renderer::EndTarget() {
  if (surfaces_.size() <= 1) return;
  surfaces_.pop_back();
  // Binds whatever was being drawn to before, which may itself be a target; its clip must then be
  // set again.
  SDL_SetRenderTarget(native_, current().target);
  ApplyClip();
}

// SDL reads from the bound target, so the texture is bound for the read and released again whether
// or not it succeeds.
bool Renderer::ReadPixels(Texture& target, PixelGrid& grid) {
  BeginTarget(target);
  const bool read = ReadOutput(0, 0, target.width(), target.height(), grid);
  EndTarget();
  return read;
}

// Reads from the current surface's target in its own pixels, with no view applied. Pixels are
// 32-bit values with alpha in the top byte.
bool Renderer::ReadOutput(int x, int y, int width, int height, PixelGrid& grid) {
  grid.width = width;
  grid.height = height;
  grid.pixels.resize(static_cast<std::size_t>(width) * height);
  const SDL_Rect area{x, y, width, height};
  // The pitch is in bytes with no padding between rows: 400 for a width of 100.
  const bool read = SDL_RenderReadPixels(native_, &area, SDL_PIXELFORMAT_ARGB8888, grid.pixels.data(),
                                         width * static_cast<int>(sizeof(std::uint32_t))) == 0;
  // A failed read leaves an empty grid, so its size and unfilled pixels cannot be taken for a
  // picture.
  if (!read) grid = PixelGrid{};
  return read;
}

}  // namespace tidebook
