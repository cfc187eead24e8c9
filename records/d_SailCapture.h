/*
 * Declares a snapshot record whose stored form differs from its working form. Code fills and reads
 * the public vectors and maps, while the maps are stored as private json_ texts. Fields lists what
 * is stored, DerivedTexts ties each text to its map, and SaveSetting and LoadSetting carry the
 * data between the two forms. After loading through Fields, the maps therefore hold the stored
 * data only once LoadSetting has run.
 */
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "records/DictionaryReading.h"
#include "records/d_Base.h"
#include "tables/e_ClassType.h"
#include "tables/e_EffectType.h"

namespace tidebook {

// Forward declarations are enough here, since both types appear only behind pointers and
// references.
class d_Sailor;
class d_Ship;

// The crew and the ship as they were when an event was drawn, and the totals of what the
// event's results changed, for its result logs. Only crew indexes 0 to 3 (the captain and three
// sailors) keep item and effect totals.
class d_SailCapture : public d_Base {
 public:
  using EffectTotals = std::map<e_EffectType, std::int32_t>;
  // Self is a template parameter so that one list serves const and mutable objects alike. Being a
  // member gives it access to the private texts. A new stored member has to be added here as well,
  // with its name.
  template <typename Self, typename Visit>
  static void Fields(Self& self, Visit&& visit) {
    visit("gold", self.gold);
    visit("food", self.food);
    visit("ship_hp", self.ship_hp);
    visit("list_cargo", self.list_cargo);
    visit("sailor_morale", self.sailor_morale);
    visit("sailor_level", self.sailor_level);
    visit("sailor_exp", self.sailor_exp);
    visit("sailor1_add_item", self.sailor1_add_item);
    visit("sailor2_add_item", self.sailor2_add_item);
    visit("sailor3_add_item", self.sailor3_add_item);
    visit("sailor4_add_item", self.sailor4_add_item);
    visit("sailor1_remove_item", self.sailor1_remove_item);
    visit("sailor2_remove_item", self.sailor2_remove_item);
    visit("sailor3_remove_item", self.sailor3_remove_item);
    visit("sailor4_remove_item", self.sailor4_remove_item);
    visit("sailor_death", self.sailor_death);
    visit("sailor_missing", self.sailor_missing);
    // The maps themselves are not visited; they travel as these texts.
    visit("json_ship_effect", self.json_ship_effect);
    visit("json_sailor1_effect", self.json_sailor1_effect);
    visit("json_sailor2_effect", self.json_sailor2_effect);
    visit("json_sailor3_effect", self.json_sailor3_effect);
    visit("json_sailor4_effect", self.json_sailor4_effect);
    visit("json_sailor_class", self.json_sailor_class);
  }

  // The stored texts written from dictionaries, each with its dictionary.
  template <typename Self, typename Visit>
  static void DerivedTexts(Self& self, Visit&& visit) {
    // A new dictionary needs its pair here and matching lines in Fields, SaveSetting, LoadSetting
    // and operator==.
    visit(self.json_ship_effect, self.ship_effect);
    visit(self.json_sailor1_effect, self.sailor1_effect);
    visit(self.json_sailor2_effect, self.sailor2_effect);
    visit(self.json_sailor3_effect, self.sailor3_effect);
    visit(self.json_sailor4_effect, self.sailor4_effect);
    visit(self.json_sailor_class, self.sailor_class);
  }

  std::int32_t gold = 0;
  std::int32_t food = 0;
  std::int32_t ship_hp = 0;
  std::vector<std::int32_t> list_cargo;
  // These per-sailor vectors share their index with sailor_death and sailor_missing, and
  // Initialize fills them to equal length.
  std::vector<std::int32_t> sailor_morale;
  std::vector<std::int32_t> sailor_level;
  std::vector<std::int32_t> sailor_exp;
  // The digit in the name is the crew index plus one, so sailor1 is index 0.
  std::vector<std::int32_t> sailor1_add_item;
  std::vector<std::int32_t> sailor2_add_item;
  std::vector<std::int32_t> sailor3_add_item;
  std::vector<std::int32_t> sailor4_add_item;
  std::vector<std::int32_t> sailor1_remove_item;
  std::vector<std::int32_t> sailor2_remove_item;
  std::vector<std::int32_t> sailor3_remove_item;
  std::vector<std::int32_t> sailor4_remove_item;
  EffectTotals ship_effect;
  EffectTotals sailor1_effect;
  EffectTotals sailor2_effect;
  EffectTotals sailor3_effect;
  EffectTotals sailor4_effect;
  // Keyed by crew index and sparse: a member without an entry had no class recorded.
  std::map<std::int32_t, e_ClassType> sailor_class;
  std::vector<bool> sailor_death;
  std::vector<bool> sailor_missing;

  // Takes the snapshot; every total starts empty.
  void Initialize(const std::vector<d_Sailor*>& crew, const d_Ship& ship);
  void Add_ShipStat(e_EffectType type, std::int32_t value);
  void Add_SailorStat(std::int32_t index, e_EffectType type, std::int32_t value);
  // The new sub class of the crew member at the index (any index, not only the first four).
  void Add_SailorClass(std::int32_t index, e_ClassType sub_class);
  void Add_AddItem(std::int32_t index, std::int32_t item_id);
  void Add_RemoveItem(std::int32_t index, std::int32_t item_id);

  void SaveSetting() override;
  void LoadSetting() override;

  bool operator==(const d_SailCapture& other) const;

 private:
  // These texts go stale as soon as a map changes and are brought up to date by SaveSetting.
  std::string json_ship_effect;
  std::string json_sailor1_effect;
  std::string json_sailor2_effect;
  std::string json_sailor3_effect;
  std::string json_sailor4_effect;
  std::string json_sailor_class;

  // nullptr for an index outside 0 to 3.
  EffectTotals* SailorEffect(std::int32_t index);
  std::vector<std::int32_t>* AddedItems(std::int32_t index);
  std::vector<std::int32_t>* RemovedItems(std::int32_t index);

  using EffectsReading = DictionaryReading<e_EffectType, std::int32_t>;
  // One reading object belongs to each dictionary and is passed the same text and map pair on each
  // load, so they must not be swapped.
  EffectsReading ship_effect_reading_;
  EffectsReading sailor1_effect_reading_;
  EffectsReading sailor2_effect_reading_;
  EffectsReading sailor3_effect_reading_;
  EffectsReading sailor4_effect_reading_;
  DictionaryReading<std::int32_t, e_ClassType> sailor_class_reading_;
};

}  // namespace tidebook
