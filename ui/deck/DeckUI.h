#pragma once

#include <array>
#include <vector>

#include "engine/core/Component.h"
#include "ui/deck/DeckLayout.h"

namespace tidebook {

class GameObject;
class SailorController;
class d_Sailor;

// The crew on deck. The figures belong to the root view, so they stay from one voyage day to
// the next; they are drawn only while the sail page lies open.
class DeckUI : public Component {
 public:
  static DeckUI& BuildView(GameObject& view);

  std::array<GameObject*, DeckLayout::kCrewPlaces> tran_sailor{};
  const std::vector<d_Sailor*>* list_sailor = nullptr;
  std::vector<SailorController*> list_model;

  void Show(const std::vector<d_Sailor*>& list);
  void Hide();

  void Update() override;

 private:
  std::vector<d_Sailor*> shown_;
  GameObject* stage_ = nullptr;
};

}  // namespace tidebook
