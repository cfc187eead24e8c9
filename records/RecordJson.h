#pragma once

#include <chrono>
#include <cstdint>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace tidebook {

namespace record_json_detail {
struct FieldProbe {
  template <typename Value>
  void operator()(const char*, Value&) const {}
};
}  // namespace record_json_detail

// A stored record lists its stored fields once, in declaration order, through a static
//   template <typename Self, typename Visit> static void Fields(Self& self, Visit&& visit)
// that calls visit("name", self.name) per field; the same list writes and reads it.
template <typename T>
concept StoredRecord = requires(T& record) { T::Fields(record, record_json_detail::FieldProbe{}); };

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
    return Dump(ToJson(record));
  }

  template <StoredRecord Record>
  static void FromText(std::string_view text, Record& record) {
    FromJson(Parse(text), record, "");
  }

  template <StoredRecord Record>
  static Json ToJson(const Record& record) {
    Json object = Json::object();
    Record::Fields(record, [&object](const char* name, const auto& value) { object[name] = Value(value); });
    return object;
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
  template <typename T>
  struct IsOptional : std::false_type {};
  template <typename T>
  struct IsOptional<std::optional<T>> : std::true_type {};

  using TimePoint = std::chrono::system_clock::time_point;

  static Json FloatValue(float value);
  static float FloatFrom(const Json& json, const std::string& path);
  static std::int32_t IntFrom(const Json& json, const std::string& path);
  static Json TimeValue(TimePoint value);
  static TimePoint TimeFrom(const Json& json, const std::string& path);
  [[noreturn]] static void Mismatch(const std::string& path, const char* expected);

  template <typename T>
  static Json Value(const T& value) {
    if constexpr (std::is_same_v<T, bool> || std::is_same_v<T, std::string> || std::is_same_v<T, std::int32_t>) {
      return Json(value);
    } else if constexpr (std::is_same_v<T, float>) {
      return FloatValue(value);
    } else if constexpr (std::is_enum_v<T>) {
      return Json(static_cast<std::int32_t>(value));
    } else if constexpr (std::is_same_v<T, TimePoint>) {
      return TimeValue(value);
    } else if constexpr (IsOptional<T>::value) {
      return value ? Value(*value) : Json(nullptr);
    } else if constexpr (StoredRecord<T>) {
      return ToJson(value);
    } else {
      Json array = Json::array();
      // Named by the element type, so a list of bools reads its elements as bools.
      for (const auto& element : value) array.push_back(Value<typename T::value_type>(element));
      return array;
    }
  }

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
    } else if constexpr (IsOptional<T>::value) {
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
