#pragma once

#include <cstddef>
#include <functional>
#include <string>

#include "engine/input/PointerHandler.h"
#include "engine/input/TextInputHandler.h"
#include "engine/render/Drawable.h"
#include "engine/text/TextStyle.h"

namespace tidebook {

// A one-line text field. A tap gives it the keyboard; what the IME is still composing (a Hangul
// syllable being built) is shown inline, underlined, after the committed text.
class TextInput : public Drawable, public PointerHandler, public TextInputHandler {
 public:
  TextInput();

  const std::string& text() const { return text_; }
  void SetText(std::string text);
  const std::string& composition() const { return composition_; }
  std::string placeholder;
  // In code points; 0 means no limit.
  std::size_t max_length = 0;
  TextStyle style;
  std::function<void(const std::string&)> onChanged;
  std::function<void(const std::string&)> onSubmit;

  void Focus();
  bool focused() const;

  bool HandlesPress() const override { return true; }
  void OnClick(const PointerEvent& event) override;
  void OnTextInput(std::string_view utf8) override;
  void OnTextComposition(std::string_view utf8) override;
  bool OnKey(int sdl_keycode) override;
  void OnFocusLost() override;
  RectF CompositionArea() const override;
  void OnDisable() override;
  void Draw(const DrawContext& context) override;
  std::uint64_t StateHash() const override;

 private:
  std::string text_;
  std::string composition_;
};

}  // namespace tidebook
