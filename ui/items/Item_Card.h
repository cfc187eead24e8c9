#pragma once

#include <functional>
#include <string>
#include <vector>

#include "ui/frame/Item_Base.h"

namespace tidebook {

class Button;
class GameObject;
class Image;
class Label;
class d_Sailor;
class l_Enemy;

// The lists that hand out crew cards by index: the crew tab of the port (tag "CrewTab") and the
// waiting list of the sailing popup (tag "SailPopup"). The sailing popup also redraws itself
// once a card has moved its sailor onto or off the ship.
class CrewCardOwner {
 public:
  virtual ~CrewCardOwner() = default;
  virtual d_Sailor* CrewCard_Sailor(const std::string& tag, int idx) = 0;
  virtual void CrewCard_Changed() {}
};

// A sailor's or an enemy's portrait card: background, picture, morale, level, condition marks
// and the state the sailor is in.
class Item_Card : public Item_Base {
 public:
  static constexpr float kWidth = 168.0f;
  static constexpr float kHeight = 208.0f;
  // The square a card stands in: its height, the card being narrower than tall.
  static constexpr float kSize = kHeight;
  static constexpr const char* kCrewTab = "CrewTab";
  static constexpr const char* kSailPopup = "SailPopup";
  // Lays the card out on node, height tall (kWidth × kHeight at the natural size), and gives
  // its component.
  static Item_Card& Build(GameObject& node, float height = kHeight);

  Image* image_background = nullptr;
  Button* button = nullptr;
  Image* image_icon = nullptr;
  Image* image_morale = nullptr;
  Image* image_level = nullptr;
  Label* text_level = nullptr;
  std::vector<Image*> list_debuff;
  Image* image_state = nullptr;

  // Which list a cell takes its sailor from; set by the layout of the owner.
  std::string tag;
  bool is_button = false;
  // In the sailing popup a click moves the sailor; on_ship tells which way.
  bool is_sail = false;
  bool is_on_ship = false;
  d_Sailor* data = nullptr;
  CrewCardOwner* sail_owner = nullptr;
  // What a press does outside the sailing popup; without one a button card opens the sheet.
  std::function<void(d_Sailor&)> click_handler;

  void Initialize(bool _is_button, d_Sailor* sailor);
  // A card of the sailing popup: the ship's list (on_ship) or the waiting list.
  void Initialize_Sail(d_Sailor* sailor, bool on_ship, CrewCardOwner& owner);
  // Portrait only, for a line of a log: no button, morale, marks or state.
  void Initialize_Simple(d_Sailor* sailor);
  void Initialize_Enemy(const l_Enemy& enemy);
  // No sailor: the empty frame a condition line shows while nobody is picked.
  void Initialize_Empty();
  void ScrollCellIndex(int idx) override;
  void OnClick();

 private:
  void ShowSailor(const d_Sailor& sailor, bool details);
  void ShowState(const d_Sailor& sailor);
  void HideDetails();
};

}  // namespace tidebook
