#include "records/RecordJson.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>

namespace tidebook {

RecordJson::Json RecordJson::Parse(std::string_view text) {
  try {
    return Json::parse(text.begin(), text.end());
  } catch (const Json::parse_error& failure) {
    throw std::runtime_error(std::string("not valid JSON: ") + failure.what());
  }
}

std::string RecordJson::Dump(const Json& json) { return json.dump(); }

void RecordJson::AppendString(std::string_view text, TextOut& out) {
  // Most texts need no escape, and the nested dictionary texts only their quotes: such a text
  // goes in in one pass, plain runs copied whole, with room for every character escaped.
  char* const start = out.Room(text.size() * 2 + 2);
  char* to = start;
  *to++ = '"';
  std::size_t at = 0;
  while (true) {
    const std::size_t plain = RecordReader::PlainPrefix(text.substr(at));
    std::memcpy(to, text.data() + at, plain);
    to += plain;
    at += plain;
    if (at == text.size()) break;
    const char c = text[at];
    if (c != '"' && c != '\\') {
      AppendEscapedString(text, out);
      return;
    }
    *to++ = '\\';
    *to++ = c;
    ++at;
  }
  *to++ = '"';
  out.Wrote(static_cast<std::size_t>(to - start));
}

void RecordJson::AppendEscapedString(std::string_view text, TextOut& out) {
  static constexpr char kHex[] = "0123456789abcdef";
  const std::size_t start = out.Length();
  out.Put('"');
  std::size_t plain_from = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const auto c = static_cast<unsigned char>(text[i]);
    if (c >= 0x20 && c < 0x80 && c != '"' && c != '\\') continue;
    if (c >= 0x80) {
      // Text beyond ASCII (a Korean name) is rare: the library writes it, checking its UTF-8.
      const std::string dumped = Json(std::string(text)).dump();
      out.CutTo(start);
      out.Put(dumped.data(), dumped.size());
      return;
    }
    out.Put(text.data() + plain_from, i - plain_from);
    plain_from = i + 1;
    switch (c) {
      case '"': out.Put("\\\"", 2); break;
      case '\\': out.Put("\\\\", 2); break;
      case '\b': out.Put("\\b", 2); break;
      case '\f': out.Put("\\f", 2); break;
      case '\n': out.Put("\\n", 2); break;
      case '\r': out.Put("\\r", 2); break;
      case '\t': out.Put("\\t", 2); break;
      default: {
        const char escape[6] = {'\\', 'u', '0', '0', kHex[c >> 4], kHex[c & 0xF]};
        out.Put(escape, sizeof escape);
      }
    }
  }
  out.Put(text.data() + plain_from, text.size() - plain_from);
  out.Put('"');
}

void RecordJson::AppendManyDigits(std::int64_t value, TextOut& out) {
  char* const start = out.Room(24);
  // Ids, levels and stats mostly have two or three digits: those are written as they are.
  if (value >= 10 && value < 1000) {
    const auto number = static_cast<int>(value);
    if (number < 100) {
      start[0] = static_cast<char>('0' + number / 10);
      start[1] = static_cast<char>('0' + number % 10);
      out.Wrote(2);
    } else {
      start[0] = static_cast<char>('0' + number / 100);
      start[1] = static_cast<char>('0' + number / 10 % 10);
      start[2] = static_cast<char>('0' + number % 10);
      out.Wrote(3);
    }
    return;
  }
  out.Wrote(static_cast<std::size_t>(std::to_chars(start, start + 24, value).ptr - start));
}

void RecordJson::AppendFloat(float value, TextOut& out) {
  if (!std::isfinite(value)) throw std::runtime_error("a record holds a float that is not a finite number");
  // The shortest decimal that reads back as this float, carried as the double it names, so the
  // text stays short ("0.7", not "0.699999988079071") and the float survives the round trip;
  // the double is written as the library writes its numbers.
  char shortest[32];
  const auto end = std::to_chars(shortest, shortest + sizeof shortest, value).ptr;
  double carried = 0;
  std::from_chars(shortest, end, carried);
  char* const start = out.Room(64);
  out.Wrote(static_cast<std::size_t>(nlohmann::detail::to_chars(start, start + 64, carried) - start));
}

float RecordJson::FloatFrom(const Json& json, const std::string& path) {
  if (!json.is_number()) Mismatch(path, "a number");
  return static_cast<float>(json.get<double>());
}

std::int32_t RecordJson::IntFrom(const Json& json, const std::string& path) {
  if (json.is_number_unsigned()) {
    const auto number = json.get<std::uint64_t>();
    if (number > static_cast<std::uint64_t>(std::numeric_limits<std::int32_t>::max())) {
      Mismatch(path, "a 32-bit integer");
    }
    return static_cast<std::int32_t>(number);
  }
  if (!json.is_number_integer()) Mismatch(path, "an integer");
  const auto number = json.get<std::int64_t>();
  if (number < std::numeric_limits<std::int32_t>::min() || number > std::numeric_limits<std::int32_t>::max()) {
    Mismatch(path, "a 32-bit integer");
  }
  return static_cast<std::int32_t>(number);
}

RecordJson::TimePoint RecordJson::TimeFrom(const Json& json, const std::string& path) {
  if (!json.is_number_integer()) Mismatch(path, "whole milliseconds");
  if (json.is_number_unsigned() &&
      json.get<std::uint64_t>() > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())) {
    Mismatch(path, "whole milliseconds");
  }
  const auto milliseconds = json.get<std::int64_t>();
  if (milliseconds > RecordReader::kMostMilliseconds || milliseconds < -RecordReader::kMostMilliseconds) Mismatch(path, "a time within the clock's range");
  return TimePoint(std::chrono::duration_cast<TimePoint::duration>(std::chrono::milliseconds(milliseconds)));
}

void RecordJson::Mismatch(const std::string& path, const char* expected) {
  throw std::runtime_error("field \"" + path + "\" should be " + expected);
}

}  // namespace tidebook
