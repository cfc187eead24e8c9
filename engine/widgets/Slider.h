#pragma once

#include <functional>

#include "engine/input/PointerHandler.h"
#include "engine/render/Drawable.h"

namespace tidebook {

// A horizontal value picker: press or drag anywhere on it to set the value.
class Slider : public Drawable, public PointerHandler {
 public:
  Slider(float min_value = 0.0f, float max_value = 1.0f, float value = 0.0f);

  float value() const { return value_; }
  void SetValue(float value, bool notify = true);
  float minValue() const { return min_; }
  float maxValue() const { return max_; }
  // Whole steps only (volume in tenths, say): values snap to multiples of step above min.
  float step = 0.0f;
  bool interactable = true;
  std::function<void(float)> onChanged;

  bool HandlesPress() const override { return true; }
  bool HandlesDrag() const override { return true; }
  void OnPointerDown(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void Draw(const DrawContext& context) override;
  std::uint64_t StateHash() const override;

 private:
  void SetFromCanvas(Vector2 canvas_point);

  float min_;
  float max_;
  float value_;
};

}  // namespace tidebook
