#pragma once

#include <cstdint>
#include <string_view>

namespace tidebook {

// The one way a name (an animator state, trigger or property) becomes an identifier, so that
// identifiers computed once by the game match the ones the engine computes from its data.
class NameHash {
 public:
  // 32-bit FNV-1a of the name's bytes; the same on every run and platform.
  static std::int32_t Of(std::string_view name);
};

}  // namespace tidebook
