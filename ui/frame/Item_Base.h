#pragma once

#include "engine/core/Component.h"

namespace tidebook {

// A cell of a recycling list: the list hands it its owner and the entry it shows.
class Item_Base : public Component {
 public:
  int Index() const { return index; }
  void ScrollCellParent(Component* _parent) { parent = _parent; }
  // Fills the cell from entry idx of its list; derived cells call this first.
  virtual void ScrollCellIndex(int idx) { index = idx; }

 protected:
  int index = 0;
  // The page or popup that owns the list, or none for a cell shown on its own.
  Component* parent = nullptr;
};

}  // namespace tidebook
