#include "records/RecordJson.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>

namespace tidebook {

RecordJson::Json RecordJson::Parse(std::string_view text) {
  try {
    return Json::parse(text.begin(), text.end());
  } catch (const Json::parse_error& failure) {
    throw std::runtime_error(std::string("not valid JSON: ") + failure.what());
  }
}

std::string RecordJson::Dump(const Json& json) { return json.dump(); }

RecordJson::Json RecordJson::FloatValue(float value) {
  if (!std::isfinite(value)) throw std::runtime_error("a record holds a float that is not a finite number");
  // The shortest decimal that reads back as this float, carried as the double it names, so the
  // text stays short ("0.7", not "0.699999988079071") and the float survives the round trip.
  char text[32];
  const auto written = std::to_chars(text, text + sizeof text, value);
  *written.ptr = '\0';
  return Json(std::strtod(text, nullptr));
}

float RecordJson::FloatFrom(const Json& json, const std::string& path) {
  if (!json.is_number()) Mismatch(path, "a number");
  return static_cast<float>(json.get<double>());
}

std::int32_t RecordJson::IntFrom(const Json& json, const std::string& path) {
  if (json.is_number_unsigned()) {
    const auto number = json.get<std::uint64_t>();
    if (number > static_cast<std::uint64_t>(std::numeric_limits<std::int32_t>::max())) {
      Mismatch(path, "a 32-bit integer");
    }
    return static_cast<std::int32_t>(number);
  }
  if (!json.is_number_integer()) Mismatch(path, "an integer");
  const auto number = json.get<std::int64_t>();
  if (number < std::numeric_limits<std::int32_t>::min() || number > std::numeric_limits<std::int32_t>::max()) {
    Mismatch(path, "a 32-bit integer");
  }
  return static_cast<std::int32_t>(number);
}

RecordJson::Json RecordJson::TimeValue(TimePoint value) {
  return Json(std::chrono::duration_cast<std::chrono::milliseconds>(value.time_since_epoch()).count());
}

RecordJson::TimePoint RecordJson::TimeFrom(const Json& json, const std::string& path) {
  if (!json.is_number_integer()) Mismatch(path, "whole milliseconds");
  if (json.is_number_unsigned() &&
      json.get<std::uint64_t>() > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())) {
    Mismatch(path, "whole milliseconds");
  }
  // Far beyond any real clock, and would overflow the clock's finer ticks.
  constexpr std::int64_t kLimit = std::numeric_limits<std::int64_t>::max() / 1'000'000;
  const auto milliseconds = json.get<std::int64_t>();
  if (milliseconds > kLimit || milliseconds < -kLimit) Mismatch(path, "a time within the clock's range");
  return TimePoint(std::chrono::duration_cast<TimePoint::duration>(std::chrono::milliseconds(milliseconds)));
}

void RecordJson::Mismatch(const std::string& path, const char* expected) {
  throw std::runtime_error("field \"" + path + "\" should be " + expected);
}

}  // namespace tidebook
