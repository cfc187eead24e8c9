#pragma once

#include <array>
#include <functional>

#include "engine/core/Routine.h"
#include "tables/e_DialogueTrigerType.h"
#include "tables/e_EffectType.h"
#include "ui/frame/Item_Base.h"

namespace tidebook {

class Button;
class EventViewHost;
class GameObject;
class Image;
class Item_Card;
class Label;
class Popup_Dialogue;
class ProgressBar;
class d_Sailor;

// A crew member's card in an event check (pick who takes it), at the day's end (set the
// ration) and after the voyage (the experience bar filling up).
class Item_EventSailor : public Item_Base {
 public:
  // Four fit side by side across a log sheet.
  static constexpr float kWidth = 196.0f;
  static constexpr float kHeight = 400.0f;
  static Item_EventSailor& Build(GameObject& node);

  struct StatRow {
    GameObject* obj = nullptr;
    Image* image_icon = nullptr;
    Label* text_name = nullptr;
    Label* text_value = nullptr;
  };

  Item_Card* item_card = nullptr;
  GameObject* obj_select = nullptr;
  GameObject* obj_refuse = nullptr;
  GameObject* obj_death = nullptr;
  GameObject* obj_unconscious = nullptr;
  GameObject* obj_missing = nullptr;
  GameObject* obj_condition_veil = nullptr;
  GameObject* obj_lock = nullptr;
  std::array<StatRow, 3> stat_rows;
  GameObject* obj_food = nullptr;
  Label* text_food = nullptr;
  Label* text_food_count = nullptr;
  Button* btn_food_down = nullptr;
  Button* btn_food_up = nullptr;
  GameObject* obj_finish = nullptr;
  ProgressBar* slider_exp = nullptr;
  Label* text_exp = nullptr;
  Popup_Dialogue* dialogue = nullptr;

  enum class Mode { Choice, Food, Finish };
  Mode mode = Mode::Choice;
  d_Sailor* data = nullptr;
  EventViewHost* popup = nullptr;
  int crew_index = -1;
  bool is_selected = false;
  bool is_locked = false;
  bool is_meet = false;
  // Set when the level bar has come to rest (finish mode).
  bool is_finish_done = false;
  // Called after the player changed the ration (food mode), so the owner can redraw.
  std::function<void()> on_change_handler;

  // The card stands for the crew member at crew_index of the voyage; a duel shows three stats.
  void Initialize_Choice(EventViewHost& host, d_Sailor& sailor, int index, bool selected, bool locked, bool meets,
                         e_EffectType stat1, e_EffectType stat2, e_EffectType stat3 = e_EffectType::None);
  void Initialize_Food(d_Sailor& sailor);
  // The level bar fills from the progress before the voyage's pay-out over time seconds a level.
  void Initialize_Finish(d_Sailor& sailor, float time);
  void ShowDialogue(e_DialogueTrigerType trigger);

  void OnClick();
  void OnClick_FoodDown();
  void OnClick_FoodUp();

 private:
  void ShowMode(Mode shown);
  void ShowStat(StatRow& row, e_EffectType type);
  void Refresh_Food();
  Routine play_level(float time);
  void ShowFinalExp();
};

}  // namespace tidebook
