/*
 * Gives the port's screens one way to reach the game and its current story, and one look for their
 * buttons, prices, timers and headings. HasStory is the question to ask first, because Game and
 * Story throw instead of returning null. The button builders and the label getters work together
 * through child names: what is created as "Label" or "Price" is found again under that name, and
 * ShowCheck fills a price button along that path. Nothing is kept here between calls.
 */
#include "ui/port/PortLook.h"

#include <stdexcept>

#include "engine/core/GameObject.h"
#include "engine/widgets/Label.h"
#include "frame/ConstField.h"
#include "frame/GameManager.h"
#include "platform/TextFormat.h"
#include "rules/DataController.h"
#include "services/LocalText.h"
#include "tables/l_Language.h"
#include "ui/frame/Translation.h"
#include "ui/frame/UIManager.h"
#include "rules/commands/CommandCheck.h"
#include "ui/frame/ViewBuilder.h"

namespace tidebook {

// The enum's number picks the entry in the "Port" family: Quay is 3, so it asks for number 3.
// Changing a value in PortText therefore changes which text appears.
e_Language PortLook::Text(PortText text) {
  return e_Language(e_Language::Numbered("Port", static_cast<std::int32_t>(text)).value());
}

DataController& PortLook::Game() {
  DataController* controller = GameManager::I()->DataController();
  if (!controller) throw std::logic_error("a port screen was built before the game controller exists");
  return *controller;
}

bool PortLook::HasStory() {
  // ExistInstance comes before I(), so the manager is not asked for while there is none.
  if (!GameManager::ExistInstance()) return false;
  DataController* controller = GameManager::I()->DataController();
  return controller && controller->cur_story();
}

d_Story& PortLook::Story() {
  d_Story* story = Game().cur_story();
  if (!story) throw std::logic_error("a port screen was built without a current story");
  return *story;
}

namespace {

Label& ButtonText(GameObject& button, const std::string& name, const TextStyle& base, float x, float w) {
  TextStyle style = base;
  style.vertical_align = TextVerticalAlign::Middle;
  style.wrap = false;
  style.shrink_to_fit = true;
  return ViewBuilder::Text(button, name, "", style, x, 0, w, layout::TouchTarget - 6);
}

}  // namespace

Button& PortLook::PriceButton(GameObject& parent, const std::string& name, e_Language lid, float x, float y, float w) {
  GameObject& node = ViewBuilder::Node(parent, name, x, y, w, layout::TouchTarget);
  Button& button = node.AddComponent<Button>(Button::Look::Parchment);
  const Color ink = button.ContentColor();
  const float price_w = 120.0f;
  // For w = 500 the caption is 296 wide and runs from 16 to 312, the coin starts at 316, and the
  // price runs from 364 to 484, which leaves 16 at the right edge.
  const float caption_w = w - price_w - 40 - 44;
  ButtonText(node, "Label", ViewBuilder::Style(type_size::Body, FontFace::SerifBold, TextAlign::Center, ink), 16,
             caption_w)
      .gameObject()
      .AddComponent<Translation>(lid);
  ViewBuilder::GoldIcon(node, "Coin", 16 + caption_w + 4, 24, 40);
  ButtonText(node, "Price", ViewBuilder::Style(type_size::Body, FontFace::GothicBold, TextAlign::Left, ink),
             w - price_w - 16, price_w);
  return button;
}

Button& PortLook::BoostButton(GameObject& parent, const std::string& name, float x, float y, float w) {
  GameObject& node = ViewBuilder::Node(parent, name, x, y, w, layout::TouchTarget);
  Button& button = node.AddComponent<Button>(Button::Look::Ink);
  ViewBuilder::Icon(node, "Ads", "film-projector", palette::Brass, 20, 20, 48);
  // Left empty here; CaptionLabel gives the caller the label to fill.
  ButtonText(node, "Label",
             ViewBuilder::Style(type_size::Small, FontFace::GothicBold, TextAlign::Center, button.ContentColor()), 76,
             w - 92);
  return button;
}

// Needs a button made by PriceButton, as BoostButton adds no child named "Price".
Label& PortLook::PriceLabel(Button& button) { return *button.gameObject().FindChild("Price")->GetComponent<Label>(); }

Label& PortLook::CaptionLabel(Button& button) { return *button.gameObject().FindChild("Label")->GetComponent<Label>(); }

void PortLook::ShowPrice(Label& label, std::int32_t cost, bool enough) {
  label.SetText(Money(cost));
  label.SetColor(UIManager::I()->GetTextColor(enough));
}

void PortLook::ShowCheck(Button& button, const CommandCheck& check) {
  // One answer sets both the ink and whether the button can be pressed, so the two agree.
  ShowPrice(PriceLabel(button), check.price().cost, check.allowed());
  button.SetInteractable(check.allowed());
}

bool PortLook::ShowRefusal(Label& label, const CommandCheck& check) {
  // The result tells the caller whether a refusal now stands in the label.
  if (check) return false;
  label.SetText(check.ReasonText());
  label.SetColor(UIManager::I()->Warnning_Color());
  return true;
}

std::string PortLook::Money(std::int64_t amount) { return TextFormat::Format(ConstField::FORMAT_3_DOT, amount); }

std::string PortLook::RunningTime(std::chrono::milliseconds remaining) {
  return LocalText::RunningTime(remaining);
}

std::string PortLook::WaitingTime(std::chrono::milliseconds length) { return LocalText::WaitingTime(length); }

// Seconds turn into milliseconds without loss: 90 becomes 90000.
std::string PortLook::Seconds(std::int32_t seconds) { return WaitingTime(std::chrono::seconds(seconds)); }

std::string PortLook::Level(std::int32_t level) {
  return TextFormat::Format(l_Language::GetLanguage(Text(PortText::Level)), level);
}

Button& PortLook::CardHeading(GameObject& card, e_Language lid, float card_width) {
  TextStyle heading = ViewBuilder::LineStyle(type_size::Heading, FontFace::SerifBold);
  ViewBuilder::LidText(card, "Title", lid, heading, 56, 40, card_width - 56 - 140, 60);
  const float close_x = ViewBuilder::CloseButtonX(card_width);
  // The rule stops short of the close button rather than running under it.
  ViewBuilder::Rule(card, 56, 108, close_x - 16 - 56);
  return ViewBuilder::CloseButton(card, card_width);
}

}  // namespace tidebook
