#pragma once

namespace tidebook {

// Display formats shared by the screens (indexed placeholders; N1, #,##0 and D2 are number formats).
struct ConstField {
  static constexpr const char* FORMAT_PLUS = "+{0}";
  static constexpr const char* FORMAT_MINUS = "-{0}";
  static constexpr const char* FORMAT_COUNT_1 = "({0}/{1})";
  static constexpr const char* FORMAT_COUNT_2 = "{0}/{1}";
  static constexpr const char* FORMAT_PERCENT = "{0}%";
  static constexpr const char* FORMAT_3_DOT = "{0:#,##0}";
};

}  // namespace tidebook
