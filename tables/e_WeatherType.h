/*
 * Defines the weather kinds and their text names, exposed to generic enum code through EnumNames.
 */
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "services/utility/EnumNames.h"

namespace tidebook {

// The weather at sea.
enum class e_WeatherType : std::int32_t {
  // The order, 1 to 5, is the one the WeatherRatio keys of e_SystemVariable follow from 25 to 29.
  Clean = 1,
  Cloudy = 2,
  Rain = 3,
  Storm = 4,
  Fog = 5,
};

template <>
struct EnumNames<e_WeatherType> {
  static constexpr std::string_view TypeName = "e_WeatherType";
  static constexpr std::array entries = std::to_array<EnumEntry<e_WeatherType>>({
      {"Clean", e_WeatherType::Clean},
      {"Cloudy", e_WeatherType::Cloudy},
      {"Rain", e_WeatherType::Rain},
      {"Storm", e_WeatherType::Storm},
      {"Fog", e_WeatherType::Fog},
  });
};

}  // namespace tidebook
