#pragma once

#include <cstdint>

namespace tidebook {

// The six animation triggers the crew figures fire, hashed once by the engine's name hash.
struct HashField {
  static const std::int32_t Idle;
  static const std::int32_t Ready;
  static const std::int32_t Attack;
  static const std::int32_t Defence;
  static const std::int32_t Skill;
  static const std::int32_t Down;
};

}  // namespace tidebook
