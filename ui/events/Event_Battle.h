#pragma once

#include <memory>
#include <string>

#include "engine/core/Routine.h"
#include "engine/render/Color.h"
#include "records/eBattleBehavior.h"
#include "ui/events/Event_Base.h"

namespace tidebook {

class AnimationClip;
class Animator;
class BattleAnim;
class Button;
class Item_Card;
class Item_Log;
class Popup_Dialogue;
class ProgressBar;
class SailorController;
class d_Battle;
class l_Enemy;

// A duel: who fights, the two duellists face each other, then turn by turn attack, defence or
// the charged skill against the enemy's announced action, until one side is driven back or the
// turns run out.
class Event_Battle : public Event_Base {
 public:
  // Lays the view out on view (kWidth × kHeight); the host places it.
  static void BuildView(GameObject& view);

  // A number with its icon on the stage (an announced attack, a bleed).
  struct PointMark {
    GameObject* obj = nullptr;
    Label* text = nullptr;
  };
  // An action button with the bonuses the fighter brings to it and, under it, its odds.
  struct ActionButton {
    Button* button = nullptr;
    Image* image_icon = nullptr;
    Label* text_stat = nullptr;
    Label* text_passive = nullptr;
    Label* text_odds = nullptr;
  };

  // Stage one: who fights.
  GameObject* obj_choice = nullptr;
  Image* image_enemy = nullptr;
  Label* text_enemy_name = nullptr;
  // Stage two: the two duellists face each other.
  GameObject* obj_director = nullptr;
  Animator* anim_director = nullptr;
  std::shared_ptr<const AnimationClip> clip_director;
  Item_Card* card_player = nullptr;
  Label* text_player_class = nullptr;
  Label* text_player_name = nullptr;
  Item_Card* card_enemy = nullptr;
  Label* text_enemy_class = nullptr;
  Label* text_enemy_title = nullptr;
  Popup_Dialogue* dialogue_director = nullptr;
  // Stage three: the fight.
  GameObject* obj_fight = nullptr;
  BattleAnim* battle_anim = nullptr;
  PointMark enemy_att;
  PointMark enemy_def;
  PointMark player_bleed;
  PointMark enemy_bleed;
  PointMark player_att;
  PointMark player_def;
  GameObject* obj_turn = nullptr;
  Label* text_turn = nullptr;
  // Under the bar: what it means while the duel goes on, why it ended once it is over.
  Label* text_bar_hint = nullptr;
  ProgressBar* slider_point = nullptr;
  GameObject* obj_actions = nullptr;
  GameObject* obj_skill = nullptr;
  Image* image_skill_icon = nullptr;
  Label* text_skill_name = nullptr;
  Label* text_skill_charge = nullptr;
  ProgressBar* slider_skill = nullptr;
  Label* text_drunken = nullptr;
  ActionButton btn_attack;
  ActionButton btn_defence;
  ActionButton btn_skill;
  GameObject* obj_result = nullptr;
  Item_Log* item_log = nullptr;
  Popup_Dialogue* dialogue_battle = nullptr;
  SailorController* figure_player = nullptr;
  SailorController* figure_enemy = nullptr;

  // How long the fighter's numbers show before the blow.
  float point_time = 0.45f;
  // A turn sequence runs: the action buttons do nothing.
  bool is_playing = false;
  bool is_director_playing = false;
  bool is_background_set = false;
  // The duellists stand on the stage (until the loser falls or the player moves on).
  bool is_figure_set = false;

  void Initialize(EventViewHost& host, d_Event& event);

  void OnClick_Attack();
  void OnClick_Defence();
  void OnClick_Skill();

 private:
  void setup_choice();
  void setup_director();
  void setup_fight();
  void setup_figures(const d_Battle& battle);
  void setup_panel(const d_Battle& battle);
  void setup_result();
  void ShowBarHint(const std::string& text, Color color);
  // What the rules foresee for one action this turn, under its button.
  void ShowOdds(ActionButton& action, eBattleBehavior behaviour, const d_Battle& battle);
  // Why the duel ended, under the bar.
  void ShowEnding(const d_Battle& battle);
  // The fighters leave the stage (the duel is decided and the player moves on).
  void remove_figures();
  void callback_action(eBattleBehavior behavior);
  const l_Enemy* Enemy() const;
  d_Sailor* Rebel() const;
  d_Sailor* Fighter() const;
  d_Battle* Battle() const;
  Routine play_director();
  Routine play_turn(eBattleBehavior behavior);
  // A duel reopened at a voided die or after its last blow goes on one frame after the view is
  // built, so building the view never moves the duel.
  Routine play_resume();
  Routine play_defeat(SailorController* loser);
};

}  // namespace tidebook
