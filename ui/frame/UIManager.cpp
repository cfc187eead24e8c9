/*
 * Drives the book from one place: it loads pages and popups, hands pages to the root view and
 * passes input locks on to it. Initialize_Ingame has to run first, since it sets root_ui, and
 * until then page and popup requests give null and locking does nothing. It also connects the
 * game's hooks to this manager, so a language change or a failed command reaches the screen.
 */
#include "ui/frame/UIManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/ViewRegistry.h"
#include "engine/core/World.h"
#include "frame/GameManager.h"
#include "frame/InGameManager.h"
#include "records/d_Story.h"
#include "rules/DataController.h"
#include "ui/book/AutoFlip.h"
#include "ui/frame/InterfaceViews.h"
#include "ui/frame/Paper_Base.h"
#include "ui/frame/RootUI.h"
#include "ui/pet/PetScheduler.h"
#include "ui/popups/Popup_Achievement.h"
#include "ui/popups/Popup_Message.h"

namespace tidebook {

void UIManager::Initialize_Ingame() {
  InterfaceViews::RegisterAll();
  // The hooks capture nothing and look the manager up when they fire, so one that fires without a
  // manager does nothing.
  InGameManager::Hooks().language_changed = [] {
    if (UIManager::ExistInstance()) UIManager::I()->ChangeLanguage();
  };
  InGameManager::Hooks().hide_deck = [] {
    if (UIManager::ExistInstance()) UIManager::I()->Hide_Deck();
  };
  InGameManager::Hooks().command_failed = [](const std::string& message) {
    if (UIManager::ExistInstance()) UIManager::I()->Show_CommandFailure(message);
  };
  Popup_Achievement::ConnectToGame();
  GameObject* view = ResourceHelper::LoadUI_View(eUI_Paper::RootUI);
  root_ui = view ? view->GetComponent<RootUI>() : nullptr;
  pet_scheduler = gameObject().GetComponent<PetScheduler>();
  if (!pet_scheduler) pet_scheduler = &gameObject().AddComponent<PetScheduler>();
  // This has to follow the setting of root_ui, because LockOff does nothing without a book.
  LockOff();
}

// A set pointer is not enough, since the root view's object may already be destroyed.
bool UIManager::HasBook() const { return root_ui && !root_ui->gameObject().IsDestroyed(); }

bool UIManager::IsTurning() const { return HasBook() && root_ui->book_controller->isFlipping; }

// Reads root_ui unchecked, so callers test HasBook first. A view without a Paper_Base is destroyed
// here, which lets them use that component without a check of their own.
GameObject* UIManager::NewPaper(eUI_Paper paper) {
  GameObject* view = ResourceHelper::LoadUI_Paper(paper, &root_ui->Book());
  if (view && !view->GetComponent<Paper_Base>()) {
    view->world().Destroy(*view);
    return nullptr;
  }
  return view;
}

Paper_Base* UIManager::Show_Paper(bool forward, eUI_Paper paper) {
  if (!HasBook() || IsTurning()) return nullptr;
  if (pet_scheduler) pet_scheduler->Clear();
  // The lock is held from here until the turn reports its end through the callback below. If no
  // page can be made there is no turn to end it, so that path unlocks by itself.
  LockOn();
  Popup_Base::AllClose();
  GameObject* view = NewPaper(paper);
  if (!view) {
    LockOff();
    return nullptr;
  }
  Paper_Base* page = view->GetComponent<Paper_Base>();
  root_ui->Show_Paper(forward, *page, [this] { LockOff(); });
  return page;
}

// Unlike Show_Paper, this neither refuses during a turn nor touches the lock, the open popups or
// the pets.
Paper_Base* UIManager::Show_Forced_Paper(eUI_Paper paper) {
  if (!HasBook()) return nullptr;
  GameObject* view = NewPaper(paper);
  if (!view) return nullptr;
  Paper_Base* page = view->GetComponent<Paper_Base>();
  root_ui->Show_Forced_Paper(*page);
  return page;
}

Paper_Base* UIManager::Show_InGame() {
  DataController* controller = GameManager::I()->DataController();
  d_Story* story = controller ? controller->cur_story() : nullptr;
  if (!story) return nullptr;
  // A story that is no longer sailing still opens the sail page while the end of its voyage is
  // unread.
  const bool at_sea = story->Is_Sailing() || story->Is_VoyageEndUnread();
  return Show_Paper(true, at_sea ? eUI_Paper::Page_Sail : eUI_Paper::Page_Port);
}

Paper_Base* UIManager::Get_Current_Paper() const { return HasBook() ? root_ui->Get_Current_Paper() : nullptr; }

// Needs a book, which Show_Popup checks before it calls this. Popups not named here share layer1.
GameObject& UIManager::PopupLayer(eUI_Popup name) const {
  if (name == eUI_Popup::Popup_Dice) return *root_ui->layer3;
  if (name == eUI_Popup::Popup_Tutorial) return *root_ui->layer_tuto;
  if (name == eUI_Popup::Popup_Message) return *root_ui->layer2;
  return *root_ui->layer1;
}

void UIManager::Show_MessagePopup(const std::string& message, std::function<void()> callback) {
  if (!HasBook()) return;
  if (auto* popup = Show_Popup<Popup_Message>(eUI_Popup::Popup_Message)) popup->Initialize(message, std::move(callback));
}

void UIManager::Show_CommandFailure(const std::string& message) {
  if (!HasBook()) return;
  // The pages point into the records that were just read back; they are built again from those.
  Show_InGame();
  // The message comes last because turning to the page closes the open popups, and it would be
  // closed with them.
  Show_MessagePopup(message);
}

void UIManager::Show_Deck(const std::vector<d_Sailor*>& list) {
  if (HasBook()) root_ui->Show_Deck(list);
}

void UIManager::Hide_Deck() {
  if (HasBook()) root_ui->Hide_Deck();
}

void UIManager::ChangeLanguage() { change_language_handler.Invoke(); }

void UIManager::LockOn() {
  if (HasBook()) root_ui->LockOn();
}

void UIManager::LockOff() {
  if (HasBook()) root_ui->LockOff();
}

bool UIManager::IsLocked() const { return HasBook() && root_ui->IsLocked(); }

}  // namespace tidebook
