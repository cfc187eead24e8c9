#pragma once

#include <functional>

#include "engine/core/RectF.h"
#include "engine/input/PointerHandler.h"
#include "engine/render/Drawable.h"

namespace tidebook {

// Turns between side-by-side pages of equal width by a horizontal drag: the pages follow the
// finger, and on release settle on the neighbour when dragged far or fast enough, else spring
// back. It draws nothing and moves nothing itself: the owner places its pages from the offset it
// reports. Presses on its catch area (local rectangle; the whole object when empty) start a
// drag; its children catch the pointer first and pass drags up to it.
class SwipePager : public Drawable, public PointerHandler {
 public:
  // Offset of the current page from its rest, in canvas units: below 0 the next page shows.
  using MoveHandler = std::function<void(float offset)>;
  using SettleHandler = std::function<void(int page)>;

  // Share of the page width, or a finger speed in canvas units a second, that turns the page.
  static constexpr float kTurnShare = 0.2f;
  static constexpr float kFlickSpeed = 1200.0f;
  static constexpr float kSettleSeconds = 0.22f;

  void SetPages(int count, int current, float page_width);
  int current() const { return current_; }
  float offset() const { return offset_; }
  bool IsMoving() const { return dragging_ || settling_; }
  // Off, a drag does nothing (and one under way springs back).
  void SetEnabled(bool enabled);

  RectF catch_area;
  MoveHandler on_move;
  SettleHandler on_settle;

  void Draw(const DrawContext& /*context*/) override {}
  bool HitTest(Vector2 local_point, const RectF& rect) const override;
  void Update() override;

  bool HandlesDrag() const override { return enabled_; }
  bool TakesDrag(Vector2 motion) const override;
  void OnBeginDrag(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent& event) override;

 private:
  bool HasPage(int page) const { return page >= 0 && page < count_; }
  void Move(float offset);
  void SettleTo(float target);

  int count_ = 1;
  int current_ = 0;
  float page_width_ = 1.0f;
  bool enabled_ = true;
  bool dragging_ = false;
  bool settling_ = false;
  float offset_ = 0.0f;
  float settle_from_ = 0.0f;
  float settle_to_ = 0.0f;
  float settle_time_ = 0.0f;
  float velocity_ = 0.0f;
  float dragged_this_frame_ = 0.0f;
};

}  // namespace tidebook
