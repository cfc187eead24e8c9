#pragma once

#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

namespace tidebook {

// Indexed placeholders as the game's texts and tables write them: "{0}", "{1:#,##0}" (thousands
// separators), "{0:N1}" (fixed decimals with separators), "{0:D2}" (zero-padded integer).
// "{{" and "}}" are literal braces; a placeholder without an argument is kept as written.
class TextFormat {
 public:
  using Argument = std::variant<long long, double, std::string>;

  static std::string FormatList(std::string_view format, const std::vector<Argument>& arguments);

  template <typename... Args>
  static std::string Format(std::string_view format, const Args&... arguments) {
    return FormatList(format, {ToArgument(arguments)...});
  }

  // "1,234,567" for 1234567.
  static std::string GroupThousands(long long value);

 private:
  template <typename T>
  static Argument ToArgument(const T& value) {
    if constexpr (std::is_same_v<T, bool>) {
      return std::string(value ? "True" : "False");
    } else if constexpr (std::is_integral_v<T> || std::is_enum_v<T>) {
      return static_cast<long long>(value);
    } else if constexpr (std::is_floating_point_v<T>) {
      return static_cast<double>(value);
    } else {
      return std::string(value);
    }
  }
};

}  // namespace tidebook
