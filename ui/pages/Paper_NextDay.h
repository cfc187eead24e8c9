#pragma once

#include "ui/frame/Paper_Base.h"

namespace tidebook {

class GameObject;
class Label;
class d_Sail;

// The morning of a voyage day: which voyage, which day, and a line from the crew.
class Paper_NextDay : public Paper_Base {
 public:
  static void BuildView(GameObject& view);

  Label* text_sail = nullptr;
  Label* text_days = nullptr;
  Label* text_joke = nullptr;
  const d_Sail* s_data = nullptr;

  void StartPaper() override;
  void OnNext();
};

}  // namespace tidebook
