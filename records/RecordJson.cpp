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

void RecordJson::AppendString(std::string_view text, std::string& out) {
  // Most texts need no escape, and the nested dictionary texts only their quotes: counted
  // first, such a text goes in with one resize.
  std::size_t quotes = 0;
  for (const char ch : text) {
    const auto c = static_cast<unsigned char>(ch);
    if (c < 0x20 || c >= 0x80) {
      AppendEscapedString(text, out);
      return;
    }
    if (c == '"' || c == '\\') ++quotes;
  }
  const std::size_t start = out.size();
  out.resize(start + text.size() + quotes + 2);
  char* to = out.data() + start;
  *to++ = '"';
  if (quotes == 0) {
    std::memcpy(to, text.data(), text.size());
    to += text.size();
  } else {
    for (const char c : text) {
      if (c == '"' || c == '\\') *to++ = '\\';
      *to++ = c;
    }
  }
  *to = '"';
}

void RecordJson::AppendEscapedString(std::string_view text, std::string& out) {
  static constexpr char kHex[] = "0123456789abcdef";
  const std::size_t start = out.size();
  out.push_back('"');
  std::size_t plain_from = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const auto c = static_cast<unsigned char>(text[i]);
    if (c >= 0x20 && c < 0x80 && c != '"' && c != '\\') continue;
    if (c >= 0x80) {
      // Text beyond ASCII (a Korean name) is rare: the library writes it, checking its UTF-8.
      out.resize(start);
      out.append(Json(std::string(text)).dump());
      return;
    }
    out.append(text.substr(plain_from, i - plain_from));
    plain_from = i + 1;
    switch (c) {
      case '"': out.append("\\\"", 2); break;
      case '\\': out.append("\\\\", 2); break;
      case '\b': out.append("\\b", 2); break;
      case '\f': out.append("\\f", 2); break;
      case '\n': out.append("\\n", 2); break;
      case '\r': out.append("\\r", 2); break;
      case '\t': out.append("\\t", 2); break;
      default:
        out.append("\\u00", 4);
        out.push_back(kHex[c >> 4]);
        out.push_back(kHex[c & 0xF]);
    }
  }
  out.append(text.substr(plain_from));
  out.push_back('"');
}

void RecordJson::AppendManyDigits(std::int64_t value, std::string& out) {
  char text[24];
  const auto written = std::to_chars(text, text + sizeof text, value);
  out.append(text, written.ptr);
}

void RecordJson::AppendFloat(float value, std::string& out) {
  if (!std::isfinite(value)) throw std::runtime_error("a record holds a float that is not a finite number");
  // The shortest decimal that reads back as this float, carried as the double it names, so the
  // text stays short ("0.7", not "0.699999988079071") and the float survives the round trip;
  // the double is written as the library writes its numbers.
  char shortest[32];
  const auto end = std::to_chars(shortest, shortest + sizeof shortest, value).ptr;
  double carried = 0;
  std::from_chars(shortest, end, carried);
  char text[64];
  out.append(text, nlohmann::detail::to_chars(text, text + sizeof text, carried));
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
