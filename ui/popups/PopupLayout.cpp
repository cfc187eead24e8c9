/*
 * Places the shared parts of a popup card from its width and height alone, in the card's own
 * coordinates. Heading, rule and subheading sit at fixed heights from the top, the button is
 * measured up from the bottom edge, and the list takes what lies between. LogList reuses List and
 * adds the code that builds and binds its rows.
 */
#include "ui/popups/PopupLayout.h"

#include "engine/core/GameObject.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/ScrollList.h"
#include "ui/frame/ViewBuilder.h"
#include "ui/items/Item_Log.h"

namespace tidebook {

namespace {
constexpr float kSide = 64.0f;
constexpr float kButtonWidth = 360.0f;
}  // namespace

Label& PopupLayout::Heading(GameObject& card, e_Language lid, float card_width) {
  TextStyle style = ViewBuilder::LineStyle(type_size::Heading, FontFace::SerifBold, TextAlign::Center);
  Label& heading = ViewBuilder::LidText(card, "Heading", lid, style, kSide, 36, card_width - 2 * kSide, 60);
  ViewBuilder::Rule(card, kSide, 104, card_width - 2 * kSide);
  return heading;
}

Label& PopupLayout::Subheading(GameObject& card, e_Language lid, float card_width) {
  TextStyle style = ViewBuilder::Style(type_size::Small, FontFace::Serif, TextAlign::Center, palette::FadedInk);
  style.shrink_to_fit = true;
  return ViewBuilder::LidText(card, "Subheading", lid, style, kSide, 124, card_width - 2 * kSide, 56);
}

ScrollList& PopupLayout::List(GameObject& card, float card_width, float card_height, float cell_height) {
  // The frame ends 32 above the button: a card 900 high puts the button's top at 852 less the
  // touch target, so the list is 624 less the touch target high.
  GameObject& frame = ViewBuilder::Node(card, "List", kSide, kListTop, card_width - 2 * kSide,
                                        BottomButtonY(card_height) - kListTop - 32);
  frame.AddComponent<Panel>(Panel::Look::Inset);
  return frame.AddComponent<ScrollList>(ScrollList::Axis::Vertical, cell_height, 8);
}

ScrollList& PopupLayout::LogList(GameObject& card, float card_width, float card_height, Component& owner) {
  ScrollList& list = List(card, card_width, card_height, Item_Log::kRowHeight);
  // Leaves 24 of the frame's width free: a card 1200 wide has a frame of 1072 and cells of 1048.
  const float cell_width = card_width - 2 * kSide - 24;
  // The builder keeps a reference to owner, which must therefore outlive the list; the width is a
  // local and is copied.
  list.SetCellBuilder([&owner, cell_width](GameObject& cell) {
    Item_Log::Build(cell, cell_width).ScrollCellParent(&owner);
  });
  list.SetCellBinder([](GameObject& cell, int index) { cell.GetComponent<Item_Log>()->ScrollCellIndex(index); });
  return list;
}

float PopupLayout::BottomButtonY(float card_height) { return card_height - 48 - layout::TouchTarget; }

Button& PopupLayout::BottomButton(GameObject& card, e_Language lid, float card_width, float card_height,
                                  Button::Look look) {
  return ViewBuilder::LidButton(card, "OK", lid, look, (card_width - kButtonWidth) / 2, BottomButtonY(card_height),
                                kButtonWidth);
}

}  // namespace tidebook
