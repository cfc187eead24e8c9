/*
 * Fills a tavern slot from its port row, starts the first recruit with its own length and works
 * out the morale a cure returns.
 */
#include "records/d_TavernSlot.h"

#include "services/utility/GameMath.h"
#include "tables/l_Port.h"
#include "tables/l_SystemVariable.h"

namespace tidebook {

void d_TavernSlot::Initialize(const l_Port& table) {
  Bind(table);
  is_lock = table.SlotType() == e_SlotType::MoraleCure;
  // Setup reads l_table, so the row has to be bound before this call.
  Setup();
}

void d_TavernSlot::Setup() { Reset(l_table->Time(), l_table->Cost()); }

void d_TavernSlot::StartFirstRecruited() {
  // Replaces just the length; the price stays as Setup left it.
  total_time = l_SystemVariable::GetData<std::int32_t>(e_SystemVariable::TutorialFirstSailorTime);
  StartTimer();
}

std::int32_t d_TavernSlot::GetCureMorale(std::int32_t max_morale) const {
  return GameMath::Percent(static_cast<float>(max_morale), static_cast<float>(l_table->CureRate()));
}

}  // namespace tidebook
