#include "ui/frame/InterfaceViews.h"

#include <string>

#include "engine/ViewRegistry.h"
#include "ui/frame/RootUI.h"
#include "ui/frame/eUI_Paper.h"
#include "ui/frame/eUI_Popup.h"
#include "ui/popups/Popup_Message.h"

namespace tidebook {

namespace {

void Popup(eUI_Popup popup, ViewRegistry::Builder builder) {
  ViewRegistry::Instance().Register("Prefabs/UI/Popup/" + PopupName(popup), std::move(builder));
}

}  // namespace

void InterfaceViews::RegisterAll() {
  static const bool registered = [] {
    ViewRegistry::Instance().Register(RootUI::kViewPath, RootUI::BuildView);
    Popup(eUI_Popup::Popup_Message, Popup_Message::BuildView);
    return true;
  }();
  (void)registered;
}

}  // namespace tidebook
