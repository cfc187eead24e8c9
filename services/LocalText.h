#pragma once

#include <chrono>
#include <cstdint>
#include <string>

namespace tidebook {

// Numbers with their words in the player's language: ordinals, day counts, distances and
// durations read from the language texts, so no English unit shows on a Korean page.
class LocalText {
 public:
  // "21st" / "21번째".
  static std::string Ordinal(int number);
  // "21st Voyage" / "21번째 항해".
  static std::string VoyageCount(int sail_count);
  // "1 Day", "9 Days" / "9일".
  static std::string Days(std::int64_t days);
  // "3rd Voyage, 9 Days" / "3번째 항해, 9일".
  static std::string VoyageSummary(int sail_count, std::int64_t days);
  // "69 NM" / "69해리".
  static std::string Distance(std::int64_t nautical_miles);
  // "12 NM/day" / "12 해리/일".
  static std::string SpeedPerDay(std::int64_t nautical_miles);
  // "9 Min 59 Sec" / "9분 59초".
  static std::string WaitingTime(std::chrono::milliseconds duration);
  static std::string RunningTime(std::chrono::milliseconds duration);
};

}  // namespace tidebook
