#pragma once

#include <functional>
#include <string>

#include "records/eTutorial.h"
#include "tables/e_Language.h"
#include "ui/frame/eUI_Paper.h"
#include "ui/frame/eUI_Popup.h"

namespace tidebook {

// What the tutorial overlay shows for a step, given the page the book is on and the popups open.
class TutorialPlan {
 public:
  enum class Kind { Nothing, Start, Message, Pointer, Lock, Report, Close };

  // What the overlay can see of the screen.
  struct Scene {
    // The current page; none while the book shows none.
    std::function<bool(eUI_Paper)> paper_is;
    std::function<bool(eUI_Popup)> popup_open;
    // Whether a control marked for this pointer is on screen.
    std::function<bool(const std::string&)> target_shown;
    // Whether the day's event is played out for today (ended, or waiting for the next day).
    std::function<bool()> day_event_over = [] { return false; };
  };

  Kind kind = Kind::Nothing;
  e_Language text;
  // The first choice step offers skipping the whole tutorial instead of going on.
  bool offers_skip = false;
  std::string pointer;
  eTutorial report = eTutorial::None;

  static TutorialPlan For(eTutorial step, const Scene& scene);

  bool operator==(const TutorialPlan&) const = default;
};

}  // namespace tidebook
