#pragma once

#include <chrono>
#include <cstdint>
#include <cstring>
#include <string>
#include <type_traits>

#include "records/StoredRecord.h"

namespace tidebook {

// A 64-bit digest of a record's stored fields, taken value by value as the record's JSON text
// writes them (times to the millisecond, floats by their bits): records whose texts are equal
// have equal digests, and a changed field changes the digest but for a chance too small to
// matter. Several times cheaper than writing the text, since no number is turned into digits,
// for comparing a record with itself a moment later. A record's json_ fields hold what its
// SaveSetting last wrote, as in its text.
class RecordDigest {
 public:
  template <StoredRecord Record>
  static std::uint64_t Of(const Record& record) {
    RecordDigest digest;
    digest.AddRecord(record);
    return digest.state_;
  }

 private:
  // Marks that keep neighbouring values apart: where a list or a text ends, whether an
  // optional value is there.
  static constexpr std::uint64_t kAbsent = 0x6e6f6e65ULL;
  static constexpr std::uint64_t kPresent = 0x736f6d65ULL;
  static constexpr std::uint64_t kRecordEnd = 0x7265636fULL;

  template <StoredRecord Record>
  void AddRecord(const Record& record) {
    Record::Fields(record, [this](const auto&, const auto& value) { AddValue(value); });
    Mix(kRecordEnd);
  }

  template <typename T>
  void AddValue(const T& value) {
    if constexpr (std::is_same_v<T, bool> || std::is_same_v<T, std::int32_t> || std::is_enum_v<T>) {
      Mix(static_cast<std::uint64_t>(static_cast<std::int64_t>(value)));
    } else if constexpr (std::is_same_v<T, std::string>) {
      AddText(value);
    } else if constexpr (std::is_same_v<T, float>) {
      std::uint32_t bits = 0;
      std::memcpy(&bits, &value, sizeof bits);
      Mix(bits);
    } else if constexpr (std::is_same_v<T, std::chrono::system_clock::time_point>) {
      const auto milliseconds = std::chrono::duration_cast<std::chrono::milliseconds>(value.time_since_epoch());
      Mix(static_cast<std::uint64_t>(milliseconds.count()));
    } else if constexpr (IsOptionalValue<T>::value) {
      if (value) {
        Mix(kPresent);
        AddValue(*value);
      } else {
        Mix(kAbsent);
      }
    } else if constexpr (StoredRecord<T>) {
      AddRecord(value);
    } else {
      Mix(value.size());
      // Named by the element type, as the text writer does, so a list of bools adds bools.
      for (const auto& element : value) AddValue<typename T::value_type>(element);
    }
  }

  void AddText(const std::string& text);
  void Mix(std::uint64_t value);

  std::uint64_t state_ = 0x9E3779B97F4A7C15ULL;
};

}  // namespace tidebook
