/*
 * Lays out the common part of a row for picking a sailor and fills in who the sailor is. Build
 * returns the set of pointers by value and does not add it as a component, so the caller keeps it.
 * The caller also sets the click handler, places its own content in obj_detail and writes
 * text_time, which ShowSailor leaves alone.
 */
#include "ui/items/SailorPickRow.h"

#include "engine/core/GameObject.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "records/d_Sailor.h"
#include "tables/l_Class.h"
#include "tables/l_Language.h"
#include "ui/frame/ViewBuilder.h"
#include "ui/items/Item_Card.h"

namespace tidebook {

SailorPickRow SailorPickRow::Build(GameObject& row) {
  row.transform().size = {kWidth, kHeight};
  SailorPickRow parts;
  parts.button = &row.AddComponent<Button>(Button::Look::Parchment);
  // The card stands a little inside the row, at its own proportions.
  const float card_h = kHeight - 24;
  // The width follows from the height at the card's own ratio: a card of 300 by 400 fitted to a
  // height of 150 would be 300 * 150 / 400 = 112.5 wide.
  const float card_w = Item_Card::kWidth * card_h / Item_Card::kHeight;
  GameObject& card = ViewBuilder::Node(row, "Card", 24, (kHeight - card_h) / 2, card_w, card_h);
  parts.card = &Item_Card::Build(card, card_h);
  // The card has its own button, which would otherwise take the presses meant for the row.
  parts.card->button->SetRaycastTarget(false);
  TextStyle name = ViewBuilder::LineStyle(type_size::Body, FontFace::SerifBold);
  parts.text_name = &ViewBuilder::Text(row, "Name", "", name, 210, 30, 380, 44);
  TextStyle kind = ViewBuilder::LineStyle(type_size::Small, FontFace::Serif, TextAlign::Left, palette::FadedInk);
  parts.text_class = &ViewBuilder::Text(row, "Class", "", kind, 210, 82, 380, 36);
  // The area starts at 600 and is kWidth - 620 wide, so it ends 20 before the right edge, as the
  // time label below does.
  parts.obj_detail = &ViewBuilder::Node(row, "Detail", 600, 20, kWidth - 620, 100);
  TextStyle time = ViewBuilder::LineStyle(type_size::Small, FontFace::GothicBold, TextAlign::Right, palette::Sea);
  ViewBuilder::Icon(row, "Hourglass", "sands-of-time", palette::Sea, 600, 132, 40);
  parts.text_time = &ViewBuilder::Text(row, "Time", "", time, 650, 134, kWidth - 670, 36);
  return parts;
}

// Const because it changes only the widgets behind the pointers, not the pointers themselves.
void SailorPickRow::ShowSailor(d_Sailor& sailor) const {
  card->Initialize(false, &sailor);
  text_name->SetText(sailor.name);
  const l_Class* type = sailor.GetClassType();
  // A sailor without a class type gets a blank line, which also removes the class of the sailor
  // shown before.
  text_class->SetText(type ? l_Language::GetLanguage(type->ClassNameLID()) : "");
}

}  // namespace tidebook
