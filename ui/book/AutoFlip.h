#pragma once

#include <functional>

#include "engine/core/Component.h"
#include "engine/render/PageCurlView.h"

namespace tidebook {

class Paper_Base;

// Turns the book's pages: drags the corner of the right page (forward) or the left page
// (backward) along a fixed curve, one point per frame, then lets it go and starts the new
// paper. A request while a turn is still running is ignored.
class AutoFlip : public Component {
 public:
  PageCurlView* ControledBook = nullptr;
  int AnimationFramesCount = 40;
  bool isFlipping = false;

  Paper_Base* Get_Current_Paper() const;
  // Makes paper the current one at once, without a turn.
  void Forced_Paper(Paper_Base& paper);
  void FlipRightPage(Paper_Base& paper, std::function<void()> cb = {});
  void FlipLeftPage(Paper_Base& paper, std::function<void()> cb = {});
  void PageFlipped();

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  PageCurlView* Book();
  void Flip(bool forward, Paper_Base& paper, std::function<void()> cb);
  Routine play_flip(bool forward, Paper_Base* paper, std::function<void()> cb);

  PageCurlView::ListenerId flip_listener_ = 0;
};

}  // namespace tidebook
