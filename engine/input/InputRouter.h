#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "engine/core/Transform.h"

namespace tidebook {

class Component;
class GameObject;
class PointerHandler;
class TextInputHandler;
class World;

// Turns the one pointer (mouse or first finger, in canvas units) and the keyboard into calls on
// components. Presses go to the topmost hit object and up its parents; an InputLock hit
// swallows them. Escape (and the platform's back key) goes to the back listeners.
class InputRouter {
 public:
  explicit InputRouter(World& world) : world_(&world) {}

  // Canvas distance a press may travel before it becomes a drag.
  static constexpr float kDragSlop = 12.0f;

  void PointerDown(Vector2 canvas_point);
  void PointerMove(Vector2 canvas_point);
  void PointerUp(Vector2 canvas_point);
  bool IsPressed() const { return pressed_; }

  void TextInput(std::string_view utf8);
  void TextComposition(std::string_view utf8);
  void Key(int sdl_keycode);

  void SetFocus(TextInputHandler* handler);
  TextInputHandler* focus() const { return focus_; }

  // Listeners of the back key; the newest registered is asked first and may return true to stop
  // the others. Returns an id for RemoveBackListener.
  int AddBackListener(std::function<bool()> listener);
  void RemoveBackListener(int id);
  void Back();

 private:
  bool IsLive(const Component* component) const;
  PointerHandler* LivePress();
  PointerHandler* LiveDrag();

  World* world_;
  bool pressed_ = false;
  bool dragging_ = false;
  Vector2 press_position_;
  Vector2 last_position_;
  Component* press_target_ = nullptr;
  Component* drag_target_ = nullptr;
  // Every handler of drags from the pressed object up, nearest first; the first that takes the
  // drag's opening motion becomes the drag target.
  std::vector<Component*> drag_candidates_;
  TextInputHandler* focus_ = nullptr;
  int next_listener_id_ = 1;
  std::vector<std::pair<int, std::function<bool()>>> back_listeners_;
};

}  // namespace tidebook
