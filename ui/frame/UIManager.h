#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/render/Color.h"
#include "engine/render/Palette.h"
#include "frame/Singleton.h"
#include "ui/frame/CallbackList.h"
#include "ui/frame/Popup_Base.h"
#include "ui/frame/ResourceHelper.h"
#include "ui/frame/eUI_Paper.h"
#include "ui/frame/eUI_Popup.h"

namespace tidebook {

class Paper_Base;
class PetScheduler;
class RootUI;
class d_Sailor;

// What every page, popup and cell calls to turn to a page, open a popup, lock the input and
// read the shared text colours. Survives scene changes; the book it drives is built again
// each time the game scene starts.
class UIManager : public Singleton<UIManager> {
 public:
  // The shared text colours, in the book's inks rather than raw red, black and green.
  Color color_Warnning = palette::SignalRed;
  Color color_Default = palette::Ink;
  Color color_Good = palette::Moss;
  RootUI* root_ui = nullptr;
  PetScheduler* pet_scheduler = nullptr;
  CallbackList change_language_handler;

  // Builds the root view of the game scene and releases the input.
  void Initialize_Ingame();

  // Turns to a new instance of paper and gives it at once, before the turn, so the caller can
  // set it up. While a turn is still running the request is refused before anything changes
  // (no popup closed, no paper made, the lock left as it is) and none is given.
  Paper_Base* Show_Paper(bool forward, eUI_Paper paper);
  template <typename T>
  T* Show_Paper(bool forward, eUI_Paper paper) {
    return dynamic_cast<T*>(Show_Paper(forward, paper));
  }
  Paper_Base* Show_Forced_Paper(eUI_Paper paper);
  // Forward to the sail page when the current story is at sea, else to the port page (until
  // those pages exist, to the page that says where the story stands).
  Paper_Base* Show_InGame();
  Paper_Base* Get_Current_Paper() const;
  bool IsTurning() const;

  template <typename T>
  T* Show_Popup(eUI_Popup name) {
    if (!HasBook()) return nullptr;
    GameObject* view = ResourceHelper::LoadUI_Popup(name, &PopupLayer(name));
    T* popup = view ? view->GetComponent<T>() : nullptr;
    if (view && !popup) view->world().Destroy(*view);
    return popup;
  }
  void Show_MessagePopup(const std::string& message, std::function<void()> callback = {});
  // A command failed and the game went back to its last save: the pages are built again from it
  // and the player is told.
  void Show_CommandFailure(const std::string& message);

  // The crew figures on the sail page's deck.
  void Show_Deck(const std::vector<d_Sailor*>& list);
  void Hide_Deck();

  void ChangeLanguage();
  void LockOn();
  void LockOff();
  bool IsLocked() const;

  PetScheduler* Pet() const { return pet_scheduler; }

  Color GetTextColor(bool enable) const { return enable ? color_Default : color_Warnning; }
  Color Warnning_Color() const { return color_Warnning; }
  Color Default_Color() const { return color_Default; }
  Color GoodColor() const { return color_Good; }

 private:
  GameObject& PopupLayer(eUI_Popup name) const;
  GameObject* NewPaper(eUI_Paper paper);
  bool HasBook() const;
};

}  // namespace tidebook
