/*
 * Collects the effects of one event on a crew: starting values copied from the sailors and the
 * ship, then running totals and item lists built up by the Add_ methods. Initialize has to come
 * first because it wipes the whole object. Per-sailor effects and items go through an index lookup
 * that gives nullptr beyond the fourth sailor, and such calls are dropped. SaveSetting turns the
 * dictionaries into texts and LoadSetting reads them back.
 */
#include "records/d_SailCapture.h"

#include <algorithm>
#include <limits>

#include "records/Serialization.h"
#include "records/d_Sailor.h"
#include "records/d_Ship.h"

namespace tidebook {

namespace {

using Effects = Serialization<e_EffectType, std::int32_t>;
using Classes = Serialization<std::int32_t, e_ClassType>;

// Adds in 64 bits and clamps, so a total sticks at the 32-bit limit instead of wrapping:
// 2147483000 plus 1000 is stored as 2147483647. A type seen for the first time starts at 0, and
// even a value of 0 leaves an entry behind, which operator== will notice.
void AddTo(std::map<e_EffectType, std::int32_t>& totals, e_EffectType type, std::int32_t value) {
  const std::int64_t sum = std::int64_t{totals[type]} + value;
  totals[type] = static_cast<std::int32_t>(std::clamp<std::int64_t>(
      sum, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()));
}

}  // namespace

// gold and food are not taken from the arguments and stand at 0 after this call, so a caller that
// wants them must set them afterwards.
void d_SailCapture::Initialize(const std::vector<d_Sailor*>& crew, const d_Ship& ship) {
  *this = d_SailCapture{};
  ship_hp = ship.durability;
  list_cargo = ship.list_cargo_id;
  // The five vectors grow in step, so position i in each of them describes crew[i]. The pointers
  // are dereferenced unchecked and must not be null.
  for (const d_Sailor* sailor : crew) {
    sailor_morale.push_back(sailor->GetMoraleLevel());
    sailor_level.push_back(sailor->lv);
    sailor_exp.push_back(sailor->exp);
    sailor_death.push_back(sailor->state == eSailorState::Death);
    sailor_missing.push_back(sailor->state == eSailorState::Missing);
  }
}

void d_SailCapture::Add_ShipStat(e_EffectType type, std::int32_t value) { AddTo(ship_effect, type, value); }

void d_SailCapture::Add_SailorStat(std::int32_t index, e_EffectType type, std::int32_t value) {
  if (EffectTotals* totals = SailorEffect(index)) AddTo(*totals, type, value);
}

// A later call for the same index replaces the earlier class. Only negative indexes are refused.
void d_SailCapture::Add_SailorClass(std::int32_t index, e_ClassType sub_class) {
  if (index >= 0) sailor_class[index] = sub_class;
}

// Ids are kept in call order, and an item added twice is listed twice.
void d_SailCapture::Add_AddItem(std::int32_t index, std::int32_t item_id) {
  if (auto* items = AddedItems(index)) items->push_back(item_id);
}

void d_SailCapture::Add_RemoveItem(std::int32_t index, std::int32_t item_id) {
  if (auto* items = RemovedItems(index)) items->push_back(item_id);
}

// Has to run before the object is written through Fields, which visits the texts and not the
// dictionaries.
void d_SailCapture::SaveSetting() {
  Effects::WriteJsonText(ship_effect, json_ship_effect);
  Effects::WriteJsonText(sailor1_effect, json_sailor1_effect);
  Effects::WriteJsonText(sailor2_effect, json_sailor2_effect);
  Effects::WriteJsonText(sailor3_effect, json_sailor3_effect);
  Effects::WriteJsonText(sailor4_effect, json_sailor4_effect);
  Classes::WriteJsonText(sailor_class, json_sailor_class);
}

void d_SailCapture::LoadSetting() {
  ship_effect_reading_.Read(json_ship_effect, ship_effect);
  sailor1_effect_reading_.Read(json_sailor1_effect, sailor1_effect);
  sailor2_effect_reading_.Read(json_sailor2_effect, sailor2_effect);
  sailor3_effect_reading_.Read(json_sailor3_effect, sailor3_effect);
  sailor4_effect_reading_.Read(json_sailor4_effect, sailor4_effect);
  sailor_class_reading_.Read(json_sailor_class, sailor_class);
}

// Comparing the dictionaries makes the result independent of whether SaveSetting has run on either
// side.
bool d_SailCapture::operator==(const d_SailCapture& other) const {
  // The json_ texts are only the stored form of the dictionaries compared here.
  return gold == other.gold && food == other.food && ship_hp == other.ship_hp && list_cargo == other.list_cargo &&
         sailor_morale == other.sailor_morale && sailor_level == other.sailor_level &&
         sailor_exp == other.sailor_exp && sailor1_add_item == other.sailor1_add_item &&
         sailor2_add_item == other.sailor2_add_item && sailor3_add_item == other.sailor3_add_item &&
         sailor4_add_item == other.sailor4_add_item && sailor1_remove_item == other.sailor1_remove_item &&
         sailor2_remove_item == other.sailor2_remove_item && sailor3_remove_item == other.sailor3_remove_item &&
         sailor4_remove_item == other.sailor4_remove_item && ship_effect == other.ship_effect &&
         sailor1_effect == other.sailor1_effect && sailor2_effect == other.sailor2_effect &&
         sailor3_effect == other.sailor3_effect && sailor4_effect == other.sailor4_effect &&
         sailor_class == other.sailor_class && sailor_death == other.sailor_death &&
         sailor_missing == other.sailor_missing;
}

// The index counts from 0 but the members from 1, so index 2 selects sailor3_effect. The pointer
// leads into this object and is valid only while it lives.
d_SailCapture::EffectTotals* d_SailCapture::SailorEffect(std::int32_t index) {
  switch (index) {
    case 0: return &sailor1_effect;
    case 1: return &sailor2_effect;
    case 2: return &sailor3_effect;
    case 3: return &sailor4_effect;
    default: return nullptr;
  }
}

std::vector<std::int32_t>* d_SailCapture::AddedItems(std::int32_t index) {
  switch (index) {
    case 0: return &sailor1_add_item;
    case 1: return &sailor2_add_item;
    case 2: return &sailor3_add_item;
    case 3: return &sailor4_add_item;
    default: return nullptr;
  }
}

std::vector<std::int32_t>* d_SailCapture::RemovedItems(std::int32_t index) {
  switch (index) {
    case 0: return &sailor1_remove_item;
    case 1: return &sailor2_remove_item;
    case 2: return &sailor3_remove_item;
    case 3: return &sailor4_remove_item;
    default: return nullptr;
  }
}

}  // namespace tidebook
