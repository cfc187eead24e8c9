/*
 * Builds the log lines. Each factory starts from a default record of the right type and sets just
 * the fields that type uses, so the others keep the header's defaults. The plain amount factories
 * return nothing for a zero amount, while the others give a line whatever the values are.
 */
#include "records/d_Log.h"

#include "tables/l_EventChoice.h"

namespace tidebook {

namespace {

d_Log Of(eLogType type) {
  d_Log log;
  log.Type = type;
  return log;
}

}  // namespace

d_Log d_Log::Create_Text(std::int32_t text_id) {
  d_Log log = Of(eLogType::Text);
  log.l_id = text_id;
  return log;
}

std::optional<d_Log> d_Log::Create(eLogType type, std::int32_t value) {
  if (value == 0) return std::nullopt;
  d_Log log = Of(type);
  log.value = value;
  return log;
}

// As in Create, a zero change gives no line, so the caller has to test the result before storing
// it.
std::optional<d_Log> d_Log::Create_Effect(eLogType type, std::int32_t index, e_EffectType effect_type,
                                          std::int32_t value) {
  if (value == 0) return std::nullopt;
  d_Log log = Of(type);
  log.sailor_index = index;
  log.effect_type = effect_type;
  log.value = value;
  return log;
}

// Keeps both levels instead of their difference, and gives a line even when they are equal.
d_Log d_Log::Create_Morale(std::int32_t index, std::int32_t pre, std::int32_t next) {
  d_Log log = Of(eLogType::Morale);
  log.sailor_index = index;
  log.pre_value = pre;
  log.next_value = next;
  return log;
}

d_Log d_Log::Create_Unavailable(std::int32_t index) {
  d_Log log = Of(eLogType::Unavailable);
  log.sailor_index = index;
  return log;
}

// The class is stored as a number in next_value; a reader has to cast it back to e_ClassType.
d_Log d_Log::Create_SubClass(std::int32_t index, e_ClassType sub_class) {
  d_Log log = Of(eLogType::SubClass);
  log.sailor_index = index;
  log.next_value = static_cast<std::int32_t>(sub_class);
  return log;
}

d_Log d_Log::Create_Sailor(eLogType type, std::int32_t index, std::int32_t value) {
  d_Log log = Of(type);
  log.sailor_index = index;
  log.value = value;
  return log;
}

// Here sailor_index holds a uid, not a place in the crew list. The is_port flag is what tells a
// reader to look the sailor up by uid.
d_Log d_Log::Create_Sailor_From_Port(eLogType type, std::int32_t uid, std::int32_t value) {
  d_Log log = Create_Sailor(type, uid, value);
  log.is_port = true;
  return log;
}

// The value is the condition's index, not an amount, so index 0 is valid and must not be dropped
// as Create drops a zero.
d_Log d_Log::Create_Condition(std::int32_t row_id, std::int32_t condition_index, std::int32_t sailor_index,
                              bool only_sailor) {
  d_Log log = Of(eLogType::Condition);
  log.t_id = row_id;
  log.value = condition_index;
  log.sailor_index = sailor_index;
  log.is_only_sailor = only_sailor;
  return log;
}

d_Log d_Log::Create_Choice(const l_EventChoice& choice, std::int32_t rebel_index) {
  // A searching choice gets the dice line whatever its choice type; everything that is neither
  // dice nor searching gets the battle line.
  const bool checked_by_dice = choice.ChoiceType() == e_ChoiceType::Dice || choice.Is_Searching();
  d_Log log = Of(checked_by_dice ? eLogType::Condition_Dice : eLogType::Condition_Battle);
  log.value = choice.ID();
  log.rebellion_index = rebel_index;
  return log;
}

d_Log d_Log::Create_Battle(const l_EventChoice& choice, std::int32_t sailor_index, std::int32_t rebel_index,
                           bool won) {
  d_Log log = Of(eLogType::Result_Battle);
  log.value = choice.ID();
  log.sailor_index = sailor_index;
  log.rebellion_index = rebel_index;
  log.is_success = won;
  return log;
}

// The total goes into result_value because value already holds the choice's id.
d_Log d_Log::Create_Dice(const l_EventChoice& choice, std::int32_t total, bool won) {
  d_Log log = Of(eLogType::Result_Dice);
  log.value = choice.ID();
  log.result_value = total;
  log.is_success = won;
  return log;
}

}  // namespace tidebook
