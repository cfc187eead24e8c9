#pragma once

#include <string>
#include <vector>

#include "engine/core/Routine.h"
#include "engine/render/Color.h"
#include "engine/render/Picture.h"
#include "ui/events/Event_Base.h"

namespace tidebook {

class Item_Card;
class Item_Search;

// A search: first who searches and their roll against the target, which gives the turns;
// then the face-down cards, one of which hides the find.
class Event_Search : public Event_Base {
 public:
  static constexpr int kSearchCardPlaces = 9;
  static constexpr int kCardColumns = 3;
  // How long the roll's outcome and the turns it gives stay in view before the cards.
  static constexpr float kDiceResultSeconds = 1.5f;
  // Lays the view out on view (kWidth × kHeight); the host places it.
  static void BuildView(GameObject& view);

  GameObject* obj_stage_one = nullptr;
  GameObject* obj_stage_two = nullptr;
  Label* text_target = nullptr;
  GameObject* obj_dice_message = nullptr;
  Label* text_dice_point = nullptr;
  Label* text_explorable = nullptr;
  GameObject* obj_success = nullptr;
  GameObject* obj_failure = nullptr;
  Label* text_remain_count = nullptr;
  Item_Card* item_searcher = nullptr;
  Label* text_searcher = nullptr;
  Label* text_roll = nullptr;
  std::vector<Item_Search*> list_search_card;
  bool is_rolling = false;

  void Initialize(EventViewHost& host, d_Event& event);
  // The search is over: the find turned up or no turns are left.
  bool Is_Finish() const;
  // What the cards' covers show: the ground, the sea or the jungle the choice searches.
  Picture CoverPicture() const;
  Color CoverColor() const;

 private:
  void ShowStageOne();
  void ShowStageTwo();
  void LayCards();
  Routine play_roll();
  // The roll's total against the choice's target.
  std::string RollText(int total) const;

  // Whether the cards show this search; a view opened on a search already under way lays them
  // out once with the turned ones face up.
  bool is_laid_ = false;
};

}  // namespace tidebook
