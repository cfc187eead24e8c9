#pragma once

#include <functional>

#include "engine/input/PointerHandler.h"
#include "engine/render/Drawable.h"

namespace tidebook {

// An on/off switch: a brass knob sliding in an ink track. A label beside it is a sibling.
class Toggle : public Drawable, public PointerHandler {
 public:
  explicit Toggle(bool on = false) : on_(on) {}

  bool on() const { return on_; }
  // Notifies onChanged only when the value really changes and notify is set.
  void SetOn(bool on, bool notify = true);
  bool interactable = true;
  std::function<void(bool)> onChanged;

  bool HandlesPress() const override { return true; }
  void OnClick(const PointerEvent& event) override;
  void Draw(const DrawContext& context) override;
  std::uint64_t StateHash() const override;

 private:
  bool on_;
};

}  // namespace tidebook
