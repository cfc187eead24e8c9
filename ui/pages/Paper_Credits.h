#pragma once

#include "tables/e_Language.h"
#include "ui/frame/Paper_Base.h"

namespace tidebook {

class GameObject;

// Who made the pictures and the type of the book, and under which licences; reached from the
// title's settings page.
class Paper_Credits : public Paper_Base {
 public:
  // The credits' texts (the guide's numbers past its pages).
  static constexpr e_Language kTitle{40360};
  static constexpr e_Language kIconsHeading{40361};
  static constexpr e_Language kIconsText{40362};
  static constexpr e_Language kFontsHeading{40363};
  static constexpr e_Language kFontsText{40364};

  static void BuildView(GameObject& view);

  void OnClick_Back();
};

}  // namespace tidebook
