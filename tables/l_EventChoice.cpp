#include "tables/l_EventChoice.h"

#include <map>
#include <optional>
#include <utility>

namespace tidebook {

bool l_EventChoice::Is_Searching() const {
  return choiceType == e_ChoiceType::Searching || choiceType == e_ChoiceType::SearchingSea ||
         choiceType == e_ChoiceType::SearchingJungle;
}

namespace {

// Kept in the source: a member would need the row class complete inside its own definition.
std::optional<std::map<std::int32_t, std::optional<l_EventChoice>>>& Cache() {
  // Filled as ids are asked for: one per thread, for the simulator's threads.
  static thread_local std::optional<std::map<std::int32_t, std::optional<l_EventChoice>>> dic;
  return dic;
}

}  // namespace

const l_EventChoice* l_EventChoice::GetData(std::int32_t id) {
  auto& dic = Cache();
  if (!dic) dic.emplace();
  auto cached = dic->find(id);
  if (cached == dic->end()) {
    const l_EventChoice* found = First([id](const l_EventChoice& row) { return row.ID() == id; });
    std::optional<l_EventChoice> entry;
    if (found != nullptr) entry = *found;
    cached = dic->emplace(id, std::move(entry)).first;
  }
  return cached->second ? &*cached->second : nullptr;
}

void l_EventChoice::Unload() {
  TableRows<l_EventChoice>::Unload();
  Cache().reset();
}

void l_EventChoice::SetFieldValues(l_EventChoice& row, const CsvRow& values) {
  row.iD = values.Int("ID");
  row.choiceTitleLID = values.Int("ChoiceTitleLID");
  row.choiceConditionType1 = values.Enum<e_ConditionType>("ChoiceConditionType1");
  row.choiceConditionValue1 = values.Int("ChoiceConditionValue1");
  row.choiceConditionType2 = values.Enum<e_ConditionType>("ChoiceConditionType2");
  row.choiceConditionValue2 = values.Int("ChoiceConditionValue2");
  row.choiceTextLogLID = values.Int("ChoiceTextLogLID");
  row.choiceType = values.Enum<e_ChoiceType>("ChoiceType");
  row.choiceTypeValue = values.Int("ChoiceTypeValue");
  row.choiceTypeStat1 = values.Enum<e_EffectType>("ChoiceTypeStat1");
  row.choiceTypeStat2 = values.Enum<e_EffectType>("ChoiceTypeStat2");
  row.delayResult = values.Int("DelayResult");
  row.successNodeID = values.Int("SuccessNodeID");
  row.successNodeID2 = values.Int("SuccessNodeID2");
  row.hideSuccess = values.Int("HideSuccess");
  row.hideSuccessLuckRatio = values.Int("HideSuccessLuckRatio");
  row.failureNodeID = values.Int("FailureNodeID");
  row.failureNodeID2 = values.Int("FailureNodeID2");
  row.hideFailure = values.Int("HideFailure");
  row.hideFailureLuckRatio = values.Int("HideFailureLuckRatio");
}

}  // namespace tidebook
