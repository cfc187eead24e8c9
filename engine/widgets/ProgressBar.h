#pragma once

#include "engine/render/Color.h"
#include "engine/render/Drawable.h"
#include "engine/render/Palette.h"

namespace tidebook {

// A filled bar (durability, experience, a timer). Not interactive.
class ProgressBar : public Drawable {
 public:
  explicit ProgressBar(float value = 0.0f, Color fill = palette::Moss) : fill(fill) {
    SetValue(value);
    SetRaycastTarget(false);
  }

  float value() const { return value_; }
  // Clamped to 0..1.
  void SetValue(float value);
  Color fill;

  void Draw(const DrawContext& context) override;
  std::uint64_t StateHash() const override;

 private:
  float value_ = 0.0f;
};

}  // namespace tidebook
