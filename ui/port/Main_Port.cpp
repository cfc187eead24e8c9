#include "ui/port/Main_Port.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/widgets/Label.h"
#include "frame/InGameManager.h"
#include "records/d_Story.h"
#include "rules/DataController.h"
#include "services/utility/EnumNames.h"
#include "tables/l_Language.h"
#include "tables/l_ShipType.h"
#include "ui/frame/ResourceHelper.h"
#include "ui/frame/UIManager.h"
#include "ui/frame/ViewBuilder.h"
#include "ui/popups/Popup_Sail.h"
#include "ui/port/PortLook.h"
#include "ui/port/ShipFigure.h"

namespace tidebook {

namespace {
// The quay's drawing is 916 x 400, its water line at 260; a ship's drawing (4:3, shown square)
// has its water line at 470 of 600.
constexpr float kQuayAspect = 400.0f / 916.0f;
constexpr float kQuayWater = 260.0f / 400.0f;
constexpr float kShipSize = 420.0f;
constexpr float kShipWaterline = (0.125f + 0.75f * 470.0f / 600.0f);
}  // namespace

Main_Port& Main_Port::Build(GameObject& node, float w, float h) {
  Main_Port& quay = node.AddComponent<Main_Port>();
  quay.BuildCard(PortLook::Text(PortText::Quay), "port/quay", w, h);
  // The quay's drawing spans the card under its name; the ship is moored on its water.
  Transform& water = node.FindChild("Icon")->transform();
  water.position = {24, 110};
  water.size = {w - 48, (w - 48) * kQuayAspect};
  node.FindChild("Name")->transform().position = {24, 40};
  quay.obj_On = quay.obj_on;
  quay.obj_Off = quay.obj_off;
  quay.tran_Ship = &ViewBuilder::Node(node, "Ship", (w - kShipSize) / 2, water.position.y + water.size.y * kQuayWater - kShipSize * kShipWaterline,
                                      kShipSize, kShipSize);
  TextStyle empty = ViewBuilder::Style(type_size::Body, FontFace::Serif, TextAlign::Center, palette::FadedInk);
  empty.vertical_align = TextVerticalAlign::Middle;
  quay.obj_empty =
      &ViewBuilder::LidText(node, "NoShip", PortLook::Text(PortText::NoReadyShip), empty, 40,
                            water.position.y + water.size.y + 24, w - 80, 120)
           .gameObject();
  // What to do next, with a ship or without one: the quay never holds a single bare line.
  TextStyle hint = ViewBuilder::Style(type_size::Body, FontFace::Serif, TextAlign::Center, palette::Sea);
  hint.vertical_align = TextVerticalAlign::Middle;
  quay.text_hint = &ViewBuilder::Text(node, "Hint", "", hint, 40, water.position.y + water.size.y + 144, w - 80, 120);
  quay.obj_Sailor = &quay.Notice("CrewRoom", "person", 0);
  if (PortLook::HasStory()) quay.Setup();
  return quay;
}

void Main_Port::Setup() {
  // Shown already while it is being laid out.
  if (!tran_Ship) return;
  d_Story& story = PortLook::Story();
  s_data = story.Cur_Ship();
  tran_Ship->SetActive(s_data != nullptr);
  obj_empty->SetActive(s_data == nullptr);
  text_hint->SetText(l_Language::GetLanguage(PortLook::Text(s_data ? PortText::ReadyShipHint : PortText::NoShipHint)));
  obj_On->SetActive(false);
  obj_Off->SetActive(false);
  obj_Sailor->SetActive(s_data && !story.Is_FullShip());
  if (obj_ship) obj_ship->world().Destroy(*obj_ship);
  obj_ship = nullptr;
  if (!s_data) return;
  const auto& types = l_ShipType::Dic();
  if (!types || !types->contains(s_data->Type())) return;
  obj_ship = ResourceHelper::Load_ShipObejct(types->at(s_data->Type()).ShipAssetname(), tran_Ship);
  if (!obj_ship) return;
  // Drawn at its level, so an upgrade shows on the water.
  ShipFigure::ShowLevel(*obj_ship, EnumName(s_data->Type()), s_data->lv);
  const float fit = kShipSize / obj_ship->transform().size.x;
  obj_ship->transform().scale = {fit, fit};
}

void Main_Port::Refresh() { Setup(); }

void Main_Port::OnEnable() {
  if (!PortLook::HasStory()) return;
  listener_ = PortLook::Game().on_update_ship_handler.Add([this] { Setup(); });
  Setup();
}

void Main_Port::OnDisable() {
  if (listener_ && PortLook::HasStory()) PortLook::Game().on_update_ship_handler.Remove(listener_);
  listener_ = 0;
}

void Main_Port::OnClick() {
  // Preparing the voyage from the quay needs a ready ship.
  if (!s_data) return;
  if (auto* popup = UIManager::I()->Show_Popup<Popup_Sail>(eUI_Popup::Popup_Sail)) popup->Initialize();
  InGameManager::I()->NextTutorial(eTutorial::Tuto5_2);
}

}  // namespace tidebook
