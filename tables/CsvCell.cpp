/*
 * Converts the text of single cells and throws when a cell does not fit its kind. ToInteger is the
 * lenient reading: it trims, takes off the sign, checks the form, parses a double, then rounds and
 * checks the range. ToPlainInteger takes a sign and digits only, and also reads the numbers of
 * enumeration cells. Error messages quote the cell as it came in, blanks included, and nothing is
 * kept between calls.
 */
#include "tables/CsvCell.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <system_error>

namespace tidebook {

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\v' || c == '\f'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The result views the same characters as text, so it lives no longer than they do.
std::string_view TrimBlanks(std::string_view text) {
  while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
  return text;
}

// Digits with an optional fraction, then an optional exponent; nothing else (no "inf", no hex).
bool IsDecimalNumber(std::string_view text) {
  std::size_t i = 0;
  std::size_t mantissa_digits = 0;
  while (i < text.size() && IsDigit(text[i])) ++i, ++mantissa_digits;
  if (i < text.size() && text[i] == '.') {
    ++i;
    while (i < text.size() && IsDigit(text[i])) ++i, ++mantissa_digits;
  }
  // Digits before and after the point are counted together, so "5." and ".5" pass while "." and an
  // empty text fail.
  if (mantissa_digits == 0) return false;
  if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
    ++i;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
    std::size_t exponent_digits = 0;
    while (i < text.size() && IsDigit(text[i])) ++i, ++exponent_digits;
    // An exponent letter needs digits after it: "1e" and "1e+" are refused.
    if (exponent_digits == 0) return false;
  }
  return i == text.size();
}

// Tells "1e-400" from "1e400", as from_chars reports both as out of range.
bool HasNegativeExponent(std::string_view number) {
  std::size_t exponent = number.find_first_of("eE");
  return exponent != std::string_view::npos && exponent + 1 < number.size() && number[exponent + 1] == '-';
}

// Only exact halves reach the last line, where the even neighbour wins: 2.5 gives 2 and 3.5 gives
// 4. Since floor goes downwards, -2.5 has lower -3, which is odd, and gives -2.
double RoundHalfToEven(double value) {
  double lower = std::floor(value);
  double fraction = value - lower;
  if (fraction > 0.5) return lower + 1.0;
  if (fraction < 0.5) return lower;
  return std::fmod(lower, 2.0) == 0.0 ? lower : lower + 1.0;
}

// The range must be tested before the cast, which is undefined for a double that does not fit.
// whole is already rounded, so 2147483647.4 still passes and 2147483647.5 does not.
std::int32_t ToInt32(double whole, std::string_view cell) {
  if (whole < static_cast<double>(std::numeric_limits<std::int32_t>::min()) ||
      whole > static_cast<double>(std::numeric_limits<std::int32_t>::max())) {
    throw std::out_of_range(CsvCell::Quoted(cell) + " is outside the 32-bit integer range");
  }
  return static_cast<std::int32_t>(whole);
}

}  // namespace

// Quotes inside the cell are not doubled, so this suits messages; CsvCellSplitter::Quote writes
// cells for a table line.
std::string CsvCell::Quoted(std::string_view cell) {
  std::string quoted;
  quoted.reserve(cell.size() + 2);
  quoted += '"';
  quoted += cell;
  quoted += '"';
  return quoted;
}

std::int32_t CsvCell::ToInteger(std::string_view cell) {
  if (cell.empty()) throw std::invalid_argument("the cell is empty, a number is needed");
  std::string_view number = TrimBlanks(cell);
  bool negative = false;
  // from_chars accepts no plus sign, so the sign is taken off here and put back before rounding. A
  // second sign, as in "+-5", then fails the form check.
  if (!number.empty() && (number.front() == '+' || number.front() == '-')) {
    negative = number.front() == '-';
    number.remove_prefix(1);
  }
  if (!IsDecimalNumber(number)) throw std::invalid_argument(Quoted(cell) + " is not a number");
  double magnitude = 0.0;
  auto [end, error] =
      std::from_chars(number.data(), number.data() + number.size(), magnitude, std::chars_format::general);
  if (error == std::errc::result_out_of_range) {
    // Beyond a double's range: far too large for the column, or so small it rounds to 0.
    if (HasNegativeExponent(number)) return 0;
    throw std::out_of_range(Quoted(cell) + " is outside the 32-bit integer range");
  }
  if (error != std::errc() || end != number.data() + number.size()) {
    throw std::invalid_argument(Quoted(cell) + " is not a number");
  }
  return ToInt32(RoundHalfToEven(negative ? -magnitude : magnitude), cell);
}

// ToEnum asks this first, so a misspelt name is reported as no value of the enumeration and not as
// a bad number.
bool CsvCell::LooksLikePlainInteger(std::string_view cell) {
  std::string_view number = TrimBlanks(cell);
  if (!number.empty() && (number.front() == '+' || number.front() == '-')) number.remove_prefix(1);
  if (number.empty()) return false;
  for (char c : number) {
    if (!IsDigit(c)) return false;
  }
  return true;
}

std::int32_t CsvCell::ToPlainInteger(std::string_view cell) {
  if (!LooksLikePlainInteger(cell)) throw std::invalid_argument(Quoted(cell) + " is not a whole number");
  std::string_view number = TrimBlanks(cell);
  // Only the plus is removed. The minus stays for from_chars, which lets -2147483648 through
  // although its digits alone would overflow.
  if (number.front() == '+') number.remove_prefix(1);
  std::int32_t value = 0;
  auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), value);
  if (error == std::errc::result_out_of_range) {
    throw std::out_of_range(Quoted(cell) + " is outside the 32-bit integer range");
  }
  if (error != std::errc() || end != number.data() + number.size()) {
    throw std::invalid_argument(Quoted(cell) + " is not a whole number");
  }
  return value;
}

std::string CsvCell::ToText(std::string_view cell) {
  static constexpr std::string_view kComma = "{comma}";
  std::string text;
  text.reserve(cell.size());
  std::size_t start = 0;
  // Each search resumes after the last marker: in "a{comma}b" the marker is found at 1, start
  // moves to 8, and the final append adds "b". A text without a marker is copied whole by that
  // append.
  for (std::size_t found = cell.find(kComma); found != std::string_view::npos;
       found = cell.find(kComma, start)) {
    text.append(cell.substr(start, found - start));
    text.push_back(',');
    start = found + kComma.size();
  }
  text.append(cell.substr(start));
  return text;
}

}  // namespace tidebook
