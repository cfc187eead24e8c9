#pragma once

#include <bit>
#include <cassert>
#include <chrono>
#include <cstdint>
#include <string>
#include <type_traits>
#include <utility>

#include "records/StoredRecord.h"

namespace tidebook {

// A record whose stored texts are written from its dictionaries (SaveSetting) lists each text
// with the dictionary it is written from, through a static
//   template <typename Self, typename Visit> static void DerivedTexts(Self& self, Visit&& visit)
// that calls visit(self.json_dic, self.dic).
template <typename T>
concept DerivesTexts = requires(const T& record) {
  T::DerivedTexts(record, [](const std::string&, const auto&) {});
};

// Whether two records hold the same stored fields, walking them as the writer does, without
// writing either: two records are the same exactly when they write the same text. Floats compare
// bit for bit (0 and -0 are written apart), times to the millisecond they are written in; fields
// that are not stored are not looked at. A text written from a dictionary is not looked at
// either: the dictionaries are compared instead, since equal dictionaries write equal texts, so
// neither side needs its texts prepared.
class RecordEquality {
 public:
  template <StoredRecord Record>
  static bool Same(const Record& left, const Record& right) {
    return SameRecord(left, right);
  }

 private:
  using TimePoint = std::chrono::system_clock::time_point;

  // Every field a record visits is one of its members, so the right record holds the field
  // the left one visits at the same distance from its start: one walk pairs them up.
  template <typename Value, StoredRecord Record>
  static const Value& Counterpart(const Record& left, const Record& right, const Value& field) {
    const auto offset = reinterpret_cast<const unsigned char*>(&field) - reinterpret_cast<const unsigned char*>(&left);
    assert(offset >= 0 && static_cast<std::size_t>(offset) + sizeof(Value) <= sizeof(Record));
    return *reinterpret_cast<const Value*>(reinterpret_cast<const unsigned char*>(&right) + offset);
  }

  template <StoredRecord Record>
  static bool SameRecord(const Record& left, const Record& right) {
    bool same = true;
    Record::Fields(left, [&](const auto&, const auto& value) {
      if (!same) return;
      using Value = std::remove_cvref_t<decltype(value)>;
      if constexpr (std::is_same_v<Value, std::string>) {
        if (IsDerivedText(left, value)) return;
      }
      same = SameValue(value, Counterpart(left, right, value));
    });
    if constexpr (DerivesTexts<Record>) {
      if (same) same = SameSources(left, right);
    }
    return same;
  }

  template <StoredRecord Record>
  static bool IsDerivedText(const Record& record, const std::string& field) {
    bool derived = false;
    if constexpr (DerivesTexts<Record>) {
      Record::DerivedTexts(record, [&](const std::string& text, const auto&) { derived = derived || &text == &field; });
    }
    return derived;
  }

  // The dictionaries the derived texts are written from, paired up as the fields are.
  template <StoredRecord Record>
  static bool SameSources(const Record& left, const Record& right) {
    bool same = true;
    Record::DerivedTexts(left, [&](const std::string&, const auto& source) {
      same = same && SameValue(source, Counterpart(left, right, source));
    });
    return same;
  }

  template <typename T>
  struct IsPair : std::false_type {};
  template <typename First, typename Second>
  struct IsPair<std::pair<First, Second>> : std::true_type {};

  template <typename T>
  static bool SameValue(const T& left, const T& right) {
    if constexpr (std::is_same_v<T, float>) {
      return std::bit_cast<std::uint32_t>(left) == std::bit_cast<std::uint32_t>(right);
    } else if constexpr (std::is_same_v<T, TimePoint>) {
      // Times are written in whole milliseconds: finer ticks do not tell two records apart.
      return std::chrono::duration_cast<std::chrono::milliseconds>(left.time_since_epoch()) ==
             std::chrono::duration_cast<std::chrono::milliseconds>(right.time_since_epoch());
    } else if constexpr (std::is_same_v<T, bool> || std::is_same_v<T, std::string> || std::is_integral_v<T> ||
                         std::is_enum_v<T>) {
      return left == right;
    } else if constexpr (IsOptionalValue<T>::value) {
      if (left.has_value() != right.has_value()) return false;
      return !left || SameValue(*left, *right);
    } else if constexpr (StoredRecord<T>) {
      return SameRecord(left, right);
    } else if constexpr (IsPair<T>::value) {
      return left.first == right.first && SameValue(left.second, right.second);
    } else {
      if (left.size() != right.size()) return false;
      auto other = right.begin();
      for (const auto& element : left) {
        // Named by the element type, so a list of bools compares its elements as bools.
        if (!SameValue<typename T::value_type>(element, *other++)) return false;
      }
      return true;
    }
  }
};

}  // namespace tidebook
