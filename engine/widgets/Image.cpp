/*
 * Draws a plain fill, a square tinted icon or a texture, whichever picture_ holds, with the
 * colour, the shade and the context's alpha folded into one tint. The setters replace parts of
 * picture_ and invalidate; the public fields can't do that, so StateHash covers them instead. Draw
 * and PlacementHash both take the rectangle of an unsliced picture from DrawnRect, so a change to
 * the fitting reaches the hash as well as the pixels.
 */
#include "engine/widgets/Image.h"

#include <algorithm>
#include <cmath>

#include "engine/app/Application.h"
#include "engine/core/Fingerprint.h"
#include "engine/render/ArtLibrary.h"

namespace tidebook {

void Image::SetPicturePath(const std::string& path) {
  Application* application = Application::Current();
  picture_ = application ? application->art().LoadPicture(path) : Picture{};
  Invalidate();
}

void Image::SetIcon(std::string icon, Color tint) {
  // Starts from an empty picture, since a texture left from before would be drawn in place of the
  // icon.
  picture_ = Picture{};
  picture_.icon = std::move(icon);
  picture_.tint = tint;
  Invalidate();
}

void Image::Draw(const DrawContext& context) {
  const bool shaded = shade.a > 0;
  auto seen = [this, shaded](Color colour) { return shaded ? ArtLibrary::Shaded(colour, shade) : colour; };
  const Color tint = seen(picture_.tint.Modulate(color)).WithAlpha(context.alpha);
  Renderer& renderer = context.renderer;
  if (picture_.Empty()) {
    // White, the default, counts as no colour set: an empty picture is filled only in another
    // colour.
    if (picture_.icon.empty() && !picture_.texture && color != colors::White) {
      renderer.FillRect(context.rect, seen(color).WithAlpha(context.alpha), context.transform);
    }
    return;
  }
  Application* application = Application::Current();
  if (!picture_.texture) {
    if (!application) return;
    // Icons are square silhouettes: fit the largest square, rasterised at its output size.
    const RectF square = DrawnRect(context.rect);
    // Rounded up so the raster is not smaller than its output: 33 units at scale 1.5 is 49.5, so
    // 50 pixels.
    const int pixels = static_cast<int>(std::ceil(square.w * (renderer.view() * context.transform).ScaleFactor()));
    if (tint_in_raster && !picture_.placeholder) {
      // Leaves out context.alpha, so a fade keeps asking for the same raster; the alpha goes on at
      // the draw. With no tinted raster, the plain icon below is used.
      const Color own_tint = seen(picture_.tint.Modulate(color));
      if (TexturePtr tinted = application->art().TintedIcon(picture_.icon, pixels, own_tint)) {
        renderer.DrawTexture(*tinted, square, context.transform, colors::White.WithAlpha(context.alpha));
        return;
      }
    }
    TexturePtr icon = picture_.placeholder ? application->art().Placeholder(pixels)
                                           : application->art().Icon(picture_.icon, pixels);
    if (!icon) return;
    renderer.DrawTexture(*icon, square, context.transform, tint);
    return;
  }
  // A shaded picture is drawn from its shaded copy, which holds the tint's colour too.
  TexturePtr shaded_copy;
  if (shaded && application) {
    shaded_copy = application->art().ShadedTexture(picture_.texture, picture_.tint.Modulate(color), shade);
  }
  const Texture& texture = shaded_copy ? *shaded_copy : *picture_.texture;
  // The copy already holds the colour, so only the opacity is left to apply; tint.a has
  // context.alpha in it.
  const Color drawn_tint = shaded_copy ? colors::White.WithAlpha(tint.a / 255.0f) : tint;
  // The slices fill the whole rectangle, so preserve_aspect does nothing here.
  if (sliced_) {
    renderer.DrawNineSlice(texture, border_, context.rect, context.transform, drawn_tint);
    return;
  }
  renderer.DrawTexture(texture, DrawnRect(context.rect), context.transform, drawn_tint);
}

RectF Image::DrawnRect(const RectF& rect) const {
  if (picture_.Empty()) return rect;
  if (!picture_.texture) {
    const float side = std::min(rect.w, rect.h);
    const Vector2 centre = rect.Center();
    return {centre.x - side * 0.5f, centre.y - side * 0.5f, side, side};
  }
  const Texture& texture = *picture_.texture;
  RectF target = rect;
  if (preserve_aspect && texture.height() > 0 && rect.h > 0) {
    const float aspect = static_cast<float>(texture.width()) / texture.height();
    // A 200 x 100 texture has aspect 2: in 300 x 100 it is drawn 200 wide, moved 50 right; in 100
    // x 100 it is drawn 50 high, moved 25 down.
    if (target.w / target.h > aspect) {
      const float w = target.h * aspect;
      target = {target.x + (target.w - w) * 0.5f, target.y, w, target.h};
    } else {
      const float h = target.w / aspect;
      target = {target.x, target.y + (target.h - h) * 0.5f, target.w, h};
    }
  }
  return target;
}

std::uint64_t Image::PlacementHash(const Affine2D& full, const RectF& rect) const {
  // A mirrored picture lands on whole pixels too (the software renderer copies it turned
  // over); a plain colour mirrored is filled as a polygon, where every fraction counts.
  const bool snapped = full.IsAxisAligned() || (full.IsUpright() && !picture_.Empty());
  if (!snapped || sliced_) return Drawable::PlacementHash(full, rect);
  // Hashing the snapped rectangle lets a drift within one pixel count as no move.
  const RectF output = Renderer::SnappedOutput(full, DrawnRect(rect));
  // The scale picks an icon's raster size.
  return Fingerprint().Add(output.x).Add(output.y).Add(output.w).Add(output.h).Add(full.a).Add(full.d).value();
}

std::uint64_t Image::StateHash() const {
  return Fingerprint().Add(color.Packed()).Add(preserve_aspect).Add(tint_in_raster).Add(shade.Packed()).value();
}

}  // namespace tidebook
