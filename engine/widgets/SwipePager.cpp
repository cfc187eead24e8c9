/*
 * Keeps a drag as an offset from the current page and reports it through on_move. OnBeginDrag and
 * OnDrag change the offset, OnEndDrag or SetEnabled picks a target, and Update, meant to run once
 * a frame, measures finger speed and eases to that target. current_ changes only there, when a
 * turn finishes, or in SetPages.
 */
#include "engine/widgets/SwipePager.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace tidebook {

namespace {
// Past the first or last page the pages follow the finger only partly.
constexpr float kEdgeResistance = 0.3f;
}  // namespace

void SwipePager::SetPages(int count, int current, float page_width) {
  count_ = std::max(1, count);
  current_ = std::clamp(current, 0, count_ - 1);
  page_width_ = std::max(1.0f, page_width);
  dragging_ = settling_ = false;
  offset_ = 0.0f;
}

void SwipePager::SetEnabled(bool enabled) {
  enabled_ = enabled;
  if (!enabled && dragging_) {
    dragging_ = false;
    SettleTo(0.0f);
  }
}

bool SwipePager::HitTest(Vector2 local_point, const RectF& rect) const {
  return raycastTarget() && (catch_area.Empty() ? rect : catch_area).Contains(local_point);
}

bool SwipePager::TakesDrag(Vector2 motion) const { return enabled_ && std::abs(motion.x) > std::abs(motion.y); }

void SwipePager::OnBeginDrag(const PointerEvent& event) {
  if (!enabled_) return;
  dragging_ = true;
  // A page caught while settling keeps its offset_, so the new drag goes on from where it stands.
  settling_ = false;
  velocity_ = 0.0f;
  OnDrag(event);
}

void SwipePager::OnDrag(const PointerEvent& event) {
  if (!dragging_) return;
  float moved = event.delta.x;
  const bool toward_missing = (offset_ + moved < 0.0f && !HasPage(current_ + 1)) ||
                              (offset_ + moved > 0.0f && !HasPage(current_ - 1));
  // On page 0, a drag of 100 units to the right moves the page 30.
  if (toward_missing) moved *= kEdgeResistance;
  dragged_this_frame_ += moved;
  Move(std::clamp(offset_ + moved, -page_width_, page_width_));
}

void SwipePager::OnEndDrag(const PointerEvent& /*event*/) {
  if (!dragging_) return;
  dragging_ = false;
  const bool far = std::abs(offset_) > page_width_ * kTurnShare;
  // A flick counts only in the direction the page is already displaced, so a quick swipe back does
  // not turn it by speed. By distance, a page 1000 wide turns beyond 200.
  const bool fast = std::abs(velocity_) > kFlickSpeed && (velocity_ < 0.0f) == (offset_ < 0.0f);
  const int next = offset_ < 0.0f ? current_ + 1 : current_ - 1;
  if ((far || fast) && offset_ != 0.0f && HasPage(next)) {
    SettleTo(offset_ < 0.0f ? -page_width_ : page_width_);
  } else {
    SettleTo(0.0f);
  }
}

void SwipePager::SettleTo(float target) {
  settling_ = true;
  settle_from_ = offset_;
  settle_to_ = target;
  settle_time_ = 0.0f;
}

void SwipePager::Move(float offset) {
  offset_ = offset;
  if (on_move) on_move(offset_);
}

void SwipePager::Update() {
  const float dt = static_cast<float>(gameObject().world().clock().DeltaSeconds());
  // At 0.02 s a frame, 30 units is 1500 a second: velocity_ goes 0, 900, 1260, so that drag passes
  // kFlickSpeed on its second frame.
  if (dragging_) {
    // Smoothed finger speed, so a flick is judged by its recent motion, not one event.
    if (dt > 0.0f) velocity_ = velocity_ * 0.4f + dragged_this_frame_ / dt * 0.6f;
    dragged_this_frame_ = 0.0f;
    return;
  }
  dragged_this_frame_ = 0.0f;
  if (!settling_) return;
  settle_time_ += dt;
  const float t = std::min(1.0f, settle_time_ / kSettleSeconds);
  // Ease-out: half the time, t = 0.5, covers 0.75 of the way.
  const float eased = 1.0f - (1.0f - t) * (1.0f - t);
  Move(settle_from_ + (settle_to_ - settle_from_) * eased);
  if (t < 1.0f) return;
  settling_ = false;
  if (settle_to_ == 0.0f) return;
  current_ += settle_to_ < 0.0f ? 1 : -1;
  // Set directly, not through Move: the last on_move reported a full page width, and on_settle
  // tells the owner that offset 0 now means the new page. settling_ is already false, so the
  // handler may call SetPages.
  offset_ = 0.0f;
  if (on_settle) on_settle(current_);
}

}  // namespace tidebook
