#pragma once

#include <functional>
#include <string>

#include "ui/frame/Popup_Base.h"

namespace tidebook {

class GameObject;
class Label;

// A message with one OK button, over whatever opened it.
class Popup_Message : public Popup_Base {
 public:
  static void BuildView(GameObject& view);

  Label* text_message = nullptr;
  std::function<void()> callback_ok;

  void Initialize(const std::string& message, std::function<void()> callback);
  void OnClick_Ok();
};

}  // namespace tidebook
