/*
 * Defines one flat record for all kinds of log line, where Type decides which fields carry meaning
 * and how to read them. The static factories are the intended way to make a line, since they keep
 * the type and its fields in step; Fields then hands the whole record to a visitor.
 */
#pragma once

#include <cstdint>
#include <optional>

#include "records/d_Base.h"
#include "records/eLogType.h"
#include "tables/e_ClassType.h"
#include "tables/e_EffectType.h"

namespace tidebook {

class l_EventChoice;

// One log line of a voyage or of the port; the pages turn it into text.
class d_Log : public d_Base {
 public:
  // Self can be const or not, so one list serves visitors that read the fields and visitors that
  // write them. A new field has to be added here too: operator== would compare it by itself, but a
  // visitor would not see it.
  template <typename Self, typename Visit>
  static void Fields(Self& self, Visit&& visit) {
    visit("Type", self.Type);
    visit("effect_type", self.effect_type);
    visit("l_id", self.l_id);
    visit("t_id", self.t_id);
    visit("sailor_index", self.sailor_index);
    visit("rebellion_index", self.rebellion_index);
    visit("value", self.value);
    visit("result_value", self.result_value);
    visit("pre_value", self.pre_value);
    visit("next_value", self.next_value);
    visit("is_only_sailor", self.is_only_sailor);
    visit("is_success", self.is_success);
    visit("is_port", self.is_port);
  }

  eLogType Type = eLogType::None;
  e_EffectType effect_type{};
  // Set by Create_Text; -1 in lines from the other factories.
  std::int32_t l_id = -1;
  // The row id of a condition line.
  std::int32_t t_id = 0;
  // A place in the voyage's crew list, or a uid when is_port is set. The default 0 is also the
  // captain's place, so check Type before taking it as a sailor.
  std::int32_t sailor_index = 0;
  std::int32_t rebellion_index = 0;
  // An amount, a condition's index or a choice's id, depending on Type.
  std::int32_t value = 0;
  // The total of a dice check.
  std::int32_t result_value = 0;
  // The morale before the change; next_value holds the morale after it.
  std::int32_t pre_value = 0;
  // Also carries the new class of a SubClass line, as a number.
  std::int32_t next_value = 0;
  bool is_only_sailor = false;
  bool is_success = false;
  bool is_port = false;

  bool operator==(const d_Log&) const = default;

  static d_Log Create_Text(std::int32_t text_id);
  // None when the value is 0: nothing changed, nothing to show.
  static std::optional<d_Log> Create(eLogType type, std::int32_t value);
  static std::optional<d_Log> Create_Effect(eLogType type, std::int32_t index, e_EffectType effect_type,
                                            std::int32_t value);
  static d_Log Create_Morale(std::int32_t index, std::int32_t pre, std::int32_t next);
  static d_Log Create_Unavailable(std::int32_t index);
  static d_Log Create_SubClass(std::int32_t index, e_ClassType sub_class);
  static d_Log Create_Sailor(eLogType type, std::int32_t index, std::int32_t value);
  static d_Log Create_Sailor_From_Port(eLogType type, std::int32_t uid, std::int32_t value);
  static d_Log Create_Condition(std::int32_t row_id, std::int32_t condition_index, std::int32_t sailor_index,
                                bool only_sailor);
  static d_Log Create_Choice(const l_EventChoice& choice, std::int32_t rebel_index);
  static d_Log Create_Battle(const l_EventChoice& choice, std::int32_t sailor_index, std::int32_t rebel_index,
                             bool won);
  static d_Log Create_Dice(const l_EventChoice& choice, std::int32_t total, bool won);
};

}  // namespace tidebook
