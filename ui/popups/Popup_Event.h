#pragma once

#include "ui/events/EventViewHost.h"
#include "ui/frame/Popup_Base.h"

namespace tidebook {

class Button;
class Event_Battle;
class Event_Dice;
class Event_Log;
class Event_Search;
class GameObject;
class d_Event;
class d_Sail;
class d_Story;

// The day's event, a sheet of the ship's log on the right-hand page beside the deck: hosts the
// view of the event's current step and the buttons they share.
// The shown view sets what each button does; the host decides which buttons are offered.
class Popup_Event : public Popup_Base, public EventViewHost {
 public:
  static void BuildView(GameObject& view);
  static constexpr float kWidth = kLogPageWidth;
  static constexpr float kHeight = kLogPageHeight;

  Event_Log* event_log = nullptr;
  Event_Dice* event_dice = nullptr;
  Event_Battle* event_battle = nullptr;
  Event_Search* event_search = nullptr;
  Button* btn_Left = nullptr;
  Button* btn_Right = nullptr;
  Button* btn_Right_Dimmed = nullptr;
  Button* btn_Decision = nullptr;
  Button* btn_Decision_Dimmed = nullptr;
  Button* btn_OK = nullptr;
  d_Story* data_story = nullptr;
  d_Sail* data_sail = nullptr;
  d_Event* data_event = nullptr;

  void Initialize();
  // The choice, the view and the buttons again, after a view's own step.
  void Refresh() override;
  Routine Play_Dice(DiceRoll roll) override;
  void Show_FullCargo() override;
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
  // The node's sound, once per event, when its texts are shown: a step of the popup's opening and
  // of the player's taps, never of a refresh.
  void PlayNodeSound();
};

}  // namespace tidebook
