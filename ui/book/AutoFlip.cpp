/*
 * Drives a page turn by feeding a PageCurlView the drag a finger would make. Flip raises
 * isFlipping and starts play_flip, which moves the corner; the flip listener installed by Book()
 * lowers the flag again. That listener has to be in place before a turn begins, or later turns
 * would be refused.
 */
#include "ui/book/AutoFlip.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/RoutineWaits.h"
#include "ui/book/FlipPath.h"
#include "ui/frame/Paper_Base.h"

namespace tidebook {

void AutoFlip::Awake() { Book(); }
void AutoFlip::Start() { Book(); }

PageCurlView* AutoFlip::Book() {
  if (!ControledBook) ControledBook = gameObject().GetComponent<PageCurlView>();
  // Book() is called from several places, and the zero id keeps it from adding a second listener.
  if (ControledBook && flip_listener_ == 0) {
    flip_listener_ = ControledBook->AddFlipListener([this](bool) { PageFlipped(); });
  }
  return ControledBook;
}

void AutoFlip::OnDestroy() {
  if (ControledBook && flip_listener_ != 0 && !ControledBook->gameObject().IsDestroyed()) {
    ControledBook->RemoveFlipListener(flip_listener_);
  }
  flip_listener_ = 0;
}

Paper_Base* AutoFlip::Get_Current_Paper() const {
  if (!ControledBook || !ControledBook->CurrentPaper()) return nullptr;
  return ControledBook->CurrentPaper()->GetComponent<Paper_Base>();
}

void AutoFlip::Forced_Paper(Paper_Base& paper) {
  PageCurlView* book = Book();
  if (!book) return;
  book->SetCurrentPaper(paper.gameObject());
  book->UpdatePages();
}

void AutoFlip::PageFlipped() { isFlipping = false; }

void AutoFlip::FlipRightPage(Paper_Base& paper, std::function<void()> cb) { Flip(true, paper, std::move(cb)); }
void AutoFlip::FlipLeftPage(Paper_Base& paper, std::function<void()> cb) { Flip(false, paper, std::move(cb)); }

void AutoFlip::Flip(bool forward, Paper_Base& paper, std::function<void()> cb) {
  // A refused request is dropped together with its callback, which is not run.
  if (isFlipping || !Book()) return;
  isFlipping = true;
  StartRoutine(play_flip(forward, &paper, std::move(cb)));
}

Routine AutoFlip::play_flip(bool forward, Paper_Base* paper, std::function<void()> cb) {
  PageCurlView& book = *ControledBook;
  const FlipPath path = FlipPath::Between(book.BottomLeft(), book.BottomRight(), AnimationFramesCount);
  int i = 0;
  book.BeginDrag(forward ? TurnDirection::Forward : TurnDirection::Backward, paper->gameObject(),
                 path.Point(i, forward));
  book.MoveCornerTo(path.Point(i, forward));
  co_await NextFrame();
  // With a count of 40, point 0 is held for one frame and points 1 to 39 follow, so Release comes
  // after 40 waits.
  while (++i < AnimationFramesCount) {
    book.MoveCornerTo(path.Point(i, forward));
    co_await NextFrame();
  }
  book.Release();
  paper->StartPaper();
  if (cb) cb();
}

}  // namespace tidebook
