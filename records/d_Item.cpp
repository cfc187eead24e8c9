/*
 * Ties a carried item to its row of the item-buff table and answers from that row what it does,
 * when it wears off and what it sells for. Initialize and LoadSetting set the row pointer; while
 * it is null, the queries give neutral answers instead of failing.
 */
#include "records/d_Item.h"

#include "services/utility/GameMath.h"
#include "tables/l_ItemBuff.h"
#include "tables/l_SystemVariable.h"

namespace tidebook {

void d_Item::Initialize(const l_ItemBuff& table) {
  id = table.Id();
  l_table = &table;
  sail_count = 0;
  days_count = 0;
  CreateList();
}

std::int32_t d_Item::GetEffect(int index) const {
  if (!l_table) return -1;
  std::int32_t effect = -1;
  switch (index) {
    case 0: effect = l_table->EffectId1(); break;
    case 1: effect = l_table->EffectId2(); break;
    case 2: effect = l_table->EffectId3(); break;
    default: return -1;
  }
  return effect == 0 ? -1 : effect;
}

// Leaves out unused effects, so a place in the list can differ from the row's: ids 5, 0, 7 give
// {5, 7}.
void d_Item::CreateList() {
  list_effect.clear();
  for (int index = 0; index < 3; ++index) {
    const std::int32_t effect = GetEffect(index);
    if (effect >= 0) list_effect.push_back(effect);
  }
}

bool d_Item::Is_ClinicSerivce() const { return l_table && l_table->ClinicCureCost() > 0; }

e_BuffType d_Item::Type() const { return l_table ? l_table->BuffType() : e_BuffType{}; }

// A negative cure day means days never cure it. Fortitude shortens the wait: with cure day 5 and
// fortitude 2, it expires once 3 days are counted.
bool d_Item::ExpiredDay(std::int32_t fortitude) const {
  return l_table && l_table->NaturalCureDay() >= 0 && fortitude + days_count >= l_table->NaturalCureDay();
}

bool d_Item::ExpiredSail(std::int32_t fortitude) const {
  return l_table && l_table->NaturalCureSail() >= 0 && fortitude + sail_count >= l_table->NaturalCureSail();
}

// Divides the loyalty by a percentage: at 50 %, a loyalty of 10 sells for 20.
std::int32_t d_Item::GetCost() const {
  if (!l_table || l_table->Loyalty() == 0) return 0;
  const float share = static_cast<float>(l_SystemVariable::GetData<std::int32_t>(e_SystemVariable::ExpBonusPer)) * 0.01f;
  return GameMath::FloorToInt(static_cast<float>(l_table->Loyalty()) / share);
}

void d_Item::LoadSetting() {
  l_table = l_ItemBuff::FindByKey(id);
}

}  // namespace tidebook
