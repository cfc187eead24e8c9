#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "ui/frame/Popup_Base.h"

namespace tidebook {

class Button;
class Event_NodeText;
class GameObject;
class Label;
class d_Event;
class d_Sail;
class d_Sailor;
class d_Story;

// The day's event: hosts the view of the event's current step and the buttons they share.
// The shown view sets what each button does; the host decides which buttons are offered.
class Popup_Event : public Popup_Base {
 public:
  static void BuildView(GameObject& view);
  static constexpr float kWidth = 1500.0f;
  static constexpr float kHeight = 960.0f;

  Event_NodeText* event_log = nullptr;
  Label* text_title = nullptr;
  GameObject* view_area = nullptr;
  Button* btn_Left = nullptr;
  Button* btn_Right = nullptr;
  Button* btn_Right_Dimmed = nullptr;
  Button* btn_Decision = nullptr;
  Button* btn_Decision_Dimmed = nullptr;
  Button* btn_OK = nullptr;
  d_Story* data_story = nullptr;
  d_Sail* data_sail = nullptr;
  d_Event* data_event = nullptr;
  bool choice_possibility = false;
  bool choice_only_sailor = false;
  std::int32_t choice_sailor_index = -1;
  std::vector<d_Sailor*> choice_sailors;
  std::function<void()> on_click_left_handler;
  std::function<void()> on_click_right_handler;
  std::function<void()> on_click_decision_handler;
  std::function<void()> on_click_ok_handler;

  void Initialize();
  // The choice, the view and the buttons again, after a view's own step.
  void Refresh();
  void OnClick_Left();
  void OnClick_Right();
  void OnClick_Decision();
  void OnClick_OK();
  void OnClose() override;

 private:
  void SetupChoice();
  void SetupView();
  void SetupButtons();
  void ReportTutorial();
};

}  // namespace tidebook
