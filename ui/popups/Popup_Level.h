/*
 * Declares the popup for level changes: the widgets that BuildView fills in, the amounts and rows
 * that each Initialize call rebuilds from nothing, and the private steps those two calls share.
 */
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/render/Color.h"
#include "engine/render/Palette.h"
#include "tables/e_EffectType.h"
#include "tables/e_Language.h"
#include "ui/frame/Popup_Base.h"

namespace tidebook {

class GameObject;
class Image;
class Label;
class ScrollList;
class d_Sailor;
class d_Ship;

// What a level gained or lost changed: a sailor's or the captain's stats over every level of the
// change, or a ship's after an upgrade.
class Popup_Level : public Popup_Base {
 public:
  // One row of the list, with its name already looked up in the player's language. A loss has a
  // negative value and is_increased false.
  struct StatMessage {
    bool is_increased = false;
    bool is_captain = false;
    bool is_percent = false;
    std::string name;
    std::int32_t value = 0;
  };

  static void BuildView(GameObject& view);

  GameObject* obj_sailor_title = nullptr;
  GameObject* obj_captain_title = nullptr;
  GameObject* obj_ship_title = nullptr;
  Image* image_picture = nullptr;
  Color color_level_up = palette::Moss;
  Color color_level_down = palette::SignalRed;
  Label* text_pre_level = nullptr;
  Label* text_next_level = nullptr;
  Label* text_list_name = nullptr;
  ScrollList* scroll = nullptr;
  bool is_increased = false;
  bool is_captain = false;
  // Amounts per stat, cleared by each Initialize call. For a sailor they are sums over the levels
  // before the sign of a fall is applied.
  std::map<e_EffectType, std::int32_t> dic_stat;
  // The rows in display order; its size is the number of cells given to the scroll list.
  std::vector<StatMessage> list_stat;

  void Initialize_Sailor(const d_Sailor& sailor);
  void Initialize_Ship(const d_Ship& ship);

 private:
  void ShowHeading(GameObject* heading, e_Language list_title);
  void ShowLevels(std::int32_t from, std::int32_t to, bool rise);
  void AddRow(e_EffectType type, std::int32_t value, bool captain);
  void ShowList();
};

}  // namespace tidebook
