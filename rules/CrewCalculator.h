#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "records/d_Item.h"
#include "records/d_Log.h"
#include "tables/e_DialogueConditionType.h"
#include "tables/e_DialogueTrigerType.h"
#include "tables/e_EffectType.h"

namespace tidebook {

class d_Sail;
class d_Sailor;
class d_Ship;
class d_Story;
class d_TavernSlot;
class l_Dialogue;
class l_EventChoice;

// The crew formulas: the buffs sailors give one another, the rebel, the ship's daily speed, the
// port's repair and cure numbers, missing sailors coming home and the choice of a spoken line.
class CrewCalculator {
 public:
  using StatDictionary = std::map<e_EffectType, std::int32_t>;

  struct ClinicCure {
    std::int32_t cost = 0;
    std::int32_t time = 0;  // seconds
    bool operator==(const ClinicCure&) const = default;
  };

  // Base values plus items and conditions, each item id counted once per list.
  static StatDictionary Calc_FinalStat(const StatDictionary& base, const std::vector<d_Item>& items,
                                       const std::vector<d_Item>& conditions);

  // Every free crew member's buffs become what the other free members pass on through the link
  // table; members who are not free keep theirs. Then the hull is resized to the crew's Ship_HP.
  static void Calc_SailorBuff(d_Sail& voyage, d_Ship& ship);
  // The same for a revolt duel: the rebel neither gives nor receives, and keeps his own.
  static void Calc_SailorBuff_Revolt(d_Sail& voyage);
  // The crew index of the rebel (captain skipped): the highest unbuffed value of the choice's
  // first stat for a positive choice value, the lowest for a negative one, the first sailor for 0;
  // ties keep the earlier one. -1 when nobody but the captain sails.
  static std::int32_t Calc_RevoltSailor(const l_EventChoice& choice, const std::vector<d_Sailor*>& crew);
  // The signed distance of one day; negative on the way home.
  static std::int32_t Calc_SailSpeed(const d_Sail& voyage, const d_Ship& ship);
  // Seconds of repair: the level row's time, longer the more the hull is damaged.
  static std::int32_t Calc_RepairShip(const d_Ship& ship);
  // A finished tavern cure: the slot's share of the maximum morale back, and free again.
  static void Calc_MoraleCure(d_Sailor& sailor, const d_TavernSlot& slot);
  // One clinic cure treats every clinic-curable condition, one after another: the price and the
  // time are the sums over the conditions (a condition carried twice counts once, as its effects
  // do). Sums beyond the 32-bit range saturate.
  static ClinicCure Calc_ClinicCureCost(const d_Sailor& sailor);
  // The price of starting a recruit: the first recruit's tutorial price, else the slot's. A captain
  // whose remaining hands can man none of his ships and who cannot pay that pays what his purse
  // holds, so a story never lies in port for good.
  static std::int32_t Calc_RecruitCost(const d_Story& story, const d_TavernSlot& slot);
  // Each missing sailor comes back with a chance of 10 % per level, logged in the port log.
  static void Calc_ReturnMissingSailor(const std::vector<d_Sailor*>& missing, std::vector<d_Log>& log);
  // A line of the sailor's class for the trigger, drawn by the rows' rates among those that fit;
  // nullptr when none fits, the rates are all 0 or the table has no lines for the class and
  // trigger. voyage and ship are nullptr in port.
  static const l_Dialogue* Calc_RandomDialogue(const d_Sailor& sailor, e_DialogueTrigerType trigger,
                                               const d_Sail* voyage, const d_Ship* ship,
                                               std::int32_t gift_item_id);
  static bool check_condition(e_DialogueConditionType type, std::int32_t unit, std::int32_t value,
                              const d_Sailor& sailor, const d_Sail* voyage, const d_Ship* ship,
                              std::int32_t gift_item_id);
  // unit < 0: actual < value; 0: actual == value; > 0: actual > value.
  static bool get_value(std::int32_t unit, std::int32_t actual, std::int32_t value);
  static bool get_value(std::int32_t unit, float actual, std::int32_t value);
};

}  // namespace tidebook
