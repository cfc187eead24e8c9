#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "tables/e_Language.h"

namespace tidebook {

class Button;
class GameObject;

// A building of the port view: a pressable card with its name, a working or idle look and the
// notices of what is ready. Its check repeats every tenth of a second while it is shown.
class Main_Base : public Component {
 public:
  static constexpr float kCheckSeconds = 0.1f;

  GameObject* obj_on = nullptr;
  GameObject* obj_off = nullptr;

  virtual void Refresh();
  virtual void OnClick() = 0;

  void OnEnable() override;
  void OnDisable() override;

 protected:
  // Lays the card out on the component's own object; gives the button.
  Button& BuildCard(e_Language name, const std::string& drawing, float w, float h);
  // A round notice in the card's top corner; the n-th one sits left of the ones before it.
  GameObject& Notice(const std::string& name, const std::string& icon, int n);
  void ShowWorking(bool working);
  // One look at the records; the loop runs it every tenth of a second.
  virtual void Check() {}

 private:
  Routine loop_check();

  float width_ = 0;
  RoutineId check_ = 0;
};

}  // namespace tidebook
