/*
 * Turns raw pointer, text and key input into calls on the components under the pointer or in
 * focus. A press picks one press target and a list of drag candidates; moves may promote a
 * candidate to drag target, which takes the press over; the release ends the drag or makes a
 * click. Handlers can change the tree during a call, so stored targets are looked up again before
 * use.
 */
#include "engine/input/InputRouter.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/ObjectSpace.h"
#include "engine/core/World.h"
#include "engine/input/InputLock.h"
#include "engine/input/PointerHandler.h"
#include "engine/input/TextInputHandler.h"
#include "engine/render/SceneDrawer.h"

namespace tidebook {

namespace {

// Walks from the hit object up to the root and takes the first enabled handler that wants the
// event. An InputLock on the way ends the search, before the handlers on that same object are
// looked at.
template <typename Wants>
Component* NearestHandler(GameObject* object, Wants wants) {
  for (GameObject* node = object; node; node = node->parent()) {
    if (node->GetComponent<InputLock>()) return nullptr;
    for (const auto& component : node->components()) {
      if (!component->IsActiveAndEnabled()) continue;
      auto* handler = dynamic_cast<PointerHandler*>(component.get());
      if (handler && wants(*handler)) return component.get();
    }
  }
  return nullptr;
}

PointerHandler* AsHandler(Component* component) { return dynamic_cast<PointerHandler*>(component); }

std::vector<Component*> DragHandlers(GameObject* object) {
  // Ordered from the hit object outwards, so an inner handler gets the first chance at a drag.
  std::vector<Component*> handlers;
  for (GameObject* node = object; node; node = node->parent()) {
    if (node->GetComponent<InputLock>()) break;
    for (const auto& component : node->components()) {
      auto* handler = dynamic_cast<PointerHandler*>(component.get());
      if (component->IsActiveAndEnabled() && handler && handler->HandlesDrag()) handlers.push_back(component.get());
    }
  }
  return handlers;
}

}  // namespace

// A press target can be destroyed between the press and the release (a popup closing itself);
// a pointer is only used while the tree still holds it.
bool InputRouter::IsLive(const Component* component) const {
  if (!component) return false;
  bool found = false;
  // Compares addresses only, as the component may already be gone. Objects in inactive branches
  // count as not live.
  world_->VisitActive([&](GameObject& object) {
    for (const auto& owned : object.components()) {
      if (owned.get() == component) found = true;
    }
    return !found;
  });
  // The order matters: the component is touched only once it has been found in the tree.
  return found && component->IsActiveAndEnabled();
}

PointerHandler* InputRouter::LivePress() {
  if (press_target_ && !IsLive(press_target_)) press_target_ = nullptr;
  return press_target_ ? AsHandler(press_target_) : nullptr;
}

PointerHandler* InputRouter::LiveDrag() {
  if (drag_target_ && !IsLive(drag_target_)) drag_target_ = nullptr;
  return drag_target_ ? AsHandler(drag_target_) : nullptr;
}

void InputRouter::PointerDown(Vector2 canvas_point) {
  // A second press without a release first finishes the earlier one at its last known point.
  if (pressed_) PointerUp(last_position_);
  pressed_ = true;
  dragging_ = false;
  press_position_ = last_position_ = canvas_point;
  GameObject* hit = SceneDrawer::HitTest(*world_, canvas_point);
  press_target_ = NearestHandler(hit, [](PointerHandler& h) { return h.HandlesPress(); });
  drag_candidates_ = DragHandlers(hit);
  drag_target_ = nullptr;
  // A touch outside the focused text field ends its editing.
  if (focus_) {
    auto* focused = dynamic_cast<Component*>(focus_);
    const bool on_focused = focused && hit && (&focused->gameObject() == hit || hit->IsDescendantOf(focused->gameObject()));
    if (!on_focused) SetFocus(nullptr);
  }
  if (PointerHandler* handler = LivePress()) handler->OnPointerDown({canvas_point, press_position_, {}});
}

void InputRouter::PointerMove(Vector2 canvas_point) {
  if (!pressed_) return;
  const PointerEvent event{canvas_point, press_position_,
                           {canvas_point.x - last_position_.x, canvas_point.y - last_position_.y}};
  last_position_ = canvas_point;
  if (!dragging_) {
    const float dx = canvas_point.x - press_position_.x;
    const float dy = canvas_point.y - press_position_.y;
    if (std::sqrt(dx * dx + dy * dy) < kDragSlop) return;
    drag_target_ = nullptr;
    for (Component* candidate : drag_candidates_) {
      if (IsLive(candidate) && AsHandler(candidate)->TakesDrag({dx, dy})) {
        drag_target_ = candidate;
        break;
      }
    }
    // With no taker the press goes on, and the next move asks the candidates again with the longer
    // distance.
    if (!LiveDrag()) return;
    dragging_ = true;
    // The drag takes the press over: whoever was pressed lets go without a click.
    if (PointerHandler* pressed = LivePress(); pressed && press_target_ != drag_target_) {
      pressed->OnPointerUp(event);
      press_target_ = nullptr;
    }
    // Carries the whole way from the press point, so the distance covered before the drag began is
    // not lost.
    const PointerEvent begin{canvas_point, press_position_, {dx, dy}};
    LiveDrag()->OnBeginDrag(begin);
    return;
  }
  if (PointerHandler* handler = LiveDrag()) handler->OnDrag(event);
}

void InputRouter::PointerUp(Vector2 canvas_point) {
  if (!pressed_) return;
  // Handles the last stretch as a move first, so a release far from the press can still become a
  // drag and not a click.
  PointerMove(canvas_point);
  pressed_ = false;
  const PointerEvent event{canvas_point, press_position_, {}};
  if (dragging_) {
    if (PointerHandler* handler = LiveDrag()) handler->OnEndDrag(event);
  }
  if (PointerHandler* handler = LivePress()) {
    handler->OnPointerUp(event);
    // Asked again because OnPointerUp may have removed the target.
    if (!dragging_ && IsLive(press_target_)) {
      // A click needs the release over the pressed object (or something inside it).
      GameObject* hit = SceneDrawer::HitTest(*world_, canvas_point);
      const GameObject& pressed = press_target_->gameObject();
      if (hit && (hit == &pressed || hit->IsDescendantOf(pressed))) handler->OnClick(event);
    }
  }
  press_target_ = nullptr;
  drag_target_ = nullptr;
  drag_candidates_.clear();
  dragging_ = false;
}

void InputRouter::SetFocus(TextInputHandler* handler) {
  if (handler == focus_) return;
  TextInputHandler* previous = focus_;
  // Switched before the callback, so a handler that clears the focus again while losing it finds
  // nothing left to do.
  focus_ = handler;
  if (previous) previous->OnFocusLost();
  if (focus_) {
    SDL_StartTextInput();
  } else {
    SDL_StopTextInput();
  }
}

void InputRouter::TextInput(std::string_view utf8) {
  if (focus_) focus_->OnTextInput(utf8);
}

void InputRouter::TextComposition(std::string_view utf8) {
  if (focus_) focus_->OnTextComposition(utf8);
}

void InputRouter::Key(int sdl_keycode) {
  if (sdl_keycode == SDLK_ESCAPE || sdl_keycode == SDLK_AC_BACK) {
    // While a field is being edited, Escape or Back only ends the editing; it takes another press
    // to reach the listeners.
    if (focus_) {
      SetFocus(nullptr);
      return;
    }
    Back();
    return;
  }
  if (focus_) focus_->OnKey(sdl_keycode);
}

int InputRouter::AddBackListener(std::function<bool()> listener) {
  const int id = next_listener_id_++;
  back_listeners_.emplace_back(id, std::move(listener));
  return id;
}

void InputRouter::RemoveBackListener(int id) {
  std::erase_if(back_listeners_, [id](const auto& entry) { return entry.first == id; });
}

void InputRouter::Back() {
  // Works on a copy, since a listener may add or remove listeners while it runs. The newest is
  // asked first, and the first to return true ends the round.
  const auto listeners = back_listeners_;
  for (auto it = listeners.rbegin(); it != listeners.rend(); ++it) {
    if (it->second()) return;
  }
}

}  // namespace tidebook
