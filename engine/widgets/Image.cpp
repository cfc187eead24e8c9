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
  picture_ = Picture{};
  picture_.icon = std::move(icon);
  picture_.tint = tint;
  Invalidate();
}

void Image::Draw(const DrawContext& context) {
  const Color tint = picture_.tint.Modulate(color).WithAlpha(context.alpha);
  Renderer& renderer = context.renderer;
  if (picture_.Empty()) {
    if (picture_.icon.empty() && !picture_.texture && color != colors::White) {
      renderer.FillRect(context.rect, color.WithAlpha(context.alpha), context.transform);
    }
    return;
  }
  Application* application = Application::Current();
  if (!picture_.texture) {
    if (!application) return;
    // Icons are square silhouettes: fit the largest square, rasterised at its output size.
    const float side = std::min(context.rect.w, context.rect.h);
    const int pixels = static_cast<int>(std::ceil(side * (renderer.view() * context.transform).ScaleFactor()));
    TexturePtr icon = picture_.placeholder ? application->art().Placeholder(pixels)
                                           : application->art().Icon(picture_.icon, pixels);
    if (!icon) return;
    const Vector2 centre = context.rect.Center();
    renderer.DrawTexture(*icon, {centre.x - side * 0.5f, centre.y - side * 0.5f, side, side}, context.transform, tint);
    return;
  }
  const Texture& texture = *picture_.texture;
  if (sliced_) {
    renderer.DrawNineSlice(texture, border_, context.rect, context.transform, tint);
    return;
  }
  RectF target = context.rect;
  if (preserve_aspect && texture.height() > 0 && context.rect.h > 0) {
    const float aspect = static_cast<float>(texture.width()) / texture.height();
    if (target.w / target.h > aspect) {
      const float w = target.h * aspect;
      target = {target.x + (target.w - w) * 0.5f, target.y, w, target.h};
    } else {
      const float h = target.w / aspect;
      target = {target.x, target.y + (target.h - h) * 0.5f, target.w, h};
    }
  }
  renderer.DrawTexture(texture, target, context.transform, tint);
}

std::uint64_t Image::StateHash() const {
  return Fingerprint().Add(color.Packed()).Add(preserve_aspect).value();
}

}  // namespace tidebook
