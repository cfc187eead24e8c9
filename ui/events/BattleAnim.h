#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "records/d_Battle.h"

namespace tidebook {

class AnimationClip;
class Animator;
class GameObject;
class Image;
class Label;
class ParticleEmitter;
class SailorController;

// One duel turn on the stage: the camera closes in on the two fighters, they act, the blows
// land, and the camera pulls back. Owns the stage: background, figure places, markers.
class BattleAnim : public Component {
 public:
  static constexpr float kWidth = 820.0f;
  static constexpr float kHeight = 340.0f;
  // How much larger than their figure views the fighters are drawn.
  static constexpr float kFigureScale = 1.35f;
  // Where the duellists stand between turns, and the height of their middles.
  static constexpr float kPlayerX = 200.0f;
  static constexpr float kEnemyX = kWidth - kPlayerX;
  static constexpr float kFigureY = 210.0f;
  // Lays the stage out on node (kWidth × kHeight) and gives its component.
  static BattleAnim& Build(GameObject& node);

  // The three things the camera moves, each under its normal anchor between turns.
  GameObject* tran_background = nullptr;
  GameObject* tran_player = nullptr;
  GameObject* tran_enemy = nullptr;
  GameObject* anchor_background = nullptr;
  GameObject* anchor_player = nullptr;
  GameObject* anchor_enemy = nullptr;
  GameObject* zoom_background = nullptr;
  GameObject* zoom_player = nullptr;
  GameObject* zoom_enemy = nullptr;
  Image* image_background = nullptr;
  Image* image_background_icon = nullptr;
  GameObject* obj_backdrop = nullptr;
  GameObject* obj_evade_left = nullptr;
  GameObject* obj_evade_right = nullptr;
  GameObject* obj_counter_left = nullptr;
  GameObject* obj_counter_right = nullptr;
  GameObject* obj_damage_left = nullptr;
  GameObject* obj_damage_right = nullptr;
  Label* text_damage_left = nullptr;
  Label* text_damage_right = nullptr;
  ParticleEmitter* hit_left = nullptr;
  ParticleEmitter* hit_right = nullptr;
  Animator* anim = nullptr;
  std::shared_ptr<const AnimationClip> clip_left_attack;
  std::shared_ptr<const AnimationClip> clip_right_attack;
  // The fighters standing on the stage; set by the duel view.
  SailorController* player = nullptr;
  SailorController* enemy = nullptr;

  // A turn without damage holds this long.
  float wait_time = 0.45f;
  float scale_time = 0.25f;
  float background_zoom_scale = 1.12f;
  float character_zoom_scale = 1.2f;
  // Between two blows of a volley.
  float attack_interval = 0.15f;
  bool Is_Finish = true;

  void Play(const d_Battle& battle);
  // Back to the resting stage at once (the turn was cut short).
  void ResetStage();

 private:
  Routine play_turn(d_Battle battle);
  Routine play_hits(int player_hits, int enemy_hits);
  Routine zoom(bool in);
  void HideMarkers();
  void Hit(ParticleEmitter& effect, SailorController* struck);
};

}  // namespace tidebook
