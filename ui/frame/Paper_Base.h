#pragma once

#include "engine/core/Component.h"

namespace tidebook {

class GameObject;

// A page of the book: a whole spread, both pages, turned in as one sheet.
class Paper_Base : public Component {
 public:
  // Once, when the paper has become the visible page (at the end of its turn or the opening).
  virtual void StartPaper() {}
  // Redraws the paper from the records.
  virtual void RefreshPaper() {}

 protected:
  // The paper's spread: two parchment pages filling the book. Content goes on top.
  void BuildSpread();
  GameObject& LeftPage() const;
  GameObject& RightPage() const;
};

}  // namespace tidebook
