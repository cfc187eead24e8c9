#pragma once

#include <cstddef>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/core/RectF.h"

#include "records/eTutorial.h"
#include "ui/frame/Popup_Base.h"
#include "ui/popups/TutorialPlan.h"

namespace tidebook {

class GameObject;
class Label;
class TutorialTarget;

// The tutorial over everything else: each step shows a message with its buttons, a pointer at
// the one control to touch next, a lock over the screen, or nothing; some steps move on by
// themselves. It follows the stored step and the popups open at the moment.
class Popup_Tutorial : public Popup_Base {
 public:
  // The controls the pointers mark, by the name a screen gives its TutorialTarget.
  static constexpr const char* kPointers[] = {
      "obj_tuto_3_2",         "obj_tuto_3_3",          "obj_tuto_3_4",          "obj_tuto_3_5",
      "obj_tuto_4_2",         "obj_tuto_4_3",          "obj_tuto_4_5",          "obj_tuto_4_6",
      "obj_tuto_4_7",         "obj_tuto_5_2",          "obj_tuto_5_3",          "obj_tuto_5_4",
      "obj_tuto_5_5",         "obj_tuto_5_6",          "obj_tuto_event_button", "obj_tuto_event_next",
      "obj_tuto_event_choice", "obj_tuto_7_3",         "obj_tuto_7_4",          "obj_tuto_7_5",
      "obj_tuto_7_8",         "obj_tuto_7_9",          "obj_tuto_7_11",         "obj_tuto_7_14",
      "obj_tuto_8_2",         "obj_tuto_8_3"};

  static void BuildView(GameObject& view);
  // Opens the overlay over the page that has just turned in, while the story's tutorial runs.
  static Popup_Tutorial* OpenIfRunning(std::function<void()> on_finish = {});

  GameObject* obj_message = nullptr;
  Label* text_message = nullptr;
  GameObject* obj_next_btn = nullptr;
  GameObject* obj_skip_btn = nullptr;
  GameObject* obj_ok_btn = nullptr;
  GameObject* obj_screen_lock = nullptr;
  std::map<std::string, GameObject*> obj_pointers;
  eTutorial cur_state = eTutorial::None;
  std::function<void()> on_finish_handler;

  void setup_data();
  void setup_state();
  void Initialize();
  void Refresh();
  void OnClick_Next();
  void OnClick_Skip();
  // The pointer shown now, or none.
  GameObject* ShownPointer() const;

  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  void Update() override;

 private:
  static TutorialPlan::Scene CurrentScene();
  void Unsubscribe();
  void HideAll();
  void PlacePointer();
  std::vector<RectF> SightsAround(const TutorialTarget& target) const;

  std::uint64_t subscription_ = 0;
  bool subscribed_ = false;
  const void* seen_paper_ = nullptr;
  // A step the plan takes in the game (starting the tutorial, reporting a step reached) runs on
  // the next update, never while the overlay is being laid out.
  std::function<void()> pending_step_;
  std::size_t seen_popups_ = 0;
  // The target's frame the hand was last placed for: it moves only when the target does.
  RectF placed_box_;
  const GameObject* placed_pointer_ = nullptr;
};

}  // namespace tidebook
