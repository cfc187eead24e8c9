/*
 * Fills a card with one ship's picture, name, type, level, stats and hull. Initialize() binds the
 * ship and its type row and must run before Refresh() or a rename, since both read the ship
 * pointer. Refresh() writes the labels from the record and picks how the hull is shown; during a
 * repair it starts loop_repair(), which redraws the bar each frame and calls Refresh() again at
 * the end. timer_ holds that routine's id, with 0 meaning none.
 */
#include "ui/popups/Popup_ShipInfo.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/RoutineWaits.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/ProgressBar.h"
#include "frame/ConstField.h"
#include "frame/InGameManager.h"
#include "platform/TextFormat.h"
#include "records/d_Story.h"
#include "services/utility/EnumNames.h"
#include "tables/l_EffectType.h"
#include "tables/l_Language.h"
#include "tables/l_ShipType.h"
#include "ui/frame/ResourceHelper.h"
#include "ui/frame/UIManager.h"
#include "ui/frame/ViewBuilder.h"
#include "ui/popups/Popup_ChangeName.h"
#include "ui/port/PortLook.h"

namespace tidebook {

namespace {
constexpr float kWidth = 1100.0f;
constexpr float kHeight = 780.0f;
// The order here is the row order: BuildView() adds one name and one value label per entry, and
// Refresh() finds them again by the same index.
constexpr e_EffectType kStats[] = {e_EffectType::Speed, e_EffectType::Gun, e_EffectType::Crew, e_EffectType::Cargo,
                                   e_EffectType::Food};
constexpr float kRightX = 420.0f;
constexpr float kRightW = kWidth - kRightX - 56;
constexpr float kRenameSize = 96.0f;
}  // namespace

void Popup_ShipInfo::BuildView(GameObject& view) {
  Popup_ShipInfo& popup = view.AddComponent<Popup_ShipInfo>();
  GameObject& card = popup.BuildCard(kWidth, kHeight);
  PortLook::CardHeading(card, e_Language::Title_ShipInfo, kWidth).onClick = [&popup] { popup.OnClose(); };
  GameObject& frame = ViewBuilder::Node(card, "Picture", 56, 150, 320, 320);
  frame.AddComponent<Panel>(Panel::Look::Inset);
  popup.image_icon = &ViewBuilder::Icon(frame, "Icon", "sailboat", palette::Ink, 30, 30, 260);
  popup.obj_lock = &ViewBuilder::Icon(frame, "Lock", "padlock", palette::FadedInk, 220, 220, 84).gameObject();
  TextStyle level = ViewBuilder::Style(type_size::Heading, FontFace::GothicBold, TextAlign::Center, palette::Sea);
  level.wrap = false;
  popup.text_level = &ViewBuilder::Text(card, "Level", "", level, 56, 490, 320, 56);

  TextStyle name = ViewBuilder::LineStyle(type_size::Heading, FontFace::SerifBold);
  // The name gets 624 - 96 - 16 = 512 units and ends at 932, leaving a gap of 16 before the rename
  // button at 948.
  popup.text_name = &ViewBuilder::Text(card, "Name", "", name, kRightX, 146, kRightW - kRenameSize - 16, 56);
  Button& rename =
      ViewBuilder::IconButton(card, "Rename", "quill-ink", Button::Look::Parchment, kWidth - 56 - kRenameSize, 150, kRenameSize);
  rename.onClick = [&popup] { popup.OnClick_Rename(); };
  popup.obj_rename = &rename.gameObject();
  TextStyle type = ViewBuilder::LineStyle(type_size::Body, FontFace::Serif, TextAlign::Left, palette::FadedInk);
  popup.text_type = &ViewBuilder::Text(card, "Type", "", type, kRightX, 206, kRightW - kRenameSize - 16, 42);
  ViewBuilder::Rule(card, kRightX, 262, kRightW);
  float y = 282;
  TextStyle stat_name = ViewBuilder::LineStyle(type_size::Body, FontFace::Serif);
  TextStyle stat_value = ViewBuilder::Style(type_size::Body, FontFace::GothicBold, TextAlign::Right);
  stat_value.wrap = false;
  // Rows start at 282 and step by 52, so the fifth begins at 490 and ends at 532, above the hull
  // line at 600.
  for (e_EffectType stat : kStats) {
    const std::string key = EnumName(stat);
    popup.list_stat_name.push_back(&ViewBuilder::Text(card, "StatName" + key, "", stat_name, kRightX, y, kRightW - 160, 42));
    popup.list_stat_value.push_back(&ViewBuilder::Text(card, "Stat" + key, "", stat_value, kRightX + kRightW - 160, y, 160, 42));
    y += 52;
  }
  TextStyle hull = ViewBuilder::Style(type_size::Body, FontFace::SerifBold);
  hull.wrap = false;
  ViewBuilder::LidText(card, "HullName", PortLook::Text(PortText::Hull), hull, 56, 600, 300, 44);
  ViewBuilder::Node(card, "HullBack", 56, 652, kWidth - 112, 34).AddComponent<Panel>(Panel::Look::Inset);
  popup.slider_progress =
      &ViewBuilder::Node(card, "HullBar", 59, 655, kWidth - 118, 28).AddComponent<ProgressBar>(1.0f, palette::Moss);
  TextStyle progress = ViewBuilder::Style(type_size::Body, FontFace::GothicBold, TextAlign::Right);
  progress.wrap = false;
  popup.text_progress = &ViewBuilder::Text(card, "HullText", "", progress, kWidth - 56 - 400, 600, 400, 44);
}

void Popup_ShipInfo::Initialize(int _index, std::function<void()> rename_listener) {
  index = _index;
  change_name_handler = std::move(rename_listener);
  // at() throws for an index outside the list. The pointer refers to the story's own record, so it
  // holds only as long as that element stays where it is.
  ship = &PortLook::Story().list_ship.at(index);
  max_durability_ = ship->max_durability;
  const auto& types = l_ShipType::Dic();
  // Stays null when the table is missing or has no row for the type; Refresh() then shows an empty
  // type line.
  t_type = types && types->contains(ship->Type()) ? &types->at(ship->Type()) : nullptr;
  Refresh();
}

void Popup_ShipInfo::Refresh() {
  // A running repair loop is stopped first, so calling Refresh() during a repair leaves one loop,
  // not two.
  if (timer_) StopRoutine(timer_);
  timer_ = 0;
  text_name->SetText(ship->name);
  text_type->SetText(t_type ? l_Language::GetLanguage(t_type->ShipNameLID()) : "");
  text_level->SetText(PortLook::Level(ship->lv));
  image_icon->SetPicture(ResourceHelper::Load_ShipIconTexture(EnumName(ship->Type()), ship->is_lock));
  obj_lock->SetActive(ship->is_lock);
  // The name is the crew's to change in port only.
  obj_rename->SetActive(!PortLook::Story().Is_Sailing());
  const auto& effects = l_EffectType::Dic();
  for (std::size_t i = 0; i < std::size(kStats); ++i) {
    const e_EffectType stat = kStats[i];
    // Without a table row the enum's name stands in for the translated one, and a stat missing
    // from the ship's record shows 0.
    const bool named = effects && effects->contains(stat);
    list_stat_name[i]->SetText(named ? l_Language::GetLanguage(effects->at(stat).EffectNameLID()) : EnumName(stat));
    const auto found = ship->dic_stat.find(stat);
    list_stat_value[i]->SetText(std::to_string(found == ship->dic_stat.end() ? 0 : found->second));
  }
  if (ship->Is_Repaired()) {
    timer_ = StartRoutine(loop_repair());
  } else if (PortLook::Story().Is_Sailing()) {
    slider_progress->SetValue(ship->GetDurabilityProgress());
    text_progress->SetText(TextFormat::Format(ConstField::FORMAT_COUNT_2, ship->durability, max_durability_));
  } else {
    // In port with no repair running, the hull is shown full, as maximum over maximum, without
    // reading durability.
    slider_progress->SetValue(1.0f);
    text_progress->SetText(TextFormat::Format(ConstField::FORMAT_COUNT_2, max_durability_, max_durability_));
  }
}

void Popup_ShipInfo::OnClick_Rename() {
  auto* popup = UIManager::I()->Show_Popup<Popup_ChangeName>(eUI_Popup::Popup_ChangeName);
  if (!popup) return;
  // The index is copied into the callback, so the new name goes to the ship the player asked about
  // even if this popup is bound to another one meanwhile. The callback also holds this popup,
  // which must still exist when the name is confirmed.
  const std::size_t at = static_cast<std::size_t>(index);
  popup->Initialize(l_Language::GetLanguage(e_Language::ChangeShipName), ship->name, [this, at](const std::string& name) {
    InGameManager::I()->ChangeShipName(at, name);
    Refresh();
    if (change_name_handler) change_name_handler();
  });
}

Routine Popup_ShipInfo::loop_repair() {
  while (ship->Is_Repaired()) {
    const float hull = ship->GetRepairProgress().hull;
    slider_progress->SetValue(hull);
    // Rounds down, so a half-finished unit is not counted yet: 0.5 of 25 shows 12.
    const auto repaired = static_cast<std::int32_t>(std::floor(hull * static_cast<float>(max_durability_)));
    text_progress->SetText(TextFormat::Format(ConstField::FORMAT_COUNT_2, repaired, max_durability_));
    co_await NextFrame();
  }
  // Cleared before Refresh(), which would otherwise stop the very routine that is calling it.
  timer_ = 0;
  Refresh();
}

}  // namespace tidebook
