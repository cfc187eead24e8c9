/*
 * Numbers the popups and gives the template name for each number. The list and the switch in
 * PopupName have to be changed together: a popup added to the list alone gets an empty name.
 */
#pragma once

#include <string>

namespace tidebook {

// The popups; a value's name is the name of its view template under "Prefabs/UI/Popup/".
enum class eUI_Popup {
  Popup_ChangeName = 0,
  Popup_SelectStory = 1,
  Popup_Tavern = 2,
  Popup_TavernCrew = 3,
  Popup_Clinic = 4,
  Popup_ClinicPatient = 5,
  Popup_SailorInfo = 6,
  // UIManager::PopupLayer puts this popup, Popup_Dice and Popup_Tutorial on layers of their own,
  // while the others share one. A new popup lands on that shared layer unless it is named there.
  Popup_Message = 7,
  Popup_Level = 8,
  Popup_Shipyard = 9,
  Popup_ShipInfo = 10,
  Popup_Pet = 11,
  Popup_Sail = 12,
  Popup_Cargo = 13,
  Popup_Event = 14,
  Popup_Dice = 15,
  Popup_FinishDay = 16,
  Popup_FinishSail = 17,
  Popup_FreePort = 18,
  Popup_Gift = 19,
  Popup_ResultDay = 20,
  Popup_Setting = 21,
  Popup_PetEvent = 22,
  Popup_Achievement = 23,
  Popup_Guide = 24,
  Popup_Tutorial = 25,
};

inline std::string PopupName(eUI_Popup popup) {
  // There is no default case, so compilers that check switches over enums can warn about a value
  // without a name.
  switch (popup) {
    case eUI_Popup::Popup_ChangeName: return "Popup_ChangeName";
    case eUI_Popup::Popup_SelectStory: return "Popup_SelectStory";
    case eUI_Popup::Popup_Tavern: return "Popup_Tavern";
    case eUI_Popup::Popup_TavernCrew: return "Popup_TavernCrew";
    case eUI_Popup::Popup_Clinic: return "Popup_Clinic";
    case eUI_Popup::Popup_ClinicPatient: return "Popup_ClinicPatient";
    case eUI_Popup::Popup_SailorInfo: return "Popup_SailorInfo";
    case eUI_Popup::Popup_Message: return "Popup_Message";
    case eUI_Popup::Popup_Level: return "Popup_Level";
    case eUI_Popup::Popup_Shipyard: return "Popup_Shipyard";
    case eUI_Popup::Popup_ShipInfo: return "Popup_ShipInfo";
    case eUI_Popup::Popup_Pet: return "Popup_Pet";
    case eUI_Popup::Popup_Sail: return "Popup_Sail";
    case eUI_Popup::Popup_Cargo: return "Popup_Cargo";
    case eUI_Popup::Popup_Event: return "Popup_Event";
    case eUI_Popup::Popup_Dice: return "Popup_Dice";
    case eUI_Popup::Popup_FinishDay: return "Popup_FinishDay";
    case eUI_Popup::Popup_FinishSail: return "Popup_FinishSail";
    case eUI_Popup::Popup_FreePort: return "Popup_FreePort";
    case eUI_Popup::Popup_Gift: return "Popup_Gift";
    case eUI_Popup::Popup_ResultDay: return "Popup_ResultDay";
    case eUI_Popup::Popup_Setting: return "Popup_Setting";
    case eUI_Popup::Popup_PetEvent: return "Popup_PetEvent";
    case eUI_Popup::Popup_Achievement: return "Popup_Achievement";
    case eUI_Popup::Popup_Guide: return "Popup_Guide";
    case eUI_Popup::Popup_Tutorial: return "Popup_Tutorial";
  }
  // Reached only by a number outside the list, such as 26 cast to the type, since each listed
  // value returns above.
  return "";
}

}  // namespace tidebook
