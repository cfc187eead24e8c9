#pragma once

#include <functional>
#include <string>

#include "ui/frame/Popup_Base.h"

namespace tidebook {

class Button;
class GameObject;
class Label;

// A message with an OK button, over whatever opened it. A message that asks to confirm an
// action (it carries a callback) also offers Cancel, so a tap made by mistake can be taken back.
class Popup_Message : public Popup_Base {
 public:
  static void BuildView(GameObject& view);

  Label* text_message = nullptr;
  Button* button_ok = nullptr;
  Button* button_cancel = nullptr;
  std::function<void()> callback_ok;

  void Initialize(const std::string& message, std::function<void()> callback);
  void OnClick_Ok();
  // Closes without running the callback.
  void OnClick_Cancel();
};

}  // namespace tidebook
