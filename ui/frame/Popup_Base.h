#pragma once

#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "ui/frame/ViewBuilder.h"

namespace tidebook {

class GameObject;

// A popup over the current page. Each opening is a fresh instance; the active ones are listed
// in the order they became active.
class Popup_Base : public Component {
 public:
  // A log sheet covers the right-hand page exactly.
  static constexpr float kLogPageWidth = ViewBuilder::kPageWidth;
  static constexpr float kLogPageHeight = ViewBuilder::kPageHeight;

  std::function<void()> CloseHandler;

  static const std::vector<Popup_Base*>& list_popup() { return List(); }
  static int Count() { return static_cast<int>(List().size()); }
  // Closes every active popup in the order they were opened; each runs its own clean-up.
  static void AllClose();

  template <typename T>
  static bool ActivePopup() {
    return GetActivePopup<T>() != nullptr;
  }
  template <typename T>
  static T* GetActivePopup() {
    for (Popup_Base* popup : List()) {
      if (T* typed = dynamic_cast<T*>(popup)) return typed;
    }
    return nullptr;
  }

  // Destroys the popup's view. Overrides do their own clean-up first and then call this; a
  // popup that is already closing ignores further closes.
  virtual void OnClose();
  bool IsClosing() const { return closing_; }

  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 protected:
  // The night overlay over the whole canvas and a parchment card of this size in its middle,
  // fading and growing in; gives the card to lay the content on.
  GameObject& BuildCard(float w, float h);
  // A sheet of the ship's log laid on the book's right-hand page, the left page left in sight;
  // taps beside it are swallowed, since the sheet asks for an answer first. Gives the sheet.
  GameObject& BuildLogPage();
  // A parchment card of this size laid on the right-hand page (over the log sheet), without
  // dimming the book.
  GameObject& BuildLogCard(float w, float h);

 private:
  static std::vector<Popup_Base*>& List();
  void Deactivated();

  bool listed_ = false;
  bool closing_ = false;
};

}  // namespace tidebook
