#pragma once

#include <string>

namespace tidebook {

// The book's pages; a value's name is the name of its view template under "Prefabs/UI/Papers/"
// (the root view, 0, lives under "Prefabs/UI/View/").
enum class eUI_Paper {
  RootUI = 0,
  Page_Loading = 1,
  Page_Main = 2,
  Page_Setting = 3,
  Page_CapSelect = 4,
  Page_Story = 5,
  Page_Port = 6,
  Page_Chapter = 7,
  Page_NextDay = 8,
  Page_Sail = 9,
  // The credits, reached from the title's settings page.
  Page_Credits = 10,
  // Where the player is, while the port and sail pages are not in the game yet.
};

inline std::string PaperName(eUI_Paper paper) {
  switch (paper) {
    case eUI_Paper::RootUI: return "RootUI";
    case eUI_Paper::Page_Loading: return "Page_Loading";
    case eUI_Paper::Page_Main: return "Page_Main";
    case eUI_Paper::Page_Setting: return "Page_Setting";
    case eUI_Paper::Page_CapSelect: return "Page_CapSelect";
    case eUI_Paper::Page_Story: return "Page_Story";
    case eUI_Paper::Page_Port: return "Page_Port";
    case eUI_Paper::Page_Chapter: return "Page_Chapter";
    case eUI_Paper::Page_NextDay: return "Page_NextDay";
    case eUI_Paper::Page_Sail: return "Page_Sail";
    case eUI_Paper::Page_Credits: return "Page_Credits";
  }
  return "";
}

}  // namespace tidebook
