#pragma once

#include <array>
#include <vector>

#include "ui/frame/Paper_Base.h"

namespace tidebook {

class GameObject;
class Label;
class d_Chapter;

// Where the next voyage goes: a carousel of the story's chapters with their story, level and
// the distance already sailed there.
class Paper_Chapter : public Paper_Base {
 public:
  static void BuildView(GameObject& view);

  std::array<GameObject*, 2> itmes_tran{};
  GameObject* obj_left_button = nullptr;
  GameObject* obj_right_button = nullptr;
  GameObject* obj_back_button = nullptr;
  GameObject* obj_ok_button = nullptr;
  Label* text_sail_dis = nullptr;
  Label* text_name = nullptr;
  Label* text_story = nullptr;
  Label* text_level = nullptr;
  float item_interval = 50.0f;
  float item_speed = 2000.0f;
  int cur_item_index = 0;
  int cur_chapter_index = 0;
  float item_width = 0.0f;
  std::vector<d_Chapter>* chapters = nullptr;

  void StartPaper() override;
  void OnPrevious();
  void OnNext();
  void OnOk();
  void OnBack();

 private:
  void Setup();
  void FillTexts();
  void ShowButtons(bool active);
  void ShowPicture(int item, int chapter);
  Routine play_slide(int direction);
};

}  // namespace tidebook
