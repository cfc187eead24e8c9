#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "tables/e_DialogueTrigerType.h"
#include "tables/e_EffectType.h"
#include "tables/e_Language.h"
#include "ui/frame/Popup_Base.h"

namespace tidebook {

class Button;
class GameObject;
class Image;
class Item_Base;
class Item_Card;
class Label;
class Popup_Dialogue;
class ProgressBar;
class ScrollList;
class d_Sailor;
class d_Story;

// One crew member's sheet: level and experience, stats, conditions and items, and what may be
// done with them where it was opened (fire, recruit or send away, buy experience, give a gift).
class Popup_SailorInfo : public Popup_Base {
 public:
  struct StatMessage {
    bool is_decreased = false;
    bool is_increased = false;
    bool is_percent = false;
    std::string name;
    std::int32_t value = 0;
  };

  static constexpr e_Language kLetGo{40330};
  static void BuildView(GameObject& view);

  GameObject* obj_title1 = nullptr;
  GameObject* obj_title2 = nullptr;
  GameObject* obj_fire_button = nullptr;
  Item_Card* sailor_card = nullptr;
  GameObject* obj_card_holder = nullptr;
  Label* text_class = nullptr;
  Label* text_name = nullptr;
  ProgressBar* slider_exp = nullptr;
  Label* text_exp = nullptr;
  Popup_Dialogue* dialogue = nullptr;
  GameObject* obj_general_on_btn = nullptr;
  GameObject* obj_general_off_btn = nullptr;
  GameObject* obj_condition_on_btn = nullptr;
  GameObject* obj_condition_off_btn = nullptr;
  GameObject* obj_item_on_btn = nullptr;
  GameObject* obj_item_off_btn = nullptr;
  GameObject* obj_general = nullptr;
  GameObject* obj_condition = nullptr;
  GameObject* obj_condition_empty = nullptr;
  GameObject* obj_item = nullptr;
  GameObject* obj_item_empty = nullptr;
  Label* text_strength = nullptr;
  Label* text_fortitude = nullptr;
  Label* text_insight = nullptr;
  Image* image_active = nullptr;
  Image* image_passive = nullptr;
  ScrollList* scroll_skills = nullptr;
  ScrollList* scroll_debuff = nullptr;
  ScrollList* scroll_item = nullptr;
  GameObject* obj_Ok_btn = nullptr;
  GameObject* obj_Captain_max = nullptr;
  GameObject* obj_Captain_bonus = nullptr;
  GameObject* obj_Deny_btn = nullptr;
  GameObject* obj_Accept_btn = nullptr;
  GameObject* obj_Sailor_max = nullptr;
  GameObject* obj_Sailor_bonus = nullptr;
  GameObject* obj_Gift_btn = nullptr;
  Label* text_bounus_captain = nullptr;
  Label* text_bounus_sailor = nullptr;

  bool is_story = false;
  bool is_tavern = false;
  bool is_enough = false;
  bool is_bonus = false;
  bool is_sailing = false;
  bool is_event_ongoing = false;
  int tavern_index = 0;
  int select_tab = 0;
  Item_Base* tavern_ui = nullptr;
  Item_Card* card_ui = nullptr;
  d_Sailor* sailor_data = nullptr;
  d_Sailor* captain_data = nullptr;
  d_Story* story_data = nullptr;
  std::vector<StatMessage> list_stat;

  bool is_gifted() const;
  bool is_captain() const;
  bool is_Sailing() const;
  bool is_missing() const;
  d_Sailor* Sailor() const { return sailor_data; }

  void Initialize(d_Sailor* data);
  // From a crew card of an event: experience may be bought here.
  void Initialize_Card(d_Sailor* data, Item_Card* card);
  // The recruit waiting in a tavern slot: accept or send away.
  void Initialize_Tavern(int index, Item_Base* item_tavern);
  // A captain being chosen for a new story: no story of its own yet.
  void Initialize_Story(d_Sailor* data);
  // Rebuilds everything from the records (after a gift, a bonus or a sale).
  void Rebuild();
  // The sailor says a line of the trigger, when nothing is being said.
  void Say(e_DialogueTrigerType trigger, std::int32_t gift_item_id = 0);

  void OnClick_Tab(int tab);
  void OnClick_Skill(bool active);
  void OnClick_Fire();
  void OnClick_Deny();
  void OnClick_Accept();
  void OnClick_Bonus();
  void OnClick_Gift();
  void OnClick_Ok();

 private:
  void setup_top();
  void setup_middle();
  void setup_bottom();
  void setup_stat_list();
  std::int32_t ShownStat(e_EffectType type) const;
  void RedrawCard();
};

}  // namespace tidebook
