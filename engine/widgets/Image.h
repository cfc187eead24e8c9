#pragma once

#include <string>

#include "engine/render/Drawable.h"
#include "engine/render/Picture.h"
#include "engine/render/Renderer.h"

namespace tidebook {

// A picture in its object's rectangle: an icon (rasterised at the drawn size, tinted), a
// texture (stretched, or 9-sliced when a border is set) or, with neither, a plain colour.
class Image : public Drawable {
 public:
  Image() = default;
  explicit Image(Picture picture) : picture_(std::move(picture)) {}

  // Resolves a picture path through the art library (an unknown Textures/ path shows the
  // placeholder, any other unknown path nothing).
  void SetPicturePath(const std::string& path);
  void SetPicture(Picture picture) {
    picture_ = std::move(picture);
    Invalidate();
  }
  const Picture& picture() const { return picture_; }
  void SetIcon(std::string icon, Color tint);
  void SetTexture(TexturePtr texture) {
    picture_.texture = std::move(texture);
    Invalidate();
  }
  void SetSliced(const NineSlice& border) {
    border_ = border;
    sliced_ = true;
    Invalidate();
  }

  // Multiplies the picture's own tint.
  Color color = colors::White;
  // Icons keep their proportions inside the rectangle; textures stretch unless this is set.
  bool preserve_aspect = false;
  // An icon drawn again on most frames (a cloud over a swaying ship, under falling rain) is
  // rasterised in its tint, so software rendering blends it without tinting every pixel again.
  bool tint_in_raster = false;
  // A see-through colour the picture is seen through, in its own pixels only (its alpha kept):
  // over a background under the same shade it looks as if the shade were laid over both, yet a
  // picture moving over a still shaded background needs no shade drawn over it on every frame.
  Color shade = colors::Clear;

  void Draw(const DrawContext& context) override;
  // Pictures and icons land on whole pixels when upright: a drift is redrawn pixel by pixel.
  std::uint64_t PlacementHash(const Affine2D& full, const RectF& rect) const override;
  std::uint64_t StateHash() const override;
  // A picture or a fill paints inside its rectangle and nowhere else.
  bool MaySpill() const override { return false; }

 private:
  // Where in rect the picture is drawn: its aspect kept, or an icon's square.
  RectF DrawnRect(const RectF& rect) const;

  Picture picture_;
  NineSlice border_;
  bool sliced_ = false;
};

}  // namespace tidebook
