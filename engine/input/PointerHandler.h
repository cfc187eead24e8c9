#pragma once

#include "engine/core/Transform.h"

namespace tidebook {

// One pointer (mouse or a finger) in canvas units.
struct PointerEvent {
  Vector2 position;
  Vector2 press_position;
  Vector2 delta;  // since the previous event of this press
};

// Mixed into a Component to receive the pointer. The router hit-tests the topmost Drawable and
// walks up from its object: presses go to the nearest handler that HandlesPress, drags to the
// nearest that HandlesDrag. Once a press moves further than a small slop the drag handler takes
// over and the press handler gets OnPointerUp without a click.
class PointerHandler {
 public:
  virtual ~PointerHandler() = default;

  virtual bool HandlesPress() const { return false; }
  virtual void OnPointerDown(const PointerEvent& /*event*/) {}
  // Every press ends here, clicked or not; OnClick follows when it was a click.
  virtual void OnPointerUp(const PointerEvent& /*event*/) {}
  virtual void OnClick(const PointerEvent& /*event*/) {}

  virtual bool HandlesDrag() const { return false; }
  // Whether a drag that has begun with this motion is this handler's; when not, it goes on to
  // the next handler up (a list that cannot scroll that way leaves a sideways drag to the page).
  virtual bool TakesDrag(Vector2 /*motion*/) const { return HandlesDrag(); }
  virtual void OnBeginDrag(const PointerEvent& /*event*/) {}
  virtual void OnDrag(const PointerEvent& /*event*/) {}
  virtual void OnEndDrag(const PointerEvent& /*event*/) {}
};

}  // namespace tidebook
