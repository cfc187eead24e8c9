#pragma once

#include "engine/render/Color.h"
#include "engine/render/Palette.h"
#include "ui/frame/Paper_Base.h"

namespace tidebook {

class GameObject;
class Item_Story;
class Label;
class d_Story;

// The title page: continue the current story, start a new one, pick a saved one, settings.
class Paper_Main : public Paper_Base {
 public:
  static void BuildView(GameObject& view);

  Color dimmed_color = palette::FadedInk;
  Color activated_color = palette::Ink;
  Label* saved_story = nullptr;
  Label* continue_story = nullptr;
  Item_Story* continue_story_item = nullptr;
  bool activated_continue = false;
  d_Story* story_data = nullptr;

  void OnClick_NewStory();
  void OnClick_Story();
  void OnClick_Setting();
  void OnClick_Continue();
  void StartPaper() override;
  void RefreshPaper() override;
};

}  // namespace tidebook
