/*
 * Scrolls a long list with a small pool of cells that are moved and refilled instead of created
 * per entry. offset_ is the state the rest follows: drags, the glide and spring in Update, and the
 * scroll setters change it, then call Layout to place the cells and bind those whose entry
 * changed. Layout does nothing until Awake has made the Content child. Builder and binder should
 * be set before the first layout with entries, since a cell is built once, when created, and a
 * bound slot is not bound again until its entry changes or a refresh is asked for.
 */
#include "engine/widgets/ScrollList.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/DrawContext.h"
#include "engine/render/Mask.h"
#include "engine/render/Palette.h"
#include "engine/render/Renderer.h"

namespace tidebook {

namespace {
// Inertia loses 95 % of its speed per second; past an end the list springs back.
constexpr float kDecayPerSecond = 0.05f;
// Share of the overshoot taken back per second: at 60 frames a second each step closes 12 / 60, a
// fifth of the gap.
constexpr float kSpring = 12.0f;
constexpr float kStopSpeed = 8.0f;
constexpr float kOverscrollResistance = 0.45f;
}  // namespace

// The lower bounds keep Stride() at 1 or more, as it is a divisor below.
ScrollList::ScrollList(Axis axis, float cell_extent, float spacing)
    : axis_(axis), extent_(std::max(1.0f, cell_extent)), spacing_(std::max(0.0f, spacing)) {}

namespace {

// Drawn over the cells by a child of its own: the list's object may carry another drawable (a
// sunken panel) that the scene drawer calls instead of the list.
class ScrollThumb : public Drawable {
 public:
  // The thumb's object covers the whole list, so it must not take presses meant for the cells.
  explicit ScrollThumb(ScrollList& list) : list_(&list) { SetRaycastTarget(false); }
  void Draw(const DrawContext& context) override { list_->DrawThumb(context); }

 private:
  ScrollList* list_;
};

}  // namespace

void ScrollList::Awake() {
  if (!gameObject().GetComponent<Mask>()) gameObject().AddComponent<Mask>();
  GameObject& content = gameObject().CreateChild("Content");
  content.transform().anchor = {0, 0};
  content.transform().pivot = {0, 0};
  content_ = &content;
  GameObject& thumb = gameObject().CreateChild("Thumb");
  thumb.transform().anchor = {0, 0};
  thumb.transform().pivot = {0, 0};
  thumb.transform().size = gameObject().transform().size;
  thumb.AddComponent<ScrollThumb>(*this);
  thumb_ = &thumb;
}

float ScrollList::ViewExtent() const {
  const Vector2 size = gameObject().transform().size;
  return axis_ == Axis::Vertical ? size.y : size.x;
}

// Ten entries of 120 with 12 between and 12 of padding take 24 + 1200 + 108 = 1332; a view of 600
// leaves 732.
float ScrollList::MaxOffset() const {
  const float content = padding * 2 + total_ * extent_ + std::max(0, total_ - 1) * spacing_;
  return std::max(0.0f, content - ViewExtent());
}

void ScrollList::SetTotalCount(int count) {
  total_ = std::max(0, count);
  Invalidate();
  offset_ = std::clamp(offset_, 0.0f, MaxOffset());
  // Cells that keep their index are not bound again; changed data needs RefreshCells.
  Layout(false);
}

void ScrollList::EnsureCells() {
  // The extra cell covers a view that cuts one at both ends: 600 / 132 rounds up to 5, so 6 are
  // made. The pool never shrinks.
  const int wanted = std::min(total_, static_cast<int>(std::ceil(ViewExtent() / Stride())) + 1);
  while (CellCount() < wanted) {
    GameObject& cell = content_->CreateChild("Cell" + std::to_string(cells_.size()));
    cell.transform().anchor = {0, 0};
    cell.transform().pivot = {0, 0};
    if (builder_) builder_(cell);
    cells_.push_back(Slot{&cell, -1});
  }
}

void ScrollList::Layout(bool rebind_all) {
  if (!content_) return;
  EnsureCells();
  const int pool = CellCount();
  if (pool == 0) return;
  const Vector2 view = gameObject().transform().size;
  const int first = FirstVisibleIndex();
  for (int k = 0; k < pool; ++k) {
    const int index = first + k;
    // An entry keeps its slot while it is in view: with 6 slots, going from first 4 to first 5
    // rebinds only slot 4, from entry 4 to entry 10.
    Slot& slot = cells_[static_cast<std::size_t>(((index % pool) + pool) % pool)];
    if (index >= total_) {
      slot.cell->SetActive(false);
      // Forgetting the index makes the slot bind again when an entry returns to it.
      slot.index = -1;
      continue;
    }
    slot.cell->SetActive(true);
    const float along = padding + index * Stride() - offset_;
    Transform& transform = slot.cell->transform();
    if (axis_ == Axis::Vertical) {
      transform.position = {padding, along};
      transform.size = {view.x - padding * 2, extent_};
    } else {
      transform.position = {along, padding};
      transform.size = {extent_, view.y - padding * 2};
    }
    if (rebind_all || slot.index != index) {
      slot.index = index;
      if (binder_) binder_(*slot.cell, index);
    }
  }
}

int ScrollList::FirstVisibleIndex() const {
  const int first = static_cast<int>(std::floor((offset_ - padding) / Stride()));
  return std::clamp(first, 0, std::max(0, total_ - 1));
}

GameObject* ScrollList::CellForIndex(int index) const {
  for (const Slot& slot : cells_) {
    if (slot.index == index && slot.cell->activeSelf()) return slot.cell;
  }
  return nullptr;
}

void ScrollList::RefillFromStart() {
  offset_ = 0.0f;
  velocity_ = 0.0f;
  Layout(true);
}

void ScrollList::RefreshCells() { Layout(true); }

void ScrollList::ScrollToIndex(int index) {
  velocity_ = 0.0f;
  SetScrollOffset(std::clamp(index, 0, std::max(0, total_ - 1)) * Stride());
}

void ScrollList::SetScrollOffset(float offset) {
  offset_ = std::clamp(offset, 0.0f, MaxOffset());
  Invalidate();
  Layout(false);
}

bool ScrollList::TakesDrag(Vector2 motion) const {
  const bool along = axis_ == Axis::Vertical ? std::abs(motion.y) >= std::abs(motion.x)
                                             : std::abs(motion.x) >= std::abs(motion.y);
  return along && MaxOffset() > 0.0f;
}

void ScrollList::OnBeginDrag(const PointerEvent& event) {
  dragging_ = true;
  velocity_ = 0.0f;
  OnDrag(event);
}

void ScrollList::OnDrag(const PointerEvent& event) {
  // Content follows the finger, so the offset moves against it: a delta of -10 adds 10.
  float moved = axis_ == Axis::Vertical ? -event.delta.y : -event.delta.x;
  // Past either end the content follows the finger only partly.
  if (offset_ < 0.0f || offset_ > MaxOffset()) moved *= kOverscrollResistance;
  offset_ += moved;
  dragged_this_frame_ += moved;
  Layout(false);
}

// velocity_ is left as it is, for Update to carry on as a glide.
void ScrollList::OnEndDrag(const PointerEvent& /*event*/) { dragging_ = false; }


void ScrollList::DrawThumb(const DrawContext& context) {
  thumb_->transform().size = gameObject().transform().size;
  const float max_offset = MaxOffset();
  if (max_offset <= 0.0f || total_ == 0) return;
  constexpr float kThickness = 8.0f;
  constexpr float kInset = 6.0f;
  const RectF& rect = context.rect;
  const bool vertical = axis_ == Axis::Vertical;
  const float track = (vertical ? rect.h : rect.w) - 2 * kInset;
  const float view = ViewExtent();
  // view + max_offset is the content's length, so the thumb is to the track as the view is to the
  // content: 588 * 600 / 1332 is about 265.
  const float thumb = std::max(48.0f, track * view / (view + max_offset));
  const float along = kInset + (track - thumb) * std::clamp(offset_ / max_offset, 0.0f, 1.0f);
  const RectF groove = vertical ? RectF{rect.Right() - kThickness - kInset, rect.y + kInset, kThickness, track}
                                : RectF{rect.x + kInset, rect.Bottom() - kThickness - kInset, track, kThickness};
  const RectF bar = vertical ? RectF{groove.x, rect.y + along, kThickness, thumb}
                             : RectF{rect.x + along, groove.y, thumb, kThickness};
  context.renderer.FillRoundedRect(groove, kThickness / 2, palette::FadedInk.WithAlpha(0.18f * context.alpha),
                                   context.transform);
  context.renderer.FillRoundedRect(bar, kThickness / 2, palette::Brass.WithAlpha(context.alpha), context.transform);
}

void ScrollList::Update() {
  const float dt = static_cast<float>(gameObject().world().clock().DeltaSeconds());
  if (dt <= 0.0f) return;
  if (dragging_) {
    // Smoothed finger speed, so the release carries the recent motion, not one jittery event.
    const float speed = dragged_this_frame_ / dt;
    // Holding still before letting go fades the speed: 1000 falls to 400, then 160, in two frames.
    velocity_ = velocity_ * 0.4f + speed * 0.6f;
    dragged_this_frame_ = 0.0f;
    return;
  }
  dragged_this_frame_ = 0.0f;
  const float max_offset = MaxOffset();
  if (offset_ < 0.0f || offset_ > max_offset) {
    const float target = std::clamp(offset_, 0.0f, max_offset);
    velocity_ = 0.0f;
    // Capped at 1, so a long frame lands on the end and not beyond it.
    offset_ += (target - offset_) * std::min(1.0f, dt * kSpring);
    if (std::fabs(target - offset_) < 0.5f) offset_ = target;
    Layout(false);
    return;
  }
  if (velocity_ == 0.0f) return;
  offset_ += velocity_ * dt;
  // Raising to dt makes the loss per second the same at any frame rate.
  velocity_ *= std::pow(kDecayPerSecond, dt);
  if (std::fabs(velocity_) < kStopSpeed) velocity_ = 0.0f;
  // A glide stops dead at an end, with no overscroll to spring back from.
  if (offset_ < 0.0f || offset_ > max_offset) {
    offset_ = std::clamp(offset_, 0.0f, max_offset);
    velocity_ = 0.0f;
  }
  Layout(false);
}

}  // namespace tidebook
