/*
 * Builds the shipyard's card, shows it working from the state of the story's ships, and on a press
 * opens the popup and moves the tutorial on.
 */
#include "ui/port/Main_Shipyard.h"

#include "engine/core/GameObject.h"
#include "frame/InGameManager.h"
#include "records/d_Story.h"
#include "ui/frame/UIManager.h"
#include "ui/popups/Popup_Shipyard.h"
#include "ui/port/PortLook.h"

namespace tidebook {

Main_Shipyard& Main_Shipyard::Build(GameObject& node, float w, float h) {
  Main_Shipyard& building = node.AddComponent<Main_Shipyard>();
  building.BuildCard(e_Language::Shipyard, "port/shipyard", w, h);
  return building;
}

void Main_Shipyard::Check() {
  bool working = false;
  for (d_Ship& ship : PortLook::Story().list_ship) working = ship.Is_Repaired() || working;
  ShowWorking(working);
}

void Main_Shipyard::OnClick() {
  if (auto* popup = UIManager::I()->Show_Popup<Popup_Shipyard>(eUI_Popup::Popup_Shipyard)) popup->Initialize();
  // Runs even when no popup came back, since only Initialize depends on it.
  InGameManager::I()->NextTutorial(eTutorial::Tuto3_2);
}

}  // namespace tidebook
