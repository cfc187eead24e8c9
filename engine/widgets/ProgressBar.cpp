/*
 * Draws a rounded bar in layers: a dark rim, a pale track, then the fill with a highlight.
 * SetValue invalidates by itself; a change to the public fill colour is picked up through
 * StateHash.
 */
#include "engine/widgets/ProgressBar.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Fingerprint.h"
#include "engine/render/Renderer.h"

namespace tidebook {

void ProgressBar::SetValue(float value) {
  // clamp would let NaN through, and NaN never equals value_, so each such call would invalidate.
  const float clamped = std::isnan(value) ? 0.0f : std::clamp(value, 0.0f, 1.0f);
  if (clamped == value_) return;
  value_ = clamped;
  Invalidate();
}

void ProgressBar::Draw(const DrawContext& context) {
  const RectF& rect = context.rect;
  const float radius = rect.h * 0.5f;
  context.renderer.FillRoundedRect(rect, radius, palette::Ink.WithAlpha(context.alpha), context.transform);
  const RectF inner = rect.Inset(3, 3, 3, 3);
  context.renderer.FillRoundedRect(inner, inner.h * 0.5f, Color{0xC9, 0xB6, 0x8C, 255}.WithAlpha(context.alpha), context.transform);
  if (value_ > 0.0f) {
    // Never narrower than it is high, so the ends stay round: 2 % of 200 is 4, drawn 14 wide when
    // the track is 14 high.
    const RectF filled{inner.x, inner.y, std::max(inner.h, inner.w * value_), inner.h};
    context.renderer.FillRoundedRect(filled, inner.h * 0.5f, fill.WithAlpha(context.alpha), context.transform);
    context.renderer.FillRoundedRect(filled.Inset(inner.h * 0.3f, 2, inner.h * 0.3f, inner.h * 0.55f), 3,
                                     Color{255, 255, 255, 45}.WithAlpha(context.alpha), context.transform);
  }
}

std::uint64_t ProgressBar::StateHash() const {
  return Fingerprint().Add(fill.Packed()).value();
}

}  // namespace tidebook
