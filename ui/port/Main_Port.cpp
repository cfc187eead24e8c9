#include "ui/port/Main_Port.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/widgets/Label.h"
#include "frame/InGameManager.h"
#include "records/d_Story.h"
#include "rules/DataController.h"
#include "tables/l_ShipType.h"
#include "ui/frame/ResourceHelper.h"
#include "ui/frame/UIManager.h"
#include "ui/frame/ViewBuilder.h"
#include "ui/popups/Popup_Sail.h"
#include "ui/port/PortLook.h"

namespace tidebook {

Main_Port& Main_Port::Build(GameObject& node, float w, float h) {
  Main_Port& quay = node.AddComponent<Main_Port>();
  quay.BuildCard(PortLook::Text(PortText::Quay), "wooden-pier", w, h);
  // The quay shows its ship, not the generic building look.
  node.FindChild("Icon")->SetActive(false);
  node.FindChild("Name")->transform().position = {24, 40};
  quay.obj_On = quay.obj_on;
  quay.obj_Off = quay.obj_off;
  quay.tran_Ship = &ViewBuilder::Node(node, "Ship", (w - 520) / 2, 130, 520, 520);
  TextStyle empty = ViewBuilder::Style(type_size::Body, FontFace::Serif, TextAlign::Center, palette::FadedInk);
  empty.vertical_align = TextVerticalAlign::Middle;
  quay.obj_empty =
      &ViewBuilder::LidText(node, "NoShip", PortLook::Text(PortText::NoReadyShip), empty, 40, 300, w - 80, 120).gameObject();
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
  obj_On->SetActive(false);
  obj_Off->SetActive(false);
  obj_Sailor->SetActive(s_data && !story.Is_FullShip());
  if (obj_ship) obj_ship->world().Destroy(*obj_ship);
  obj_ship = nullptr;
  if (!s_data) return;
  const auto& types = l_ShipType::Dic();
  if (!types || !types->contains(s_data->Type())) return;
  obj_ship = ResourceHelper::Load_ShipObejct(types->at(s_data->Type()).ShipAssetname(), tran_Ship);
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
