#pragma once

#include <functional>

#include "engine/core/RectF.h"
#include "engine/core/Transform.h"
#include "engine/input/PointerHandler.h"
#include "engine/render/Color.h"
#include "engine/render/Drawable.h"

namespace tidebook {

// A pressable surface. Its content (a Label, an Image) are child objects; the whole button sinks
// to 0.95 while pressed. A disabled button still takes the touch (nothing behind it reacts) but
// does nothing and is drawn faded.
class Button : public Drawable, public PointerHandler {
 public:
  enum class Look { Ink, Brass, Parchment, Danger, Bare };

  explicit Button(Look look = Look::Ink) : look(look) {}

  Look look;
  std::function<void()> onClick;

  bool interactable() const { return interactable_; }
  void SetInteractable(bool interactable);
  bool pressed() const { return pressed_; }
  // Runs on every click of every button (the game plays its click sound here).
  static void SetClickSound(std::function<void()> sound);
  // Ink and red buttons carry parchment content, the others ink: children take this colour.
  Color ContentColor() const;

  // Clicks as a tap would (scripts, keyboard shortcuts); false when disabled.
  bool Click();

  bool HandlesPress() const override { return true; }
  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event) override;
  void OnClick(const PointerEvent& event) override;
  void OnDisable() override;
  void Draw(const DrawContext& context) override;
  std::uint64_t StateHash() const override;

 private:
  void Release();
  void DrawHatching(const DrawContext& context, const RectF& area) const;

  bool interactable_ = true;
  bool pressed_ = false;
  Vector2 rest_scale_{1.0f, 1.0f};
  Vector2 rest_position_;
};

}  // namespace tidebook
