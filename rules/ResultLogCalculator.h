#pragma once

#include <cstdint>
#include <vector>

#include "records/d_Log.h"
#include "records/d_SailCapture.h"
#include "records/eLogType.h"

namespace tidebook {

class d_Sail;
class d_Sailor;
class d_Ship;

// The summary an event leaves when it ends: what changed since it was drawn, found by comparing
// its capture with the records now.
class ResultLogCalculator {
 public:
  // Appends the summary to the current event's result logs.
  static void Calc_ResultLog(d_Sail& voyage, const d_Ship& ship);

  // Every AddCargo line, then every RemoveCargo line, ids in order of first appearance.
  static std::vector<d_Log> calc_create_cargo_log_list(const std::vector<std::int32_t>& before,
                                                       const std::vector<std::int32_t>& now);
  static std::vector<d_Log> calc_create_ship_effect_log_list(const d_SailCapture::EffectTotals& changes);
  // Items removed, items added, value changes and sub classes of crew indexes 0 to 3; a crew
  // member dead by now is left out, except the captain.
  static std::vector<d_Log> calc_create_sailor_item_log(const d_Sail& voyage, const d_SailCapture& capture);
  static std::vector<d_Log> calc_create_sailor_item_log_list(eLogType type, std::int32_t index,
                                                             const std::vector<std::int32_t>& items);
  static std::vector<d_Log> calc_create_sailor_effect_log_list(std::int32_t index,
                                                               const d_SailCapture::EffectTotals& changes);
  // Morale lines, then level lines, then experience lines, then the newly dead, then the newly
  // missing, each group in crew order.
  static std::vector<d_Log> calc_create_sailor_log_list(const d_SailCapture& capture,
                                                        const std::vector<d_Sailor*>& crew);
  static std::vector<d_Log> calc_create_log_list(eLogType type, std::int32_t value, std::int32_t count);
};

}  // namespace tidebook
