#pragma once

#include <string_view>

#include "engine/core/RectF.h"

namespace tidebook {

// Mixed into a Component that takes typed text while it holds the keyboard focus (see
// InputRouter::SetFocus). Composition is the IME's text still being built (a Hangul syllable).
class TextInputHandler {
 public:
  virtual ~TextInputHandler() = default;
  virtual void OnTextInput(std::string_view utf8) = 0;
  virtual void OnTextComposition(std::string_view utf8) = 0;
  // Backspace, Return, arrows and the like, as SDL key codes; true when used.
  virtual bool OnKey(int sdl_keycode) = 0;
  virtual void OnFocusLost() {}
  // Where the IME's candidate window should appear, in canvas units.
  virtual RectF CompositionArea() const = 0;
};

}  // namespace tidebook
