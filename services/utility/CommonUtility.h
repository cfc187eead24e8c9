#pragma once

#include <concepts>
#include <string>
#include <string_view>

#include "tables/EnumNames.h"

namespace tidebook {

// Joins the pieces of a resource path. An enumeration value joins as its name:
// CombineString("Prefabs/Sailor/", e_ClassType::Buccaneer) gives "Prefabs/Sailor/Buccaneer".
class CommonUtility {
 public:
  template <typename... Pieces>
  static std::string CombineString(const Pieces&... pieces) {
    sb.clear();
    (Append(pieces), ...);
    return sb;
  }

 private:
  template <TableEnum E>
  static void Append(E value) {
    sb += EnumName(value);
  }
  template <std::integral N>
    requires(!std::same_as<N, char> && !std::same_as<N, bool>)
  static void Append(N number) {
    sb += std::to_string(number);
  }
  static void Append(char letter) { sb += letter; }
  static void Append(std::string_view text) { sb += text; }

  // One builder reused by every join; the game joins paths on the main thread only.
  static inline thread_local std::string sb;
};

}  // namespace tidebook
