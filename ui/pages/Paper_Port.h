#pragma once

#include <array>

#include "rules/ChangeListeners.h"
#include "ui/frame/Paper_Base.h"

namespace tidebook {

class GameObject;
class Label;
class Port_Base;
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

 private:
  void SetupViews();
  void RefreshWallet();
  // The summary of the stay in port, after a first entry or a voyage that has just ended.
  void ShowFreePort();
  void ShowView(int index);

  ChangeListeners<const d_Wallet&>::Id wallet_listener_ = 0;
};

}  // namespace tidebook
