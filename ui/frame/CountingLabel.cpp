/*
 * Writes a number on its own object's label and, after the first value, tweens from the number on
 * show to each different one.
 */
#include "ui/frame/CountingLabel.h"

#include <cmath>

#include "engine/anim/Easing.h"
#include "engine/anim/Tweener.h"
#include "engine/core/GameObject.h"
#include "engine/widgets/Label.h"
#include "platform/TextFormat.h"

namespace tidebook {

Label& CountingLabel::label() const { return *gameObject().GetComponent<Label>(); }

void CountingLabel::Write(std::int32_t shown) {
  shown_ = shown;
  label().SetText(TextFormat::Format(format, shown));
}

void CountingLabel::SetValue(std::int32_t value) {
  if (!has_value_ || value == target_) {
    has_value_ = true;
    target_ = value;
    Write(value);
    return;
  }
  target_ = value;
  const float from = static_cast<float>(shown_);
  Tweener& tweener = Tweener::On(gameObject());
  // Ends a count still running, and any other tween on this object. At 40 on the way to 100, a new
  // value of 70 counts from 40 to 70.
  tweener.CancelAll();
  tweener.Play<float>(from, static_cast<float>(value), TweenOptions{kSeconds, Ease::OutQuad}, [this](const float& shown) { Write(static_cast<std::int32_t>(std::lround(shown))); });
}

}  // namespace tidebook
