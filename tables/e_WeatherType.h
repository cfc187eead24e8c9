#pragma once

namespace tidebook {

// The weather at sea.
enum class e_WeatherType {
  Clean = 1,
  Cloudy = 2,
  Rain = 3,
  Storm = 4,
  Fog = 5,
};

}  // namespace tidebook
