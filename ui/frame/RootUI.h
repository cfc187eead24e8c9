#pragma once

#include <functional>
#include <vector>

#include "engine/core/Component.h"

namespace tidebook {

class AutoFlip;
class DeckUI;
class BookCover;
class GameObject;
class Paper_Base;
class d_Sailor;

// The root view of the game scene: the book and its cover, the popup layers and the input
// lock. From the bottom up: book, the crew on deck, cover, layer 1 (popups), layer 3 (dice), layer 2 (messages),
// the tutorial layer, the input lock, and layer 4 with the advert overlay, which the lock must
// not cover.
class RootUI : public Component {
 public:
  static constexpr const char* kViewPath = "Prefabs/UI/View/RootUI";
  static void BuildView(GameObject& view);

  GameObject* layer1 = nullptr;
  GameObject* layer2 = nullptr;
  GameObject* layer3 = nullptr;
  GameObject* layer4 = nullptr;
  GameObject* layer_tuto = nullptr;
  AutoFlip* book_controller = nullptr;
  BookCover* book_cover = nullptr;
  GameObject* obj_button_lock = nullptr;
  DeckUI* deck_ui = nullptr;

  // A forward turn turns the right page over, a backward turn the left one; cb runs when the
  // new paper has started.
  void Show_Paper(bool forward, Paper_Base& paper, std::function<void()> cb);
  void Show_Forced_Paper(Paper_Base& paper);
  Paper_Base* Get_Current_Paper() const;
  GameObject& Book() const;
  void Show_Deck(const std::vector<d_Sailor*>& list);
  void Hide_Deck();
  void LockOn();
  void LockOff();
  bool IsLocked() const;

  void Start() override;
};

}  // namespace tidebook
