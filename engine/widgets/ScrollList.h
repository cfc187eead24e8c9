#pragma once

#include <functional>
#include <vector>

#include "engine/input/PointerHandler.h"
#include "engine/render/Drawable.h"

namespace tidebook {

class GameObject;

// A recycling list in its object's rectangle (which it masks). It makes only as many cells as
// can be seen at once, plus one, and hands them new entry indexes as they scroll out and in.
// The owner sets the builder (fills a fresh cell once), the binder (fills a cell for an entry),
// the total count, and asks for a refill from entry 0.
class ScrollList : public Drawable, public PointerHandler {
 public:
  enum class Axis { Vertical, Horizontal };
  using CellBuilder = std::function<void(GameObject& cell)>;
  using CellBinder = std::function<void(GameObject& cell, int index)>;

  ScrollList(Axis axis = Axis::Vertical, float cell_extent = 120.0f, float spacing = 12.0f);

  void SetCellBuilder(CellBuilder builder) { builder_ = std::move(builder); }
  void SetCellBinder(CellBinder binder) { binder_ = std::move(binder); }
  void SetTotalCount(int count);
  int totalCount() const { return total_; }
  float padding = 12.0f;

  // Back to the first entry, every cell filled again.
  void RefillFromStart();
  // Fills the visible cells again for the entries they show (after the data changed).
  void RefreshCells();
  // Puts the entry at the start of the view (as far as the list's end allows).
  void ScrollToIndex(int index);
  float scrollOffset() const { return offset_; }
  void SetScrollOffset(float offset);
  float MaxOffset() const;

  int CellCount() const { return static_cast<int>(cells_.size()); }
  // The cell showing this entry, or none when it is not in view.
  GameObject* CellForIndex(int index) const;
  int FirstVisibleIndex() const;
  bool IsMoving() const { return dragging_ || velocity_ != 0.0f; }

  void Awake() override;
  void Update() override;
  void Draw(const DrawContext& /*context*/) override {}
  // A list longer than its view draws a thumb along its far edge, so a row cut at the edge reads
  // as "there is more", and shows how far along the reader is.
  void DrawThumb(const DrawContext& context);

  bool HandlesDrag() const override { return true; }
  // Only motion along its axis, and only when there is more than it shows.
  bool TakesDrag(Vector2 motion) const override;
  void OnBeginDrag(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent& event) override;

 private:
  struct Slot {
    GameObject* cell = nullptr;
    int index = -1;
  };

  float ViewExtent() const;
  float Stride() const { return extent_ + spacing_; }
  void EnsureCells();
  void Layout(bool rebind_all);

  Axis axis_;
  float extent_;
  float spacing_;
  int total_ = 0;
  float offset_ = 0.0f;
  float velocity_ = 0.0f;
  float dragged_this_frame_ = 0.0f;
  bool dragging_ = false;
  CellBuilder builder_;
  CellBinder binder_;
  GameObject* content_ = nullptr;
  GameObject* thumb_ = nullptr;
  std::vector<Slot> cells_;
};

}  // namespace tidebook
