/*
 * Decides when the pet appears, by running one routine through three states: a quiet interval, a
 * wait that ends in a roll of chance, and the show. Each state's routine sets the state that
 * follows, and the hide and show notices tell subscribers what to do with the figure. Registering
 * a new figure or a tap restarts the routine from a given state.
 */
#include "ui/pet/PetScheduler.h"

#include "engine/core/GameObject.h"
#include "engine/core/RoutineWaits.h"
#include "engine/core/World.h"
#include "frame/GameManager.h"
#include "records/d_Story.h"
#include "rules/DataController.h"
#include "services/utility/GameUtility.h"
#include "tables/l_SystemVariable.h"
#include "ui/pet/PetController.h"

namespace tidebook {

namespace {

std::int32_t Setting(e_SystemVariable key) { return l_SystemVariable::GetData<std::int32_t>(key); }

bool TutorialFinished() {
  GameManager* game = GameManager::I();
  const DataController* controller = game ? game->DataController() : nullptr;
  const d_Story* story = controller ? controller->cur_story() : nullptr;
  return story && story->tutorial_finished;
}

}  // namespace

void PetScheduler::Resister(PetController* ctrl) {
  // Registering the same figure again leaves the running schedule and its timing alone.
  if (ctrl == pet_ctrl) return;
  pet_ctrl = ctrl;
  if (!pet_ctrl) {
    StopRoutine(schedule_);
    return;
  }
  state_ = ePetState::Wait;
  Restart();
}

void PetScheduler::Click() {
  state_ = ePetState::Interval;
  Restart();
}

void PetScheduler::Clear() {
  pet_ctrl = nullptr;
  StopRoutine(schedule_);
}

void PetScheduler::Restart() {
  // The old routine is stopped first, otherwise two loops would change the same state and time.
  StopRoutine(schedule_);
  cur_time_ = 0.0f;
  schedule_ = StartRoutine(loop_schedule());
}

Routine PetScheduler::loop_schedule() {
  while (true) {
    if (!TutorialFinished()) {
      // Waiting a frame gives control back to the engine; without it this loop would spin forever
      // until the tutorial is done.
      co_await NextFrame();
      continue;
    }
    switch (state_) {
      case ePetState::Interval: co_await play_interval(); break;
      case ePetState::Wait: co_await play_wait(); break;
      case ePetState::Show: co_await play_show(); break;
    }
  }
}

Routine PetScheduler::play_interval() {
  on_hide_handler.Invoke();
  const std::int32_t quiet = GameUtility::Random(Setting(e_SystemVariable::RandomEventMinInterval),
                                                 Setting(e_SystemVariable::RandomEventMaxInterval));
  co_await WaitSeconds{static_cast<double>(quiet)};
  state_ = ePetState::Wait;
}

Routine PetScheduler::play_wait() {
  on_hide_handler.Invoke();
  co_await WaitSeconds{static_cast<double>(Setting(e_SystemVariable::RandomEventWaitingTime))};
  // With a rate of 30, a roll of 29 starts the show and a roll of 30 does not. After a failed roll
  // the state stays Wait, so the same wait runs again.
  if (GameUtility::Random(0, 100) < Setting(e_SystemVariable::RandomEventRate)) state_ = ePetState::Show;
}

Routine PetScheduler::play_show() {
  on_show_handler.Invoke();
  // Without a figure the length is 0, so the loop below is skipped and the quiet interval follows
  // at once.
  const float length = pet_ctrl ? pet_ctrl->GetAnimLength() : 0.0f;
  cur_time_ = 0.0f;
  while (cur_time_ < length) {
    // The elapsed time is kept in a member so that a view enabled during the show can start its
    // figure at the same point.
    cur_time_ += static_cast<float>(gameObject().world().clock().DeltaSeconds());
    co_await NextFrame();
  }
  cur_time_ = 0.0f;
  state_ = ePetState::Interval;
}

}  // namespace tidebook
