#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"

namespace tidebook {

// Marks the control a tutorial pointer points at ("obj_tuto_3_2": the port's shipyard). The
// overlay finds the marked control that is on screen and lays its pointer over it.
class TutorialTarget : public Component {
 public:
  TutorialTarget() = default;
  explicit TutorialTarget(std::string pointer_name) : pointer(std::move(pointer_name)) {}

  std::string pointer;

  // The shown control marked for the pointer, or none.
  static const TutorialTarget* Shown(const std::string& pointer);

  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  static std::vector<TutorialTarget*>& Live();
  void Forget();

  bool listed_ = false;
};

}  // namespace tidebook
