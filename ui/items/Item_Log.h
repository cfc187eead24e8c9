#pragma once

#include <string>

#include "ui/frame/Item_Base.h"

namespace tidebook {

class GameObject;
class Image;
class Item_Card;
class Label;
class d_Log;
class d_Sailor;
class d_Ship;

// The lists that show log lines hand them out by index: the event view, the day results and
// the port log.
class LogListOwner {
 public:
  virtual ~LogListOwner() = default;
  virtual const d_Log* Log_At(int idx) const = 0;
};

// One log line: a text, a check, a duel, or what changed for the wallet, the ship or a sailor.
class Item_Log : public Item_Base {
 public:
  static constexpr float kRowHeight = 132.0f;
  // Lays the line out on node at this width and gives its component.
  static Item_Log& Build(GameObject& node, float width);

  GameObject* obj_text = nullptr;
  Label* text_log = nullptr;
  GameObject* obj_row = nullptr;
  Image* image_background = nullptr;
  Item_Card* card_first = nullptr;
  Item_Card* card_second = nullptr;
  Image* image_cross = nullptr;
  Image* image_ship = nullptr;
  Image* image_icon = nullptr;
  Image* image_icon_second = nullptr;
  Label* text_name = nullptr;
  Label* text_value = nullptr;
  Image* image_check = nullptr;
  float width = 0.0f;

  void Initialize(const d_Log& log);
  void ScrollCellIndex(int idx) override;

 private:
  void Reset();
  void ShowText(const std::string& text);
  void ShowCheck(const d_Log& log);
  void ShowDuel(const d_Log& log);
  void ShowSignedValue(const std::string& name, int value, bool signed_plus);
  void ShowCondition(const d_Log& log);
  // A crew member by its voyage index; a port line names its sailor by uid.
  d_Sailor* Sailor(const d_Log& log) const;
  d_Sailor* SailorByIndex(int index) const;
  void ShowSailorCard(Item_Card& card, d_Sailor* sailor);
  void ShowShip(const d_Ship* ship);
  void PlaceIcon(Image& icon, float x);
  void PlaceName(float x);
};

}  // namespace tidebook
