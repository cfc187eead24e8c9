/*
 * Supplies static helpers for visibility, interpolation, seeded random draws, ordinals and
 * duration texts. Random state is held per thread: Generator owns the engine and init_seed records
 * whether that thread has been seeded, so SetSeed affects the calling thread alone. Both duration
 * formatters take their parts from Split and differ in how they treat zero seconds.
 */
#include "services/utility/GameUtility.h"

#include "engine/core/GameObject.h"
#include "platform/BuildSettings.h"

namespace tidebook {
namespace {

struct DurationParts {
  bool at_least_a_day, at_least_an_hour, at_least_a_minute;
  std::int64_t days, hours, minutes, seconds;
};

// Each part is what remains below the next larger unit: 90,061,000 ms is 90,061 seconds and gives
// 1 day, 1 hour, 1 minute and 1 second. Milliseconds short of a full second are dropped.
DurationParts Split(std::chrono::milliseconds duration) {
  using namespace std::chrono;
  const std::int64_t total_seconds = duration_cast<seconds>(duration).count();
  return DurationParts{
      duration >= days(1),
      duration >= hours(1),
      duration >= minutes(1),
      total_seconds / 86400,
      total_seconds / 3600 % 24,
      total_seconds / 60 % 60,
      total_seconds % 60,
  };
}

std::string Text(std::int64_t number) { return std::to_string(number); }

std::uint64_t MillisecondOfNow() {
  auto since_epoch = std::chrono::system_clock::now().time_since_epoch();
  // Keeps just the position within the current second, which gives a seed from 0 to 999.
  return static_cast<std::uint64_t>(std::chrono::duration_cast<std::chrono::milliseconds>(since_epoch).count() % 1000);
}

}  // namespace

void GameUtility::SetActive(bool active, GameObject* obj) {
  if (obj != nullptr && obj->activeSelf() != active) obj->SetActive(active);
}

GameUtility::Point GameUtility::Linear(const Point& start, const Point& end, double value) {
  auto blend = [value](float from, float to) {
    // Start 4, end 8 and value 0.25 give 8 × 0.25 + 0.75 × 4 = 5. The sum is done in double and
    // narrowed once at the end.
    return static_cast<float>(static_cast<double>(to) * value + (1.0 - value) * static_cast<double>(from));
  };
  return Point{blend(start.x, end.x), blend(start.y, end.y), blend(start.z, end.z)};
}

std::mt19937_64& GameUtility::Generator() {
  // Per thread, so stories simulated side by side each draw from their own seeded sequence.
  static thread_local std::mt19937_64 generator;
  return generator;
}

void GameUtility::SetSeed(std::uint64_t seed) {
  Generator().seed(seed);
  init_seed = true;
}

std::int32_t GameUtility::Random(std::int32_t min, std::int32_t max) {
  // Seeding comes before the range test, so even an empty range seeds the thread, though it takes
  // no number from the sequence.
  if (!init_seed) {
    SetSeed(BuildSettings::Current().RandomSeed().value_or(MillisecondOfNow()));
  }
  if (max <= min) return min;
  // The distribution includes both bounds, so max is lowered by one: Random(1, 7) draws from 1 to
  // 6.
  std::uniform_int_distribution<std::int64_t> draw(min, static_cast<std::int64_t>(max) - 1);
  return static_cast<std::int32_t>(draw(Generator()));
}

std::int32_t GameUtility::RandomDice() { return Random(1, 7); }

std::string GameUtility::GetOrdinalNumber(int num) { return std::to_string(num) + GetOrdinalNumberUnit(num); }

std::string GameUtility::GetOrdinalNumberUnit(int unit) {
  switch (unit) {
    case 0:
      return "";
    case 1:
      return "st";
    case 2:
      return "nd";
    case 3:
      return "rd";
    default:
      return "th";
  }
}

std::string GameUtility::TimeSpanToDayHourMin(std::chrono::milliseconds duration) {
  const DurationParts parts = Split(duration);
  std::string text;
  if (parts.at_least_a_day) {
    text = Text(parts.days) + " Day " + Text(parts.hours) + " Hour " + Text(parts.minutes) + " Min";
  } else if (parts.at_least_an_hour) {
    text = Text(parts.hours) + " Hour " + Text(parts.minutes) + " Min";
  } else if (parts.at_least_a_minute) {
    text = Text(parts.minutes) + " Min";
  }
  // Zero seconds are left out, so exactly one hour reads "1 Hour 0 Min" and 500 ms gives an empty
  // text. The space is needed just when larger units came before.
  if (parts.seconds > 0) {
    if (parts.at_least_a_minute) text += ' ';
    text += Text(parts.seconds);
    text += " Sec";
  }
  return text;
}

std::string GameUtility::TimeSpanToDayHourMinSec(std::chrono::milliseconds duration) {
  const DurationParts parts = Split(duration);
  if (parts.at_least_a_day) {
    return Text(parts.days) + " Day " + Text(parts.hours) + " Hour " + Text(parts.minutes) + " Min " +
           Text(parts.seconds) + " Sec";
  }
  if (parts.at_least_an_hour) {
    return Text(parts.hours) + " Hour " + Text(parts.minutes) + " Min " + Text(parts.seconds) + " Sec";
  }
  if (parts.at_least_a_minute) return Text(parts.minutes) + " Min " + Text(parts.seconds) + " Sec";
  // Zero seconds are kept here, so a duration of 500 ms reads "0 Sec" and a running timer still
  // shows something.
  return Text(parts.seconds) + " Sec";
}

}  // namespace tidebook
