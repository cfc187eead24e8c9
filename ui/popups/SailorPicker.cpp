/*
 * Lays out a picker's card: heading with its close action, inset list frame, and a notice for when
 * there is nobody to list. Build fills no rows and hides neither part; the caller gets pointers to
 * the list and the notice and decides what shows.
 */
#include "ui/popups/SailorPicker.h"

#include "engine/core/GameObject.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/ScrollList.h"
#include "ui/frame/ViewBuilder.h"
#include "ui/items/SailorPickRow.h"
#include "ui/port/PortLook.h"

namespace tidebook {

SailorPicker SailorPicker::Build(GameObject& card, e_Language title, e_Language empty_notice,
                                 std::function<void()> close) {
  SailorPicker parts;
  PortLook::CardHeading(card, title, kWidth).onClick = std::move(close);
  GameObject& frame = ViewBuilder::Node(card, "Sailors", 36, 136, kWidth - 72, kHeight - 176);
  frame.AddComponent<Panel>(Panel::Look::Inset);
  parts.scrol = &frame.AddComponent<ScrollList>(ScrollList::Axis::Vertical, SailorPickRow::kHeight, 14);
  parts.scrol->padding = 14;
  // The same rectangle as the list's frame, so the notice takes the list's place.
  GameObject& empty = ViewBuilder::Node(card, "Empty", 36, 136, kWidth - 72, kHeight - 176);
  // Centres the icon: (1100 - 72 - 200) / 2 leaves 414 on both sides.
  ViewBuilder::Icon(empty, "Icon", "person", palette::FadedInk, (kWidth - 72 - 200) / 2, 160, 200);
  TextStyle notice = ViewBuilder::Style(type_size::Body, FontFace::Serif, TextAlign::Center, palette::FadedInk);
  ViewBuilder::LidText(empty, "Notice", empty_notice, notice, 40, 400, kWidth - 152, 100);
  parts.obj_empty_crew = &empty;
  return parts;
}

}  // namespace tidebook
