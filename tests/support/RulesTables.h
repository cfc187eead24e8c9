#pragma once

#include <cstdint>

#include "platform/SettableClock.h"
#include "records/d_Item.h"
#include "support/TuningTable.h"

namespace tidebook {
class l_ItemBuff;
class l_Sailor;
}  // namespace tidebook

namespace tidebook::testing {

// A small table set for the rules, built from CSV text: a Buccaneer class of two levels (the
// captain row allows 2 recruits) and a Renegade class without speech lines; a Sloop (Crew 4,
// repair 60 s) of two levels and a Brigantine; a tavern and a clinic; diseases, an injury, a
// blessing and items (a compass passing Crew_Combat, a pebble worth nothing, a hammer adding
// Ship_HP); one pet; Buccaneer speech lines for Gift, Intro and Bonus; a settable clock.
class RulesTables {
 public:
  RulesTables();
  ~RulesTables();
  RulesTables(const RulesTables&) = delete;
  RulesTables& operator=(const RulesTables&) = delete;

  static constexpr std::int32_t kStartMoney = 1000;
  static constexpr std::int32_t kFirstSailorCost = 10;
  static constexpr std::int32_t kFirstSailorTime = 30;
  enum Item : std::int32_t {
    kDisease = 10,
    kInjury = 11,
    kBlessing = 12,
    kCompass = 13,
    kPebble = 14,
    kIncurable = 15,
    kHammer = 16,
  };

  static const l_Sailor& SailorRow(std::int32_t id);
  static const l_ItemBuff& Buff(std::int32_t id);
  static d_Item ItemOf(std::int32_t id);

  TuningTable tuning;
  SettableClock clock;
};

}  // namespace tidebook::testing
