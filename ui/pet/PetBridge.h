#pragma once

#include "engine/core/Component.h"
#include "ui/frame/CallbackList.h"

namespace tidebook {

class GameObject;
class PetController;
class d_Pet;

// Where a view shows the selected pet: makes its figure, hands it to the schedule and shows or
// hides it as the schedule says.
class PetBridge : public Component {
 public:
  // An anchor under parent at (x, y): the figure stands on that point.
  static PetBridge& Build(GameObject& parent, float x, float y);

  const d_Pet* pet_data = nullptr;
  PetController* pet_ctrl = nullptr;

  void initialize();
  void Refresh();

  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void setup_base();
  void setup_anim();
  void callback_hide();
  void callback_show();
  void callback_click();

  int shown_pet_id_ = 0;
  CallbackList::Id hide_subscription_ = 0;
  CallbackList::Id show_subscription_ = 0;
};

}  // namespace tidebook
