/*
 * Fills the shared ViewRegistry with the functions that build the interface's views, each under a
 * path. Papers and popups go through two small helpers that put a folder prefix before the name,
 * while the root view and the pet figures are registered directly. Ship figures and deck views add
 * themselves through their own RegisterAll, called from here. What is handed over is a function
 * and not a finished view, so the paths must be registered before a view is asked for by path.
 */
#include "ui/frame/InterfaceViews.h"

#include <string>

#include "engine/core/ViewRegistry.h"
#include "ui/deck/DeckViews.h"
#include "ui/frame/RootUI.h"
#include "ui/frame/eUI_Paper.h"
#include "ui/frame/eUI_Popup.h"
#include "ui/pages/Paper_CapSelect.h"
#include "ui/pages/Paper_Chapter.h"
#include "ui/pages/Paper_Credits.h"
#include "ui/pages/Paper_Main.h"
#include "ui/pages/Paper_NextDay.h"
#include "ui/pages/Paper_Port.h"
#include "ui/pages/Paper_Sail.h"
#include "ui/pages/Paper_Setting.h"
#include "ui/pages/Paper_Story.h"
#include "ui/pet/PetController.h"
#include "ui/popups/Popup_Achievement.h"
#include "ui/popups/Popup_Cargo.h"
#include "ui/popups/Popup_ChangeName.h"
#include "ui/popups/Popup_Clinic.h"
#include "ui/popups/Popup_ClinicPatient.h"
#include "ui/popups/Popup_Dice.h"
#include "ui/popups/Popup_Event.h"
#include "ui/popups/Popup_FinishDay.h"
#include "ui/popups/Popup_FinishSail.h"
#include "ui/popups/Popup_FreePort.h"
#include "ui/popups/Popup_Gift.h"
#include "ui/popups/Popup_Guide.h"
#include "ui/popups/Popup_Level.h"
#include "ui/popups/Popup_Message.h"
#include "ui/popups/Popup_Pet.h"
#include "ui/popups/Popup_PetEvent.h"
#include "ui/popups/Popup_ResultDay.h"
#include "ui/popups/Popup_Sail.h"
#include "ui/popups/Popup_SailorInfo.h"
#include "ui/popups/Popup_SelectStory.h"
#include "ui/popups/Popup_Setting.h"
#include "ui/popups/Popup_ShipInfo.h"
#include "ui/popups/Popup_Shipyard.h"
#include "ui/popups/Popup_Tavern.h"
#include "ui/popups/Popup_TavernCrew.h"
#include "ui/popups/Popup_Tutorial.h"
#include "ui/port/ShipFigure.h"

namespace tidebook {

namespace {

// The path is the prefix plus what PaperName returns, so a change to either changes the key under
// which the paper is found.
void Paper(eUI_Paper paper, ViewRegistry::Builder builder) {
  ViewRegistry::Instance().Register("Prefabs/UI/Papers/" + PaperName(paper), std::move(builder));
}

// Works as Paper does, but under the popup folder, which keeps the two sets of keys apart.
void Popup(eUI_Popup popup, ViewRegistry::Builder builder) {
  ViewRegistry::Instance().Register("Prefabs/UI/Popup/" + PopupName(popup), std::move(builder));
}

}  // namespace

// A new paper or popup needs its include above and a line in this list.
void InterfaceViews::RegisterAll() {
  // A local static is initialised once, so the list runs on the first call and later calls do
  // nothing; a second thread arriving meanwhile waits for it. Nothing called in here may call
  // RegisterAll again, because re-entering the initialisation is undefined.
  static const bool registered = [] {
    // The root view brings its own full path and so needs neither helper.
    ViewRegistry::Instance().Register(RootUI::kViewPath, RootUI::BuildView);
    Paper(eUI_Paper::Page_Main, Paper_Main::BuildView);
    Paper(eUI_Paper::Page_Setting, Paper_Setting::BuildView);
    Paper(eUI_Paper::Page_CapSelect, Paper_CapSelect::BuildView);
    Paper(eUI_Paper::Page_Story, Paper_Story::BuildView);
    Paper(eUI_Paper::Page_Credits, Paper_Credits::BuildView);
    Paper(eUI_Paper::Page_Chapter, Paper_Chapter::BuildView);
    Paper(eUI_Paper::Page_NextDay, Paper_NextDay::BuildView);
    Paper(eUI_Paper::Page_Sail, Paper_Sail::BuildView);
    Popup(eUI_Popup::Popup_ChangeName, Popup_ChangeName::BuildView);
    Popup(eUI_Popup::Popup_SelectStory, Popup_SelectStory::BuildView);
    Popup(eUI_Popup::Popup_SailorInfo, Popup_SailorInfo::BuildView);
    Popup(eUI_Popup::Popup_Gift, Popup_Gift::BuildView);
    Popup(eUI_Popup::Popup_Level, Popup_Level::BuildView);
    Popup(eUI_Popup::Popup_Achievement, Popup_Achievement::BuildView);
    Popup(eUI_Popup::Popup_Guide, Popup_Guide::BuildView);
    Popup(eUI_Popup::Popup_Pet, Popup_Pet::BuildView);
    Popup(eUI_Popup::Popup_PetEvent, Popup_PetEvent::BuildView);
    Popup(eUI_Popup::Popup_Tutorial, Popup_Tutorial::BuildView);
    // One builder for each name in kFigures, so a figure added to that list is registered without
    // a change here.
    for (const char* figure : PetController::kFigures) {
      // A builder receives only the view, while BuildFigure also wants the name. The lambda
      // therefore carries its own string copy, which stays valid after the loop has moved on.
      ViewRegistry::Instance().Register(std::string("Prefabs/UI/Pet/") + figure,
                                        [name = std::string(figure)](GameObject& view) {
                                          PetController::BuildFigure(view, name);
                                        });
    }
    Popup(eUI_Popup::Popup_Message, Popup_Message::BuildView);
    Popup(eUI_Popup::Popup_Setting, Popup_Setting::BuildView);
    Paper(eUI_Paper::Page_Port, Paper_Port::BuildView);
    Popup(eUI_Popup::Popup_Tavern, Popup_Tavern::BuildView);
    Popup(eUI_Popup::Popup_TavernCrew, Popup_TavernCrew::BuildView);
    Popup(eUI_Popup::Popup_Clinic, Popup_Clinic::BuildView);
    Popup(eUI_Popup::Popup_ClinicPatient, Popup_ClinicPatient::BuildView);
    Popup(eUI_Popup::Popup_Shipyard, Popup_Shipyard::BuildView);
    Popup(eUI_Popup::Popup_ShipInfo, Popup_ShipInfo::BuildView);
    // Runs inside the same initialisation, so this call too is made once, however often the outer
    // function is called.
    ShipFigure::RegisterAll();
    Popup(eUI_Popup::Popup_Sail, Popup_Sail::BuildView);
    Popup(eUI_Popup::Popup_Cargo, Popup_Cargo::BuildView);
    Popup(eUI_Popup::Popup_Event, Popup_Event::BuildView);
    Popup(eUI_Popup::Popup_Dice, Popup_Dice::BuildView);
    Popup(eUI_Popup::Popup_FinishDay, Popup_FinishDay::BuildView);
    Popup(eUI_Popup::Popup_FinishSail, Popup_FinishSail::BuildView);
    Popup(eUI_Popup::Popup_FreePort, Popup_FreePort::BuildView);
    Popup(eUI_Popup::Popup_ResultDay, Popup_ResultDay::BuildView);
    DeckViews::RegisterAll();
    // The value carries no news; it only gives the static something to be initialised with.
    return true;
  }();
  (void)registered;
}

}  // namespace tidebook
