/*
 * Ties the pet selected in the current story to a figure in this view and to the shared
 * PetScheduler. Enabling subscribes to the schedule's show and hide notices, then makes or keeps
 * the figure and brings it in line with the schedule's state. A tap on the figure goes back to the
 * schedule and opens the pet's popup. Disabling drops the subscriptions but keeps the figure,
 * while destruction withdraws it from the schedule.
 */
#include "ui/pet/PetBridge.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "frame/GameManager.h"
#include "records/d_Story.h"
#include "rules/DataController.h"
#include "tables/l_Pet.h"
#include "ui/frame/ResourceHelper.h"
#include "ui/frame/UIManager.h"
#include "ui/frame/ViewBuilder.h"
#include "ui/pet/PetController.h"
#include "ui/pet/PetScheduler.h"
#include "ui/popups/Popup_PetEvent.h"

namespace tidebook {

namespace {

// Asks whether the manager exists before fetching it, so the callers must be ready for null.
PetScheduler* Scheduler() { return UIManager::ExistInstance() ? UIManager::I()->Pet() : nullptr; }

d_Pet* SelectedPet() {
  GameManager* game = GameManager::I();
  const DataController* controller = game ? game->DataController() : nullptr;
  d_Story* story = controller ? controller->cur_story() : nullptr;
  return story ? story->Cur_Pet() : nullptr;
}

}  // namespace

PetBridge& PetBridge::Build(GameObject& parent, float x, float y) {
  return ViewBuilder::Node(parent, "Pet", x, y, 0, 0).AddComponent<PetBridge>();
}

void PetBridge::OnEnable() {
  if (PetScheduler* scheduler = Scheduler()) {
    // Subscribing comes before setup_base, because registering a figure restarts the schedule,
    // which sends notices of its own.
    hide_subscription_ = scheduler->on_hide_handler.Add([this] { callback_hide(); });
    show_subscription_ = scheduler->on_show_handler.Add([this] { callback_show(); });
  }
  setup_base();
  setup_anim();
}

void PetBridge::OnDisable() {
  if (PetScheduler* scheduler = Scheduler()) {
    scheduler->on_hide_handler.Remove(hide_subscription_);
    scheduler->on_show_handler.Remove(show_subscription_);
  }
  hide_subscription_ = show_subscription_ = 0;
}

void PetBridge::OnDestroy() {
  // The schedule must not keep a figure that is going away with its view.
  PetScheduler* scheduler = Scheduler();
  // The comparison matters when another view has registered its figure since: that one must stay
  // on the schedule.
  if (scheduler && pet_ctrl && scheduler->pet_ctrl == pet_ctrl) scheduler->Resister(nullptr);
}

void PetBridge::initialize() {
  setup_base();
  setup_anim();
}

void PetBridge::Refresh() { initialize(); }

void PetBridge::setup_base() {
  const d_Pet* selected = SelectedPet();
  const int selected_id = selected ? selected->id : 0;
  // The same pet keeps its figure; the record itself may have moved in its list.
  if (selected_id == shown_pet_id_ && (pet_ctrl || !selected)) {
    pet_data = selected;
    return;
  }
  if (pet_ctrl) gameObject().world().Destroy(pet_ctrl->gameObject());
  pet_ctrl = nullptr;
  pet_data = selected;
  shown_pet_id_ = selected_id;
  if (pet_data && pet_data->l_table) {
    if (GameObject* figure = ResourceHelper::Load_Pet(pet_data->l_table->PetAssetName(), &gameObject())) {
      pet_ctrl = figure->GetComponent<PetController>();
      if (pet_ctrl) pet_ctrl->on_click_handler = [this] { callback_click(); };
    }
  }
  // Registers even a null figure, since the schedule may still point to the one destroyed above.
  if (PetScheduler* scheduler = Scheduler()) scheduler->Resister(pet_ctrl);
}

void PetBridge::setup_anim() {
  if (!pet_ctrl) return;
  PetScheduler* scheduler = Scheduler();
  const bool showing = scheduler && scheduler->State() == ePetState::Show;
  // Activation has to precede Play, because the figure's OnEnable chooses the animation state that
  // Play uses. Starting at the schedule's current time lets a view opened in the middle of a show
  // join it there.
  pet_ctrl->gameObject().SetActive(showing);
  if (showing) pet_ctrl->Play(scheduler->Cur_Time());
}

void PetBridge::callback_hide() {
  if (pet_ctrl) pet_ctrl->gameObject().SetActive(false);
}

void PetBridge::callback_show() {
  if (!pet_ctrl) return;
  pet_ctrl->gameObject().SetActive(true);
  pet_ctrl->Play(0.0f);
}

void PetBridge::callback_click() {
  // The schedule moves to its quiet interval first, whether or not the popup can be shown.
  if (PetScheduler* scheduler = Scheduler()) scheduler->Click();
  if (auto* popup = UIManager::I()->Show_Popup<Popup_PetEvent>(eUI_Popup::Popup_PetEvent)) {
    popup->setup_base();
    popup->setup_ui();
  }
}

}  // namespace tidebook
