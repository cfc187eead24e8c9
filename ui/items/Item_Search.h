#pragma once

#include <memory>

#include "engine/core/Routine.h"
#include "ui/frame/Item_Base.h"

namespace tidebook {

class AnimationClip;
class Animator;
class Button;
class Event_Search;
class GameObject;
class Image;
class ParticleEmitter;

// One face-down card of a search: the find or nothing under a cover that shows where the crew
// is searching. Turning it spends one of the search's turns.
class Item_Search : public Item_Base {
 public:
  static constexpr float kWidth = 150.0f;
  static constexpr float kHeight = 190.0f;
  // How long a turned card shows its dust or its gleam before the view moves on.
  static constexpr float kRevealSeconds = 0.5f;
  static Item_Search& Build(GameObject& node);

  Image* image_front = nullptr;
  GameObject* obj_cover = nullptr;
  Image* image_cover = nullptr;
  Animator* anim = nullptr;
  std::shared_ptr<const AnimationClip> anim_uncover;
  GameObject* obj_smoke = nullptr;
  ParticleEmitter* ps_smoke = nullptr;
  GameObject* obj_find = nullptr;
  ParticleEmitter* ps_find = nullptr;
  Button* button = nullptr;

  Event_Search* view = nullptr;
  bool is_treasure = false;
  bool is_open = false;
  bool is_turning = false;

  void Initialize(Event_Search& search_view, int idx, bool treasure);
  // A card turned before the view was shown (the event was left and opened again).
  void Show_Opened();
  void OnClick();

 private:
  Routine play_uncover();
  void Reveal(bool with_effect);
};

}  // namespace tidebook
