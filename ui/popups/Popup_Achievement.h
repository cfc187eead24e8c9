#pragma once

#include <cstdint>
#include <vector>

#include "ui/frame/Popup_Base.h"

namespace tidebook {

class GameObject;
class Label;
class ProgressBar;
class ScrollList;
class d_Achievement;

// The captain's achievements and how far the story has come; once every one is reached, the
// class's ending instead.
class Popup_Achievement : public Popup_Base {
 public:
  static void BuildView(GameObject& view);
  // Lets the game's achievement command open this popup.
  static void ConnectToGame();

  GameObject* obj_achievment = nullptr;
  GameObject* obj_ending = nullptr;
  ProgressBar* slider_goal = nullptr;
  Label* text_goal = nullptr;
  ScrollList* scroll = nullptr;
  Label* ending_comment = nullptr;
  float all_progress = 0.0f;
  d_Achievement* d_achi = nullptr;
  std::vector<std::int32_t> list_now_complete;

  void Initialize(const std::vector<std::int32_t>& now_complete);
  bool ShowsEnding() const;
  void OnClick_Ok();
};

}  // namespace tidebook
