#pragma once

#include <array>

#include "engine/Component.h"

namespace tidebook {

class Button;
class GameObject;
class Label;
class Popup_Event;

// The event's current step told in plain text: the node's lines, its choices and the crew who
// may take a check, which it settles at once. It keeps a voyage playable in the event popup.
class Event_NodeText : public Component {
 public:
  static constexpr int kChoices = 3;
  static constexpr int kSailors = 4;
  static Event_NodeText& BuildView(GameObject& parent, float w, float h);

  Label* text_log = nullptr;
  std::array<Button*, kChoices> choice_buttons{};
  std::array<Button*, kSailors> sailor_buttons{};

  void Initialize(Popup_Event& popup);

 private:
  void ShowLines();
  void ShowChoices();
  void ShowSailors();
  void SettleCheck();

  Popup_Event* popup_ = nullptr;
  float width_ = 0.0f;
};

}  // namespace tidebook
