#include "ui/items/SlotRow.h"

#include "engine/GameObject.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/ProgressBar.h"
#include "ui/frame/Translation.h"
#include "ui/frame/ViewBuilder.h"
#include "ui/items/Item_Card.h"
#include "ui/port/PortLook.h"

namespace tidebook {

namespace {
constexpr float kCardX = 24.0f;
constexpr float kTextX = 224.0f;
constexpr float kTextW = 470.0f;
constexpr float kButtonX = 740.0f;
constexpr float kButtonW = 336.0f;
}  // namespace

SlotRow SlotRow::Build(GameObject& row) {
  row.transform().size = {kWidth, kHeight};
  row.AddComponent<Panel>(Panel::Look::Card);
  SlotRow parts;
  const float card = Item_Card::kSize;
  const float card_y = (kHeight - card) / 2;
  GameObject& area = ViewBuilder::Node(row, "CardArea", kCardX, card_y, card, card);
  parts.card_area = &area.AddComponent<Button>(Button::Look::Bare);
  area.AddComponent<Panel>(Panel::Look::Inset);
  GameObject& choose = ViewBuilder::Node(area, "Choose", 0, 0, card, card);
  parts.image_kind = &ViewBuilder::Icon(choose, "Kind", "person", palette::FadedInk, 40, 18, card - 80);
  TextStyle hint = ViewBuilder::Style(type_size::Small, FontFace::Serif, TextAlign::Center, palette::FadedInk);
  hint.wrap = false;
  hint.shrink_to_fit = true;
  hint.min_size = 18;
  ViewBuilder::LidText(choose, "Hint", PortLook::Text(PortText::ChooseSailor), hint, 6, card - 46, card - 12, 36);
  parts.obj_choose = &choose;
  GameObject& card_node = ViewBuilder::Node(area, "Card", 0, 0, card, card);
  parts.card = &Item_Card::Build(card_node, card);

  TextStyle title = ViewBuilder::Style(type_size::Body, FontFace::SerifBold);
  title.wrap = false;
  title.shrink_to_fit = true;
  parts.text_title = &ViewBuilder::Text(row, "Title", "", title, kTextX, 30, kTextW, 44);
  ViewBuilder::Node(row, "BarBack", kTextX, 92, kTextW, 28).AddComponent<Panel>(Panel::Look::Inset);
  parts.bar = &ViewBuilder::Node(row, "Bar", kTextX + 3, 95, kTextW - 6, 22).AddComponent<ProgressBar>(0.0f, palette::Sea);
  TextStyle time = ViewBuilder::Style(type_size::Small, FontFace::GothicBold, TextAlign::Left, palette::FadedInk);
  time.wrap = false;
  time.shrink_to_fit = true;
  time.min_size = 18;
  parts.text_time = &ViewBuilder::Text(row, "Time", "", time, kTextX, 132, kTextW, 36);

  GameObject& lock = ViewBuilder::Node(row, "Lock", 8, 8, kButtonX - 24, kHeight - 16);
  Image& veil = lock.AddComponent<Image>();
  veil.color = palette::Panel;
  ViewBuilder::Icon(lock, "Padlock", "padlock", palette::FadedInk, 60, 38, 108);
  TextStyle locked = ViewBuilder::Style(type_size::Heading, FontFace::Serif, TextAlign::Left, palette::FadedInk);
  locked.vertical_align = TextVerticalAlign::Middle;
  ViewBuilder::LidText(lock, "Text", PortLook::Text(PortText::Locked), locked, kTextX, 0, kTextW, kHeight - 16);
  parts.obj_lock = &lock;

  const float button_y = (kHeight - layout::TouchTarget) / 2;
  parts.button_start = &PortLook::PriceButton(row, "Start", e_Language::Unlock, kButtonX, button_y, kButtonW);
  parts.text_start = &PortLook::CaptionLabel(*parts.button_start);
  parts.text_price = &PortLook::PriceLabel(*parts.button_start);
  parts.button_boost = &PortLook::BoostButton(row, "Boost", kButtonX, button_y, kButtonW);
  parts.text_boost = &PortLook::CaptionLabel(*parts.button_boost);
  parts.button_confirm =
      &ViewBuilder::LidButton(row, "Confirm", e_Language::Confirm, Button::Look::Ink, kButtonX, button_y, kButtonW,
                              "check-mark");
  return parts;
}

void SlotRow::ShowRunning(float progress, std::chrono::milliseconds remaining) const {
  bar->SetValue(progress);
  text_time->SetText(PortLook::RunningTime(remaining));
}

void SlotRow::ShowFinished() const {
  bar->SetValue(1.0f);
  text_time->SetText("");
}

void SlotRow::ShowWaiting(const std::string& text) const {
  bar->SetValue(0.0f);
  text_time->SetText(text);
}

}  // namespace tidebook

namespace tidebook {

void SlotRow::SetStartCaption(e_Language lid) const {
  if (auto* translation = text_start->gameObject().GetComponent<Translation>()) translation->SetCode(lid);
}

}  // namespace tidebook
