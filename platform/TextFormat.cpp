/*
 * Expands indexed placeholders in a text. FormatList scans once from left to right, copying plain
 * characters and handing each valid placeholder to FormatArgument, which passes strings through
 * and sends numbers on to FormatNumber. Inserted text is not scanned again, so braces inside an
 * argument stay as they are. The functions share no state.
 */
#include "platform/TextFormat.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace tidebook {

namespace {

std::string Negative(const std::string& magnitude) {
  std::string text(1, '-');
  text += magnitude;
  return text;
}

// Picks the layout by the pattern's first letter. The caller must have dealt with strings already,
// since std::get<double> throws on one.
std::string FormatNumber(const TextFormat::Argument& argument, std::string_view pattern) {
  const bool is_integer = std::holds_alternative<long long>(argument);
  const double as_double = is_integer ? static_cast<double>(std::get<long long>(argument))
                                      : std::get<double>(argument);
  // Halves go up here, toward positive infinity: 2.5 gives 3 and -2.5 gives -2.
  if (pattern == "#,##0") return TextFormat::GroupThousands(std::llround(std::floor(as_double + 0.5)));
  const char kind = pattern.empty() ? '\0' : pattern.front();
  // -1 marks a pattern without digits, so "N" falls back to two decimals while "N0" asks for none.
  const int digits = pattern.size() > 1 ? std::atoi(std::string(pattern.substr(1)).c_str()) : -1;
  if (kind == 'D' || kind == 'd') {
    const long long value = is_integer ? std::get<long long>(argument) : std::llround(as_double);
    // Through unsigned, so the most negative value has a magnitude too.
    const unsigned long long magnitude =
        value < 0 ? 0ULL - static_cast<unsigned long long>(value) : static_cast<unsigned long long>(value);
    std::string text = std::to_string(magnitude);
    // The sign is not counted in the width: -7 under D2 becomes "-07".
    if (digits > 0 && static_cast<int>(text.size()) < digits) text.insert(0, digits - text.size(), '0');
    return value < 0 ? Negative(text) : text;
  }
  if (kind == 'N' || kind == 'n' || kind == 'F' || kind == 'f') {
    const int decimals = digits < 0 ? 2 : digits;
    char buffer[64];
    // Formatted without its sign, so that grouping sees digits only and the sign can be decided
    // after rounding.
    std::snprintf(buffer, sizeof buffer, "%.*f", decimals, std::fabs(as_double));
    std::string text = buffer;
    if (kind == 'N' || kind == 'n') {
      const std::size_t dot = text.find('.');
      const std::string whole = text.substr(0, dot);
      const std::string fraction = dot == std::string::npos ? "" : text.substr(dot);
      text = TextFormat::GroupThousands(std::atoll(whole.c_str())) + fraction;
    }
    // A negative value that rounds to zero loses its minus: -0.04 under N1 gives "0.0".
    return as_double < 0 && text.find_first_not_of("0.,") != std::string::npos ? Negative(text) : text;
  }
  if (is_integer) return std::to_string(std::get<long long>(argument));
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%.7g", as_double);
  return buffer;
}

std::string FormatArgument(const TextFormat::Argument& argument, std::string_view pattern) {
  if (const auto* text = std::get_if<std::string>(&argument)) return *text;
  return FormatNumber(argument, pattern);
}

}  // namespace

std::string TextFormat::GroupThousands(long long value) {
  const unsigned long long magnitude =
      value < 0 ? 0ULL - static_cast<unsigned long long>(value) : static_cast<unsigned long long>(value);
  const std::string digits = std::to_string(magnitude);
  std::string grouped;
  if (value < 0) grouped.push_back('-');
  for (std::size_t i = 0; i < digits.size(); ++i) {
    // A comma goes in where a multiple of three digits remains: in 1234567, before i = 1 (six
    // left) and i = 4 (three left).
    if (i > 0 && (digits.size() - i) % 3 == 0) grouped.push_back(',');
    grouped.push_back(digits[i]);
  }
  return grouped;
}

std::string TextFormat::FormatList(std::string_view format, const std::vector<Argument>& arguments) {
  std::string out;
  out.reserve(format.size() + 16);
  for (std::size_t i = 0; i < format.size(); ++i) {
    const char c = format[i];
    if ((c == '{' || c == '}') && i + 1 < format.size() && format[i + 1] == c) {
      out += c;
      ++i;
      continue;
    }
    if (c != '{') {
      out += c;
      continue;
    }
    const std::size_t close = format.find('}', i);
    if (close == std::string_view::npos) {
      out.append(format.substr(i));
      break;
    }
    const std::string_view inside = format.substr(i + 1, close - i - 1);
    const std::size_t colon = inside.find(':');
    const std::string_view index_text = inside.substr(0, colon);
    const std::string_view pattern = colon == std::string_view::npos ? "" : inside.substr(colon + 1);
    char* end = nullptr;
    const std::string index_string(index_text);
    const long index = std::strtol(index_string.c_str(), &end, 10);
    // The whole index must parse and be in range; otherwise, as with "{x}", the placeholder is
    // copied with its braces.
    if (index_string.empty() || *end != '\0' || index < 0 || index >= static_cast<long>(arguments.size())) {
      out.append(format.substr(i, close - i + 1));
    } else {
      out += FormatArgument(arguments[static_cast<std::size_t>(index)], pattern);
    }
    i = close;
  }
  return out;
}

}  // namespace tidebook
