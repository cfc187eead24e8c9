#pragma once

#include <map>
#include <span>
#include <tuple>
#include <vector>

#include "engine/core/Affine2D.h"
#include "engine/core/RectF.h"
#include "engine/render/Color.h"
#include "engine/render/PixelGrid.h"
#include "engine/render/Texture.h"

struct SDL_Renderer;

namespace tidebook {

// One corner of a mesh: position in the caller's space, a colour that multiplies the texture,
// and texture coordinates from 0 to 1.
struct MeshVertex {
  Vector2 position;
  Color color = colors::White;
  Vector2 uv;
};

// Borders of a 9-slice picture in texture pixels. They keep their size (times border_scale, in
// canvas units) while the middle stretches.
struct NineSlice {
  float left = 0.0f;
  float top = 0.0f;
  float right = 0.0f;
  float bottom = 0.0f;
  float border_scale = 1.0f;
};

// Draws on SDL_Renderer in canvas units. Every call takes the map from the caller's local space
// to the canvas (a DrawContext's transform); the view maps the canvas onto the output pixels
// (the letterboxed window, or a render target). Clips nest and are kept per target.
class Renderer {
 public:
  explicit Renderer(SDL_Renderer* native);
  Renderer(const Renderer&) = delete;
  Renderer& operator=(const Renderer&) = delete;

  SDL_Renderer* native() const { return native_; }
  // Where an axis-aligned rectangle lands in whole output pixels under full (view and
  // transform), as FillRect and DrawTexture draw it.
  static RectF SnappedOutput(const Affine2D& full, const RectF& rect);
  // SDL's software rasteriser: big triangles are slow there, plain copies fast.
  bool software() const { return software_; }

  // Canvas to output pixels for the main output; the application sets it from the window size.
  void SetView(const Affine2D& canvas_to_output);
  const Affine2D& view() const;
  // Output pixels per canvas unit: text and icons rasterise at this scale to stay crisp.
  float PixelScale() const { return surfaces_.size() > 1 ? current().pixel_scale : view().ScaleFactor(); }
  // The current target's size in pixels.
  void OutputSize(int& width, int& height) const;

  // Fills the whole output of the current target, clip ignored.
  void Clear(Color color);
  void FillRect(const RectF& rect, Color color, const Affine2D& transform = {});
  void StrokeRect(const RectF& rect, float thickness, Color color, const Affine2D& transform = {});
  void FillRoundedRect(const RectF& rect, float radius, Color color, const Affine2D& transform = {});
  void FillEllipse(const RectF& bounds, Color color, const Affine2D& transform = {});
  void DrawLine(Vector2 from, Vector2 to, float thickness, Color color, const Affine2D& transform = {});
  // The source rectangle is in texture pixels; empty means the whole texture.
  void DrawTexture(const Texture& texture, const RectF& destination, const Affine2D& transform = {},
                   Color tint = colors::White, const RectF& source = {});
  void DrawNineSlice(const Texture& texture, const NineSlice& border, const RectF& destination,
                     const Affine2D& transform = {}, Color tint = colors::White);
  // Triangles by index into vertices; texture may be null for plain colour.
  void DrawMesh(const Texture* texture, std::span<const MeshVertex> vertices,
                std::span<const int> indices, const Affine2D& transform = {});

  // Limits drawing to the bounds of rect (under transform), intersected with the current clip.
  void PushClip(const RectF& rect, const Affine2D& transform = {});
  void PopClip();
  // The current clip in canvas units of the current target; none means unclipped.
  bool HasClip() const;

  // Draws into target until EndTarget; its view is the identity (one unit, one pixel). Text and
  // icons rasterise at pixel_scale there (the window's, for a picture of what it shows).
  void BeginTarget(Texture& target, float pixel_scale = 1.0f);
  bool InTarget() const { return surfaces_.size() > 1; }
  // While a frame redraws only the parts of the output that changed (whole output pixels), one
  // walk of the scene draws each call into every part it reaches, clipped to it. Parts must not
  // overlap, or translucent paint would be laid twice there. The rest of the output still shows
  // the last frame: what lies beneath a layer cannot be read back from it. Empty: the whole.
  void SetDrawingParts(std::span<const RectF> parts) { parts_.assign(parts.begin(), parts.end()); }
  bool DrawingParts() const { return !parts_.empty(); }
  // The texture at its own size with its top left at output pixel (x, y), past the view. An
  // opaque one on the main output is kept as a cover (within the clip) until ForgetCovers.
  void CopyToOutput(const Texture& texture, int x, int y);
  // Where opaque pictures were laid on the main output since the last ForgetCovers: rectangles
  // of output pixels wholly painted over (or, drawing parts, wholly within every part they meet).
  const std::vector<RectF>& Covers() const { return covers_; }
  void ForgetCovers() { covers_.clear(); }
  // A picture of translucent paint over the output at (x, y), the output's alpha kept: what
  // lies there is multiplied by darkening, then colour (alpha already multiplied in) is added.
  void LayOverOutput(const Texture& darkening, const Texture& colour, int x, int y);
  void EndTarget();
  // The target's pixels as ARGB8888; false (and grid emptied) when SDL cannot read them.
  bool ReadPixels(Texture& target, PixelGrid& grid);
  // The same for a rectangle of output pixels of what is drawn now.
  bool ReadOutput(int x, int y, int width, int height, PixelGrid& grid);

 private:
  struct Surface {
    SDL_Texture* target = nullptr;
    Affine2D view;
    float pixel_scale = 1.0f;
    std::vector<RectF> clips;  // in output pixels, each already intersected with the one below
  };

  Surface& current() { return surfaces_.back(); }
  const Surface& current() const { return surfaces_.back(); }
  void ApplyClip();
  // Whether an output rectangle lies wholly outside the clip, or outside every part drawn.
  bool ClipsAway(const RectF& output) const;
  // Calls draw(area) with the SDL clip narrowed to each drawn part that reach (output pixels)
  // meets, area being that part within the clip; once, clip as it is, when the whole is drawn.
  template <class Draw>
  void InEachPart(const RectF& reach, Draw&& draw);
  bool PartsApply() const { return !parts_.empty() && !InTarget(); }
  void Submit(const Texture* texture, std::span<const MeshVertex> vertices,
              std::span<const int> indices, const Affine2D& transform);
  // In output pixels, past the view.
  void SubmitOutput(const Texture* texture, std::span<const MeshVertex> vertices, std::span<const int> indices);
  void FillOutputRect(float x, float y, float w, float h, Color color);
  void FillPolygon(std::span<const Vector2> outline, Color color, const Affine2D& transform);
  // A quarter disc (quarter 0 below right of its centre, then clockwise) of these radii in
  // output pixels, white on clear: rounded corners are copies of it, tinted, not fans.
  const Texture* Corner(int quarter, int radius_x, int radius_y, int segments);

  SDL_Renderer* native_;
  std::vector<Surface> surfaces_;
  bool software_ = false;
  std::vector<RectF> parts_;
  std::vector<RectF> covers_;
  std::map<std::tuple<int, int, int, int>, TexturePtr> corners_;
  std::vector<MeshVertex> scratch_vertices_;
  std::vector<int> scratch_indices_;
  std::vector<RectF> triangle_reach_;
  std::vector<int> part_indices_;
};

}  // namespace tidebook
