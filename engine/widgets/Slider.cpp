/*
 * Turns a horizontal pointer position into a value within a fixed range and draws the track and
 * knob that show it. Presses and drags both go through SetFromCanvas, which maps the point to a
 * share of the track, and then SetValue, which clamps, snaps, stores and notifies. Draw insets the
 * track by the same half knob that SetFromCanvas subtracts.
 */
#include "engine/widgets/Slider.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Fingerprint.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjectSpace.h"
#include "engine/render/Palette.h"
#include "engine/render/Renderer.h"

namespace tidebook {

namespace {
constexpr float kKnob = 44.0f;
}

// max_ is raised to min_ if given lower, because std::clamp needs ordered bounds. step is not
// applied to the first value.
Slider::Slider(float min_value, float max_value, float value)
    : min_(min_value), max_(std::max(min_value, max_value)), value_(std::clamp(value, min_, max_)) {}

void Slider::SetValue(float value, bool notify) {
  value = std::clamp(value, min_, max_);
  // Snapping counts from min_: with a range of 10 to 21 and step 4, 17 is 1.75 steps, rounds to 2
  // and gives 18. The second clamp matters near the top, where 21 would round up to 22.
  if (step > 0.0f) value = std::clamp(min_ + std::round((value - min_) / step) * step, min_, max_);
  if (value == value_) return;
  value_ = value;
  Invalidate();
  if (notify && onChanged) onChanged(value_);
}

void Slider::SetFromCanvas(Vector2 canvas_point) {
  if (!interactable || max_ <= min_) return;
  const Vector2 local = ObjectSpace::CanvasToLocal(gameObject(), canvas_point);
  const RectF rect = ObjectSpace::LocalRect(gameObject().transform());
  const float usable = std::max(1.0f, rect.w - kKnob);
  // In a rect 244 wide usable is 200, so a point 72 from its left edge gives (72 - 22) / 200 =
  // 0.25.
  const float t = std::clamp((local.x - rect.x - kKnob * 0.5f) / usable, 0.0f, 1.0f);
  SetValue(min_ + t * (max_ - min_));
}

void Slider::OnPointerDown(const PointerEvent& event) { SetFromCanvas(event.position); }

void Slider::OnDrag(const PointerEvent& event) { SetFromCanvas(event.position); }

void Slider::Draw(const DrawContext& context) {
  const RectF& rect = context.rect;
  const float alpha = context.alpha * (interactable ? 1.0f : 0.5f);
  // An empty range would divide by zero, so its knob rests at the left end.
  const float t = max_ > min_ ? (value_ - min_) / (max_ - min_) : 0.0f;
  const float track_h = 12.0f;
  const float cy = rect.y + rect.h * 0.5f;
  const RectF track{rect.x + kKnob * 0.5f, cy - track_h * 0.5f, rect.w - kKnob, track_h};
  context.renderer.FillRoundedRect(track, track_h * 0.5f, palette::FadedInk.WithAlpha(0.45f * alpha), context.transform);
  context.renderer.FillRoundedRect({track.x, track.y, track.w * t, track.h}, track_h * 0.5f,
                                   palette::Sea.WithAlpha(alpha), context.transform);
  const float knob_x = track.x + track.w * t - kKnob * 0.5f;
  context.renderer.FillEllipse({knob_x, cy - kKnob * 0.5f + 3, kKnob, kKnob}, Color{0, 0, 0, 40}.WithAlpha(alpha), context.transform);
  context.renderer.FillEllipse({knob_x, cy - kKnob * 0.5f, kKnob, kKnob}, palette::Brass.WithAlpha(alpha), context.transform);
  context.renderer.FillEllipse({knob_x + 10, cy - kKnob * 0.5f + 10, kKnob - 20, kKnob - 20},
                               palette::Parchment.WithAlpha(alpha), context.transform);
}

// value_ is not hashed, as SetValue calls Invalidate itself; step and interactable are assigned
// directly.
std::uint64_t Slider::StateHash() const {
  return Fingerprint().Add(step).Add(interactable).value();
}

}  // namespace tidebook
