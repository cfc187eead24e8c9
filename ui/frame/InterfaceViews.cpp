#include "ui/frame/InterfaceViews.h"

#include <string>

#include "engine/ViewRegistry.h"
#include "ui/frame/RootUI.h"
#include "ui/frame/eUI_Paper.h"
#include "ui/frame/eUI_Popup.h"
#include "ui/pages/Paper_CapSelect.h"
#include "ui/pages/Paper_Credits.h"
#include "ui/pages/Paper_Main.h"
#include "ui/pages/Paper_Setting.h"
#include "ui/pages/Paper_Story.h"
#include "ui/pages/Paper_Whereabouts.h"
#include "ui/pet/PetController.h"
#include "ui/popups/Popup_Achievement.h"
#include "ui/popups/Popup_ChangeName.h"
#include "ui/popups/Popup_Gift.h"
#include "ui/popups/Popup_Guide.h"
#include "ui/popups/Popup_Level.h"
#include "ui/popups/Popup_Message.h"
#include "ui/popups/Popup_Pet.h"
#include "ui/popups/Popup_PetEvent.h"
#include "ui/popups/Popup_SailorInfo.h"
#include "ui/popups/Popup_SelectStory.h"
#include "ui/popups/Popup_Setting.h"
#include "ui/popups/Popup_Tutorial.h"

namespace tidebook {

namespace {

void Paper(eUI_Paper paper, ViewRegistry::Builder builder) {
  ViewRegistry::Instance().Register("Prefabs/UI/Papers/" + PaperName(paper), std::move(builder));
}

void Popup(eUI_Popup popup, ViewRegistry::Builder builder) {
  ViewRegistry::Instance().Register("Prefabs/UI/Popup/" + PopupName(popup), std::move(builder));
}

}  // namespace

void InterfaceViews::RegisterAll() {
  static const bool registered = [] {
    ViewRegistry::Instance().Register(RootUI::kViewPath, RootUI::BuildView);
    Paper(eUI_Paper::Page_Main, Paper_Main::BuildView);
    Paper(eUI_Paper::Page_Setting, Paper_Setting::BuildView);
    Paper(eUI_Paper::Page_CapSelect, Paper_CapSelect::BuildView);
    Paper(eUI_Paper::Page_Story, Paper_Story::BuildView);
    Paper(eUI_Paper::Page_Credits, Paper_Credits::BuildView);
    Paper(eUI_Paper::Page_Whereabouts, Paper_Whereabouts::BuildView);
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
    for (const char* figure : PetController::kFigures) {
      ViewRegistry::Instance().Register(std::string("Prefabs/UI/Pet/") + figure,
                                        [name = std::string(figure)](GameObject& view) {
                                          PetController::BuildFigure(view, name);
                                        });
    }
    Popup(eUI_Popup::Popup_Message, Popup_Message::BuildView);
    Popup(eUI_Popup::Popup_Setting, Popup_Setting::BuildView);
    return true;
  }();
  (void)registered;
}

}  // namespace tidebook
