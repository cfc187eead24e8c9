#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Transform.h"
#include "records/eBattleBehavior.h"
#include "tables/e_ClassType.h"

namespace tidebook {

class Animator;
class GameObject;
class Image;
class d_Sailor;
class l_Enemy;

// A crew member's or an enemy's figure: its look, the side it faces and its animation.
class SailorController : public Component {
 public:
  // The figure view of a class: a body picture on an animator whose states are the triggers'
  // names (Idle, Ready, Attack, Defence, Skill, Down).
  static void BuildView(GameObject& view);
  static constexpr float kWidth = 200.0f;
  static constexpr float kHeight = 240.0f;

  Animator* anim = nullptr;
  GameObject* tran = nullptr;
  std::vector<Image*> renderers;
  e_ClassType type{};
  std::string asset_name;
  // Set for an enemy row's figure, which has a drawing of its own.
  std::string enemy_asset;

  void Initialize(const d_Sailor& sailor, bool is_right);
  void Initialize(const l_Enemy& enemy, bool is_right);
  void SetTrigger(eBattleBehavior behavior);
  void SetTrigger(std::int32_t hash);
  // Moves and scales the figure in a straight line over time seconds.
  void Change_PositonAndScale(float time, Vector2 pos, float scale);
  // Seconds left of the clip playing now.
  float Get_NextAnimationTime() const;
  float Get_CurAnimationFullTime() const;
  // How far the clip playing now is through one loop, 0 to 1.
  float Get_CurAnimationCurTime() const;

 private:
  void Face(bool is_right);
  void ApplyLook();
  Routine MoveTo(float time, Vector2 pos, float scale);
};

}  // namespace tidebook
