/*
 * Hashes names bytewise in unsigned arithmetic, so overflow wraps and bytes above 127 never
 * sign-extend.
 */
#include "engine/core/NameHash.h"

namespace tidebook {

std::int32_t NameHash::Of(std::string_view name) {
  std::uint32_t hash = 2166136261u;
  for (unsigned char byte : name) {
    hash ^= byte;
    hash *= 16777619u;
  }
  return static_cast<std::int32_t>(hash);
}

}  // namespace tidebook
