/*
 * Flips a stored flag on a click and draws it as a knob at one end of a track. OnClick goes
 * through SetOn, which stores the flag before calling onChanged, so a handler reads the new state.
 */
#include "engine/widgets/Toggle.h"

#include <algorithm>

#include "engine/core/Fingerprint.h"
#include "engine/render/Palette.h"
#include "engine/render/Renderer.h"

namespace tidebook {

void Toggle::SetOn(bool on, bool notify) {
  if (on == on_) return;
  on_ = on;
  Invalidate();
  if (notify && onChanged) onChanged(on_);
}

void Toggle::OnClick(const PointerEvent& /*event*/) {
  if (interactable) SetOn(!on_);
}

void Toggle::Draw(const DrawContext& context) {
  const RectF& rect = context.rect;
  const float alpha = context.alpha * (interactable ? 1.0f : 0.5f);
  const float height = std::min(rect.h, 56.0f);
  // A rect of 200 by 80 gives a centred track of 106.4 by 56, with a knob 46 wide set 5 in from
  // its edges.
  const float width = std::min(rect.w, height * 1.9f);
  const RectF track{rect.x + (rect.w - width) * 0.5f, rect.y + (rect.h - height) * 0.5f, width, height};
  const Color track_color = on_ ? palette::Sea : palette::FadedInk;
  context.renderer.FillRoundedRect(track, height * 0.5f, track_color.WithAlpha(alpha), context.transform);
  const float knob = height - 10.0f;
  const float knob_x = on_ ? track.Right() - 5.0f - knob : track.x + 5.0f;
  context.renderer.FillEllipse({knob_x, track.y + 5.0f, knob, knob}, palette::Parchment.WithAlpha(alpha), context.transform);
  context.renderer.FillEllipse({knob_x + knob * 0.25f, track.y + 5.0f + knob * 0.25f, knob * 0.5f, knob * 0.5f},
                               (on_ ? palette::Brass : palette::Panel).WithAlpha(alpha), context.transform);
}

std::uint64_t Toggle::StateHash() const {
  // on_ is not hashed, as SetOn calls Invalidate; interactable is assigned directly.
  return Fingerprint().Add(interactable).value();
}

}  // namespace tidebook
