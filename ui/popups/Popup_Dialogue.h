#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>

#include "engine/core/Routine.h"
#include "tables/e_DialogueTrigerType.h"
#include "ui/frame/Popup_Base.h"

namespace tidebook {

class AnimationClip;
class Animator;
class GameObject;
class Label;
class d_Sailor;
class l_Dialogue;

// A speech bubble over a figure or a card, part of the view that shows it: a line chosen by
// the crew rules opens, stays a while and closes. It never joins the list of open popups.
class Popup_Dialogue : public Popup_Base {
 public:
  static constexpr float kWidth = 560.0f;
  static constexpr float kHeight = 150.0f;
  // From the point the tail touches to the bubble's far edge: its tail and its height.
  static constexpr float kTailLength = 27.0f;
  static constexpr float kReach = kHeight + kTailLength;
  // Lays the bubble out under parent, its tails pointing at parent's origin.
  static Popup_Dialogue& Build(GameObject& parent);
  // Which of the four tails points at a speaker x units from the bubble's anchor.
  static int TailIndex(float x);
  // For a speaker speaker_x units into a row row_width wide: the x to hand Initialize, and to
  // take off the anchor, so the tail stays on the speaker and the bubble within the row where
  // it fits (on a log sheet a bubble is more than half the row).
  static float ShiftInside(float speaker_x, float row_width);

  GameObject* obj_dialogue = nullptr;
  Animator* anim = nullptr;
  std::shared_ptr<const AnimationClip> anim_open;
  std::shared_ptr<const AnimationClip> anim_close;
  Label* text_message = nullptr;
  GameObject* obj_default_bg = nullptr;
  GameObject* obj_powerful_bg = nullptr;
  GameObject* obj_up = nullptr;
  GameObject* obj_down = nullptr;
  GameObject* tran_up = nullptr;
  GameObject* tran_down = nullptr;
  std::array<GameObject*, 4> obj_up_arrow{};
  std::array<GameObject*, 4> obj_down_arrow{};
  bool is_up = false;
  bool is_playing = false;
  float x_pos = 0.0f;
  const d_Sailor* sailor = nullptr;
  const l_Dialogue* dialogue = nullptr;
  std::function<void()> on_close_handler;
  bool Is_Finish = true;

  void Initialize(bool up, float x, e_DialogueTrigerType triger, const d_Sailor& data,
                  std::function<void()> callback = {}, std::int32_t gift_item_id = 0);
  // Closes at once (the duel view cuts a line short).
  void Hide();

  void OnEnable() override;

 private:
  Routine loop_speech();
  void Finish();
  void Place(bool up, float x);

  RoutineId speech_ = 0;
};

}  // namespace tidebook
