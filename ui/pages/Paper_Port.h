#pragma once

#include <array>

#include "rules/ChangeListeners.h"
#include "ui/frame/Paper_Base.h"

namespace tidebook {

class GameObject;
class Label;
class Image;
class Port_Base;
class SwipePager;
class d_Story;
class d_Wallet;

// The port: the crew, port and captain views behind three tabs, under the wallet line.
class Paper_Port : public Paper_Base {
 public:
  static void BuildView(GameObject& view);

  std::array<Port_Base*, 3> list_view{};
  std::array<GameObject*, 3> obj_button_on{};
  int view_index = 1;
  Label* text_sail_count = nullptr;
  Label* text_gold = nullptr;
  bool button_lock = true;
  // The views lie side by side: a horizontal drag turns from one to the next.
  SwipePager* scroll = nullptr;
  // One dot per view, the shown one in brass.
  std::array<Image*, 3> image_page_dots{};
  d_Story* cur_story = nullptr;

  void StartPaper() override;
  void RefreshPaper() override;
  void OnClick_Crew();
  void OnClick_Port();
  // The settings, also reachable while the tutorial points at them.
  void OnClick_Option();
  void OnClick_Captain();

  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  d_Story* Story();
  void SetupViews();
  void RefreshWallet();
  // The summary of the stay in port, after a first entry or a voyage that has just ended.
  void ShowFreePort();
  void ShowView(int index);
  // The page scroll works once the tutorial is over and the page has come into view.
  void ApplyScrollRule();
  // Places the views for a drag offset: the shown one moved by it, the neighbour it uncovers
  // beside it.
  void SlideViews(float offset);

  ChangeListeners<const d_Wallet&>::Id wallet_listener_ = 0;
};

}  // namespace tidebook
