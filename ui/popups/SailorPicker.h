#pragma once

#include <functional>
#include <string>

#include "tables/e_Language.h"

namespace tidebook {

class GameObject;
class ScrollList;

// The card both sailor pickers lay out: a heading, the candidates' list and the notice shown
// when nobody qualifies.
struct SailorPicker {
  static constexpr float kWidth = 1100.0f;
  static constexpr float kHeight = 900.0f;
  static SailorPicker Build(GameObject& card, e_Language title, e_Language empty_notice,
                            std::function<void()> close);

  ScrollList* scrol = nullptr;
  GameObject* obj_empty_crew = nullptr;
};

}  // namespace tidebook
