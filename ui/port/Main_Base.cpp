/*
 * Common card of the port's buildings: it draws the button, house, name and state lines, and runs
 * a repeating check while enabled. Derived buildings call BuildCard first, because Notice needs
 * the width and ShowWorking the two state lines it stores. Enabling starts the loop through
 * Refresh, and disabling stops it.
 */
#include "ui/port/Main_Base.h"

#include "engine/core/GameObject.h"
#include "engine/core/RoutineWaits.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Panel.h"
#include "ui/frame/ResourceHelper.h"
#include "ui/frame/ViewBuilder.h"
#include "ui/port/PortLook.h"

namespace tidebook {

Button& Main_Base::BuildCard(e_Language name, const std::string& drawing, float w, float h) {
  GameObject& node = gameObject();
  width_ = w;
  Button& button = node.AddComponent<Button>(Button::Look::Parchment);
  button.onClick = [this] { OnClick(); };
  // Sized by the shorter side: a 400 by 300 card gives 138, and a house about 179 wide.
  const float icon_size = std::min(w, h) * 0.46f;
  // The house itself, drawn on the quay's side of the page.
  const float house_w = icon_size * 1.3f;
  Image& house = ViewBuilder::Node(node, "Icon", (w - house_w) / 2, 32, house_w, icon_size + 8).AddComponent<Image>(
      ResourceHelper::Load_Art(drawing));
  house.preserve_aspect = true;
  // Keeps the picture from taking touches meant for the card's button.
  house.SetRaycastTarget(false);
  TextStyle title = ViewBuilder::LineStyle(type_size::Heading, FontFace::SerifBold, TextAlign::Center);
  ViewBuilder::LidText(node, "Name", name, title, 24, 56 + icon_size, w - 48, 56);
  auto state = [&](const char* node_name, PortText text, const char* state_icon, Color ink) {
    GameObject& line = ViewBuilder::Node(node, node_name, 24, h - 72, w - 48, 48);
    TextStyle style = ViewBuilder::LineStyle(type_size::Small, FontFace::Serif, TextAlign::Center, ink);
    style.vertical_align = TextVerticalAlign::Middle;
    ViewBuilder::Icon(line, "Icon", state_icon, ink, 0, 4, 40);
    // The text leaves 44 free on both sides, not just the icon's, so it stays centred in the line.
    ViewBuilder::LidText(line, "Text", PortLook::Text(text), style, 44, 0, w - 48 - 88, 48);
    return &line;
  };
  obj_on = state("On", PortText::Working, "sands-of-time", palette::Sea);
  obj_off = state("Off", PortText::Idle, "sun", palette::FadedInk);
  ShowWorking(false);
  return button;
}

GameObject& Main_Base::Notice(const std::string& name, const std::string& icon, int n) {
  const float size = 88;
  // On a card 600 wide, notice 0 starts at 496 and notice 1 at 400.
  GameObject& badge = ViewBuilder::Node(gameObject(), name, width_ - 16 - size - n * (size + 8), 16, size, size);
  badge.AddComponent<Panel>(Panel::Look::Badge);
  ViewBuilder::Icon(badge, "Icon", icon, palette::Parchment, 20, 20, size - 40);
  badge.SetActive(false);
  return badge;
}

void Main_Base::ShowWorking(bool working) {
  obj_on->SetActive(working);
  obj_off->SetActive(!working);
}

void Main_Base::Refresh() {
  // The old loop is stopped first, so repeated refreshes never leave two running; the new one
  // checks after a frame.
  if (check_) StopRoutine(check_);
  check_ = StartRoutine(loop_check());
}

void Main_Base::OnEnable() { Refresh(); }

void Main_Base::OnDisable() {
  if (check_) StopRoutine(check_);
  // Zero means no loop is running, so a later Refresh does not stop an old id.
  check_ = 0;
}

Routine Main_Base::loop_check() {
  // A building is shown while it is still being laid out; its first look waits a frame.
  co_await NextFrame();
  while (true) {
    // Asked on every round, so the loop outlasts a time without a story and resumes checking when
    // there is one.
    if (PortLook::HasStory()) Check();
    co_await WaitSeconds{kCheckSeconds};
  }
}

}  // namespace tidebook
