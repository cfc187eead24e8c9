#pragma once

#include <array>
#include <vector>

#include "records/d_Log.h"
#include "ui/events/Event_Base.h"
#include "ui/items/Item_Log.h"

namespace tidebook {

class Button;
class ScrollList;

// An event's texts, results and choices: the log so far, a preview of the chosen choice, and
// the choice buttons.
class Event_Log : public Event_Base, public LogListOwner {
 public:
  // Lays the view out on view (kWidth × kHeight) and gives nothing else: the host places it.
  static void BuildView(GameObject& view);

  struct ChoiceButton {
    Button* button = nullptr;
    Label* text_title = nullptr;
    // What the choice lacks, from the rules, shown before it is tapped; hidden when it can be taken.
    Label* text_reason = nullptr;
    GameObject* obj_badge = nullptr;
    Label* text_badge = nullptr;
    GameObject* obj_chosen = nullptr;
  };

  Label* text_short_desc = nullptr;
  ScrollList* scroll = nullptr;
  GameObject* obj_choice = nullptr;
  std::array<ChoiceButton, 3> choice_buttons;
  GameObject* obj_result_tag = nullptr;
  std::vector<d_Log> list_log;
  int start_line = 0;
  bool is_filled = false;

  void Initialize(EventViewHost& host, d_Event& event);
  const d_Log* Log_At(int idx) const override;

  void OnClick_Choice(int index);
  void OnClick_Right();
  void OnClick_Decision();

 private:
  void setup_log();
  void setup_choices();
};

}  // namespace tidebook
