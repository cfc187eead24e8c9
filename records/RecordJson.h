#pragma once

#include <chrono>
#include <cstdint>
#include <cstring>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "records/RecordReader.h"
#include "records/StoredRecord.h"
#include "records/TextOut.h"

namespace tidebook {

// The JSON form of records: one object per record, keys in declaration order, compact text,
// enumerations as integers, lists as arrays, nested records in full, an absent optional value
// as null, a wall-clock time as whole milliseconds since the epoch. Floats are written in
// their shortest exact form, so a float reads back bit for bit. Reading ignores unknown keys,
// leaves a field whose key is missing at its default and throws std::runtime_error, naming
// the field, for a value of the wrong kind.
class RecordJson {
 public:
  using Json = nlohmann::ordered_json;

  template <StoredRecord Record>
  static std::string ToText(const Record& record) {
    std::string text;
    AppendText(record, text);
    return text;
  }

  // Read straight into the record when the text is laid out as the writer lays it out; any
  // other text (keys reordered, added or missing, hand-edited, broken) goes through a document,
  // which also words the error.
  template <StoredRecord Record>
  static void FromText(std::string_view text, Record& record) {
    FromText(text, record, [] {});
  }
  // The same, calling before_document first when the text needs a document: the moment to
  // refuse a text the document parser should not be given.
  template <StoredRecord Record, typename BeforeDocument>
  static void FromText(std::string_view text, Record& record, BeforeDocument&& before_document) {
    if (FromWriterText(text, record)) return;
    before_document();
    FromJson(Parse(text), record, "");
  }

  // The quick way alone: false, with the record part read, for a text not laid out as the
  // writer lays it out. A text it reads sets every stored field, so the record may hold an
  // earlier text.
  template <StoredRecord Record>
  static bool FromWriterText(std::string_view text, Record& record) {
    try {
      RecordReader(text).ReadWhole(record);
      return true;
    } catch (const RecordReader::Unusual&) {
      return false;
    }
  }

  // Appends the record's text to out; written straight from the fields, with no document in
  // between, so a caller can reuse one buffer from save to save. The text is byte for byte what
  // the JSON library writes for the same record.
  template <StoredRecord Record>
  static void AppendText(const Record& record, std::string& out) {
    TextOut text(out);
    AppendValue(record, text);
  }

  // One stored value (a field, a list, a nested record) in record JSON.
  template <typename T>
  static void AppendValue(const T& value, TextOut& out) {
    if constexpr (std::is_same_v<T, bool>) {
      if (value) {
        out.Put("true", 4);
      } else {
        out.Put("false", 5);
      }
    } else if constexpr (std::is_same_v<T, std::string>) {
      AppendString(value, out);
    } else if constexpr (std::is_same_v<T, std::int32_t>) {
      AppendInteger(value, out);
    } else if constexpr (std::is_same_v<T, float>) {
      AppendFloat(value, out);
    } else if constexpr (std::is_enum_v<T>) {
      AppendInteger(static_cast<std::int32_t>(value), out);
    } else if constexpr (std::is_same_v<T, TimePoint>) {
      AppendInteger(std::chrono::duration_cast<std::chrono::milliseconds>(value.time_since_epoch()).count(), out);
    } else if constexpr (IsOptionalValue<T>::value) {
      if (value) {
        AppendValue(*value, out);
      } else {
        out.Put("null", 4);
      }
    } else if constexpr (StoredRecord<T>) {
      out.Put('{');
      bool first = true;
      T::Fields(value, [&out, &first](const auto& name, const auto& field) {
        AppendKey(name, first, out);
        first = false;
        AppendValue(field, out);
      });
      out.Put('}');
    } else {
      out.Put('[');
      bool first = true;
      // Named by the element type, so a list of bools writes its elements as bools.
      for (const auto& element : value) {
        if (!first) out.Put(',');
        first = false;
        AppendValue<typename T::value_type>(element, out);
      }
      out.Put(']');
    }
  }

  template <StoredRecord Record>
  static void FromJson(const Json& json, Record& record, const std::string& path) {
    if (!json.is_object()) Mismatch(path, "an object");
    Record::Fields(record, [&json, &path](const char* name, auto& value) {
      const auto found = json.find(name);
      if (found != json.end()) Assign(*found, value, path.empty() ? name : path + "." + name);
    });
  }

  // Parses a whole text; throws std::runtime_error with the position of a syntax error.
  static Json Parse(std::string_view text);
  static std::string Dump(const Json& json);

 private:
  using TimePoint = std::chrono::system_clock::time_point;

  // The key and its colon, after a comma unless it is the first; field names are plain
  // identifiers, with nothing to escape. Names are literals with their length known, so the
  // whole key goes in at once.
  template <std::size_t N>
  static void AppendKey(const char (&name)[N], bool first, TextOut& out) {
    constexpr std::size_t length = N - 1;
    char* key = out.Room(length + 4);
    out.Wrote(length + (first ? 3 : 4));
    if (!first) *key++ = ',';
    key[0] = '"';
    std::memcpy(key + 1, name, length);
    key[length + 1] = '"';
    key[length + 2] = ':';
  }

  static void AppendString(std::string_view text, TextOut& out);
  // The same for a text with control characters or bytes beyond ASCII.
  static void AppendEscapedString(std::string_view text, TextOut& out);
  // Most stored numbers are single digits (flags, states, small counts): those skip the
  // conversion.
  static void AppendInteger(std::int64_t value, TextOut& out) {
    if (value >= 0 && value < 10) {
      out.Put(static_cast<char>('0' + value));
      return;
    }
    AppendManyDigits(value, out);
  }
  static void AppendManyDigits(std::int64_t value, TextOut& out);
  static void AppendFloat(float value, TextOut& out);
  static float FloatFrom(const Json& json, const std::string& path);
  static std::int32_t IntFrom(const Json& json, const std::string& path);
  static TimePoint TimeFrom(const Json& json, const std::string& path);
  [[noreturn]] static void Mismatch(const std::string& path, const char* expected);

  template <typename T>
  static void Assign(const Json& json, T& value, const std::string& path) {
    if constexpr (std::is_same_v<T, bool>) {
      if (!json.is_boolean()) Mismatch(path, "true or false");
      value = json.get<bool>();
    } else if constexpr (std::is_same_v<T, std::string>) {
      if (!json.is_string()) Mismatch(path, "a string");
      value = json.get<std::string>();
    } else if constexpr (std::is_same_v<T, std::int32_t>) {
      value = IntFrom(json, path);
    } else if constexpr (std::is_same_v<T, float>) {
      value = FloatFrom(json, path);
    } else if constexpr (std::is_enum_v<T>) {
      value = static_cast<T>(IntFrom(json, path));
    } else if constexpr (std::is_same_v<T, TimePoint>) {
      value = TimeFrom(json, path);
    } else if constexpr (IsOptionalValue<T>::value) {
      if (json.is_null()) {
        value.reset();
      } else {
        typename T::value_type present{};
        Assign(json, present, path);
        value = std::move(present);
      }
    } else if constexpr (StoredRecord<T>) {
      FromJson(json, value, path);
    } else {
      if (!json.is_array()) Mismatch(path, "a list");
      T list;
      list.reserve(json.size());
      for (std::size_t i = 0; i < json.size(); ++i) {
        typename T::value_type element{};
        Assign(json[i], element, path + "[" + std::to_string(i) + "]");
        list.push_back(std::move(element));
      }
      value = std::move(list);
    }
  }
};

}  // namespace tidebook
