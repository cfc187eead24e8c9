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

}  // namespace tidebook
