#pragma once

#include <cstddef>
#include <string_view>

namespace tidebook {

// What a save text may be before it reaches the JSON parser. A real save is a few kilobytes
// nested a handful of levels; a file far beyond that is damage or an attack, and parsing it
// would only cost memory or the stack.
class SaveTextLimits {
 public:
  static constexpr std::size_t kMaxBytes = 16u * 1024u * 1024u;
  static constexpr std::size_t kMaxDepth = 64;

  // Throws std::runtime_error naming `what` when the text is too large or nested too deep.
  static void Check(std::string_view text, std::string_view what);
  // Only the size: enough for a reader whose depth is bounded by the records it fills.
  static void CheckSize(std::string_view text, std::string_view what);
};

}  // namespace tidebook
