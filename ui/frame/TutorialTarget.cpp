/*
 * Keeps one shared list of the enabled targets and searches it by pointer name. Enabling adds a
 * target, while disabling or destroying it takes it out again, and listed_ keeps it from being
 * entered twice.
 */
#include "ui/frame/TutorialTarget.h"

#include <algorithm>

#include "engine/core/GameObject.h"

namespace tidebook {

std::vector<TutorialTarget*>& TutorialTarget::Live() {
  static std::vector<TutorialTarget*> live;
  return live;
}

// Targets stand in the order they were enabled, so the earliest match wins.
const TutorialTarget* TutorialTarget::Shown(const std::string& pointer) {
  // The first one shown: the first slot of a list rather than its last.
  for (const TutorialTarget* target : Live()) {
    if (target->pointer == pointer && target->gameObject().activeInHierarchy() &&
        !target->gameObject().IsDestroyed()) {
      return target;
    }
  }
  return nullptr;
}

void TutorialTarget::OnEnable() {
  if (listed_) return;
  listed_ = true;
  Live().push_back(this);
}

void TutorialTarget::Forget() {
  if (!listed_) return;
  listed_ = false;
  std::erase(Live(), this);
}

void TutorialTarget::OnDisable() { Forget(); }
void TutorialTarget::OnDestroy() { Forget(); }

}  // namespace tidebook
