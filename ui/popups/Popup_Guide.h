#pragma once

#include <vector>

#include "tables/e_GuideCategory.h"
#include "ui/frame/Popup_Base.h"

namespace tidebook {

class GameObject;
class ScrollList;
class l_Guide;
class l_GuideContents;

// The player's guide: the list of topics, and the pages of one topic turned side by side.
class Popup_Guide : public Popup_Base {
 public:
  static void BuildView(GameObject& view);

  GameObject* obj_List = nullptr;
  GameObject* obj_Information = nullptr;
  ScrollList* scroll_list = nullptr;
  ScrollList* scroll_info = nullptr;
  bool is_watching_guide = false;
  int direct_index = 0;
  std::vector<const l_GuideContents*> list_guide_desc;

  const l_Guide* CurGuide() const { return select_guilde; }

  // The list of topics.
  void Initialize();
  // Straight to the page tid of a topic (a duel skill's own page).
  void Initialize_Goto(e_GuideCategory category, int tid);
  void OnClick_Guide(e_GuideCategory category);
  void OnClick_Back();

 private:
  void SelectCategory(e_GuideCategory category);
  void setup_view();

  const l_Guide* select_guilde = nullptr;
};

}  // namespace tidebook
