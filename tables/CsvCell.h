#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

#include "services/utility/EnumNames.h"

namespace tidebook {

// Conversion of one cell text by its kind. Failures throw std::invalid_argument or
// std::out_of_range with a message about the cell alone; CsvRow adds file, line and column.
class CsvCell {
 public:
  // An integer cell: a decimal number (sign, digits, optional fraction and exponent, blanks
  // around it), rounded to the nearest integer with halves to the even neighbour.
  static std::int32_t ToInteger(std::string_view cell);
  // A plain integer: optional sign and digits, blanks around it, no rounding.
  static std::int32_t ToPlainInteger(std::string_view cell);
  // A text cell: "{comma}" stands for the comma the format cannot hold.
  static std::string ToText(std::string_view cell);

  // An enumeration cell: the case-sensitive name of a value, or the number of a value.
  template <TableEnum E>
  static E ToEnum(std::string_view cell) {
    if (auto named = EnumFromName<E>(cell)) return *named;
    if (LooksLikePlainInteger(cell)) {
      if (auto numbered = EnumFromNumber<E>(ToPlainInteger(cell))) return *numbered;
    }
    throw std::invalid_argument(Quoted(cell) + " is not a value of " +
                                std::string(EnumText<E>::TypeName));
  }

  static std::string Quoted(std::string_view cell);

 private:
  static bool LooksLikePlainInteger(std::string_view cell);
};

}  // namespace tidebook
