#pragma once

#include <chrono>
#include <cstdint>
#include <random>
#include <string>

namespace tidebook {

class GameObject;

// Small helpers shared by the rules and the views. Every random draw of the game goes through
// Random, so the rules and the views take their numbers from one sequence.
class GameUtility {
 public:
  struct Point {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
  };

  // Shows or hides obj when its own state differs; nothing for no object.
  static void SetActive(bool active, GameObject* obj);
  // end × value + (1 − value) × start per component; value is not clamped.
  static Point Linear(const Point& start, const Point& end, double value);

  // A uniform integer from min (inclusive) to max (exclusive); min when the range is empty.
  // The generator is seeded on the first draw: from the build setting random_seed when it is set
  // (TIDEBOOK_RANDOM_SEED overrides it), so a run can be replayed, otherwise from the
  // millisecond of the current time.
  static std::int32_t Random(std::int32_t min, std::int32_t max);
  // One die: 1 to 6.
  static std::int32_t RandomDice();
  // Seeds the generator now (tests, replays); later draws continue from this seed.
  static void SetSeed(std::uint64_t seed);

  // "1st", "2nd", "3rd", "4th", … by the whole number: 11th, 21th, 22th; 0 gives "0".
  static std::string GetOrdinalNumber(int num);
  static std::string GetOrdinalNumberUnit(int unit);

  // Waiting times: "1 Day 2 Hour 3 Min", the seconds appended when there are any ("45 Sec").
  static std::string TimeSpanToDayHourMin(std::chrono::milliseconds duration);
  // Running timers: every component from the largest one down ("1 Hour 0 Min 0 Sec").
  static std::string TimeSpanToDayHourMinSec(std::chrono::milliseconds duration);

 private:
  static std::mt19937_64& Generator();

  static inline thread_local bool init_seed = false;
};

}  // namespace tidebook
