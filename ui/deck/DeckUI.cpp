/*
 * Keeps the crew's figures in four slots laid over the sail page's deck. Show loads the figures
 * when there are none yet and then sets each one's visibility and pose from its sailor, while Hide
 * destroys them. Update runs apart from both and shows or hides the whole stage by the page that
 * lies open.
 */
#include "ui/deck/DeckUI.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "frame/HashField.h"
#include "records/d_Sailor.h"
#include "ui/deck/SailorController.h"
#include "ui/frame/ResourceHelper.h"
#include "ui/frame/UIManager.h"
#include "ui/frame/ViewBuilder.h"
#include "ui/pages/Paper_Sail.h"

namespace tidebook {

DeckUI& DeckUI::BuildView(GameObject& view) {
  DeckUI& deck = view.AddComponent<DeckUI>();
  // Over the book's left page, where the sail page draws its deck.
  GameObject& stage = ViewBuilder::Node(view, "Stage", ViewBuilder::kBookX, ViewBuilder::kBookY, DeckLayout::kWidth,
                                        ViewBuilder::kPageHeight);
  for (int i = 0; i < DeckLayout::kCrewPlaces; ++i) {
    deck.tran_sailor[i] = &ViewBuilder::Node(stage, "Slot" + std::to_string(i),
                                             DeckLayout::kPlaceX[i] - SailorController::kWidth / 2,
                                             DeckLayout::kFeetY - SailorController::kHeight, SailorController::kWidth,
                                             SailorController::kHeight);
  }
  deck.stage_ = &stage;
  stage.SetActive(false);
  return deck;
}

void DeckUI::Show(const std::vector<d_Sailor*>& list) {
  shown_ = list;
  // Points at this object's own copy of the list, so the caller's vector may go away; the sailors
  // themselves are still the caller's.
  list_sailor = &shown_;
  const std::size_t count = std::min(shown_.size(), tran_sailor.size());
  // Later calls reuse the figures by their place in the list. A figure keeps the look it was given
  // here until Hide empties the list.
  if (list_model.empty()) {
    for (std::size_t i = 0; i < count; ++i) {
      GameObject* view = ResourceHelper::LoadSailorModel(shown_[i]->Type(), tran_sailor[i]);
      SailorController* figure = view ? view->GetComponent<SailorController>() : nullptr;
      if (!figure) continue;
      // Centred in its slot so that turning it round keeps it in place.
      ViewBuilder::Fill(*view, SailorController::kWidth, SailorController::kHeight);
      view->transform().pivot = {0.5f, 0.5f};
      view->transform().position = {SailorController::kWidth / 2, SailorController::kHeight / 2};
      figure->Initialize(*shown_[i], false);
      list_model.push_back(figure);
    }
  }
  for (std::size_t i = 0; i < list_model.size() && i < shown_.size(); ++i) {
    const d_Sailor& sailor = *shown_[i];
    SailorController& figure = *list_model[i];
    const bool shown = sailor.Is_Captain() || sailor.Is_Freedom();
    figure.gameObject().SetActive(shown);
    if (shown) figure.SetTrigger(sailor.Is_Sick() ? HashField::Down : HashField::Idle);
  }
}

void DeckUI::Hide() {
  for (SailorController* figure : list_model) figure->gameObject().world().Destroy(figure->gameObject());
  list_model.clear();
  shown_.clear();
  list_sailor = nullptr;
}

void DeckUI::Update() {
  UIManager* ui = UIManager::I();
  // A missing page or one of another kind gives null in the cast, which counts as not being on the
  // sail page; so does a page still turning.
  const bool on_sail_page = dynamic_cast<Paper_Sail*>(ui->Get_Current_Paper()) != nullptr && !ui->IsTurning();
  if (stage_->activeSelf() != on_sail_page) stage_->SetActive(on_sail_page);
}

}  // namespace tidebook
