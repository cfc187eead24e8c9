#include "engine/widgets/Button.h"

#include "engine/core/Fingerprint.h"
#include "engine/core/GameObject.h"
#include "engine/render/Palette.h"
#include "engine/render/Renderer.h"

namespace tidebook {

namespace {

std::function<void()>& ClickSound() {
  static std::function<void()> sound;
  return sound;
}

constexpr float kPressedScale = 0.95f;

}  // namespace

void Button::SetClickSound(std::function<void()> sound) { ClickSound() = std::move(sound); }

void Button::SetInteractable(bool interactable) {
  if (interactable_ != interactable) Invalidate();
  interactable_ = interactable;
  if (!interactable_) Release();
}

Color Button::ContentColor() const {
  if (!interactable_) return palette::FadedInk;
  return (look == Look::Ink || look == Look::Danger) ? palette::Parchment : palette::Ink;
}

void Button::OnPointerDown(const PointerEvent& /*event*/) {
  if (!interactable_ || pressed_) return;
  pressed_ = true;
  Invalidate();
  Transform& transform = gameObject().transform();
  rest_scale_ = transform.scale;
  rest_position_ = transform.position;
  transform.scale = {rest_scale_.x * kPressedScale, rest_scale_.y * kPressedScale};
  // Sink towards the middle whatever the pivot: move the pivot by the part the shrink takes.
  const float shrink = 1.0f - kPressedScale;
  transform.position = {rest_position_.x + (0.5f - transform.pivot.x) * transform.size.x * rest_scale_.x * shrink,
                        rest_position_.y + (0.5f - transform.pivot.y) * transform.size.y * rest_scale_.y * shrink};
}

void Button::Release() {
  if (!pressed_) return;
  pressed_ = false;
  Invalidate();
  gameObject().transform().scale = rest_scale_;
  gameObject().transform().position = rest_position_;
}

void Button::OnPointerUp(const PointerEvent& /*event*/) { Release(); }

void Button::OnDisable() { Release(); }

void Button::OnClick(const PointerEvent& /*event*/) { Click(); }

bool Button::Click() {
  if (!interactable_ || !IsActiveAndEnabled()) return false;
  if (ClickSound()) ClickSound()();
  // The handler may close the view this button lives in; nothing of this runs after it.
  if (onClick) {
    auto handler = onClick;
    handler();
  }
  return true;
}

void Button::DrawHatching(const DrawContext& context, const RectF& area) const {
  constexpr float kGap = 22.0f;
  constexpr float kStroke = 3.0f;
  constexpr float kSlope = 0.5f;
  const float slant = area.h * kSlope;
  const Color ink = palette::FadedInk.WithAlpha(0.3f * context.alpha);
  // Upright strokes leant over by a shear that keeps the bottom edge in place.
  const Affine2D lean = context.transform * Affine2D{1, 0, -kSlope, 1, kSlope * area.Bottom(), 0};
  for (float x = area.x; x + slant + kStroke <= area.Right(); x += kGap) {
    context.renderer.FillRect({x, area.y, kStroke, area.h}, ink, lean);
  }
}

void Button::Draw(const DrawContext& context) {
  if (look == Look::Bare) return;
  Color face = palette::Ink;
  Color edge = Color{0x14, 0x0F, 0x0A, 255};
  switch (look) {
    case Look::Ink: break;
    case Look::Brass: face = palette::Brass; edge = Color{0x7A, 0x5E, 0x26, 255}; break;
    case Look::Parchment: face = palette::Parchment; edge = Color{0xA8, 0x93, 0x6C, 255}; break;
    case Look::Danger: face = palette::SignalRed; edge = Color{0x64, 0x18, 0x14, 255}; break;
    case Look::Bare: break;
  }
  if (!interactable_) {
    face = Color::Lerp(face, palette::Panel, 0.65f);
    edge = Color::Lerp(edge, palette::FadedInk, 0.6f);
  }
  const float alpha = context.alpha;
  const RectF& rect = context.rect;
  const float radius = std::min(18.0f, rect.h * 0.25f);
  // A darker lip under the face gives the button its height; pressed, the face sits on it. A
  // disabled button has none: it lies flat on the page, hatched, so it reads as out of use by its
  // shape and not only by its colour.
  const float lip = !interactable_ ? 2.0f : pressed_ ? 2.0f : 6.0f;
  context.renderer.FillRoundedRect(rect, radius, edge.WithAlpha(alpha), context.transform);
  context.renderer.FillRoundedRect(rect.Inset(0, pressed_ ? lip : 0, 0, pressed_ ? 0 : lip), radius,
                                   face.WithAlpha(alpha), context.transform);
  if (!interactable_) {
    DrawHatching(context, rect.Inset(radius, 6, radius, 6));
    return;
  }
  // A thin catch of light along the top edge.
  {
    const float top = rect.y + (pressed_ ? lip : 0) + 3;
    context.renderer.FillRect({rect.x + radius, top, rect.w - radius * 2, 2}, Color{255, 255, 255, 38}.WithAlpha(alpha),
                              context.transform);
  }
}

std::uint64_t Button::StateHash() const {
  return Fingerprint().Add(static_cast<int>(look)).value();
}

}  // namespace tidebook
