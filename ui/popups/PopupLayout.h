#pragma once

#include "engine/widgets/Button.h"
#include "tables/e_Language.h"

namespace tidebook {

class GameObject;
class Component;
class Label;
class ScrollList;

// The pieces the voyage popups share, so their cards read alike: a heading with its rule, a
// line under it, a sunken list and a button centred at the bottom.
class PopupLayout {
 public:
  static constexpr float kListWidth = 1200.0f;
  static constexpr float kListHeight = 900.0f;
  static constexpr float kListTop = 196.0f;

  static Label& Heading(GameObject& card, e_Language lid, float card_width);
  static Label& Subheading(GameObject& card, e_Language lid, float card_width);
  // From below the subheading down to the bottom button.
  static ScrollList& List(GameObject& card, float card_width, float card_height, float cell_height);
  // The same list of log lines; owner is also the LogListOwner its cells read their lines from.
  static ScrollList& LogList(GameObject& card, float card_width, float card_height, Component& owner);
  static Button& BottomButton(GameObject& card, e_Language lid, float card_width, float card_height,
                              Button::Look look = Button::Look::Ink);
  static float BottomButtonY(float card_height);
};

}  // namespace tidebook
