/*
 * Measures a save text's size, then walks it once to bound its bracket nesting, throwing at the
 * first limit passed.
 */
#include "records/SaveTextLimits.h"

#include <stdexcept>
#include <string>

namespace tidebook {

void SaveTextLimits::CheckSize(std::string_view text, std::string_view what) {
  if (text.size() > kMaxBytes) {
    throw std::runtime_error(std::string(what) + " is " + std::to_string(text.size()) + " bytes, more than a save can be (" +
                             std::to_string(kMaxBytes) + ")");
  }
}

void SaveTextLimits::Check(std::string_view text, std::string_view what) {
  CheckSize(text, what);
  std::size_t depth = 0;
  bool in_string = false;
  for (std::size_t at = 0; at < text.size(); ++at) {
    const char c = text[at];
    if (in_string) {
      if (c == '\\') {
        // Steps over the escaped byte, so an escaped quote does not end the string and brackets
        // after it stay uncounted.
        ++at;
      } else if (c == '"') {
        in_string = false;
      }
    } else if (c == '"') {
      in_string = true;
    } else if (c == '{' || c == '[') {
      if (++depth > kMaxDepth) {
        throw std::runtime_error(std::string(what) + " is nested deeper than " + std::to_string(kMaxDepth) +
                                 " levels at byte " + std::to_string(at));
      }
    } else if ((c == '}' || c == ']') && depth > 0) {
      // Depth is unsigned: a stray closer at 0 would wrap it to a huge number.
      --depth;
    }
  }
}

}  // namespace tidebook
