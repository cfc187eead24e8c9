#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <limits>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include "records/StoredRecord.h"

namespace tidebook {

// Reads record JSON straight into a record, with no document in between: the quick way for a
// text laid out as the writer lays it out, every record's keys in declaration order. Anything
// else (a key missing, unknown or out of order, a value of the wrong kind, broken JSON) makes
// it give up with Unusual, and the caller reads the text the general way, which also words the
// error. Whatever this reader filled in before giving up, the general way fills in again with
// the same values. It is strict JSON: a text it accepts, the general way reads the same. A text
// it accepts sets every stored field, so it may read over a record holding an earlier text.
class RecordReader {
 public:
  // Not a std::exception, so no handler meant for real errors takes it by accident.
  struct Unusual {};

  explicit RecordReader(std::string_view text) : text_(text) {}

  // The furthest a stored time may lie from the epoch: far beyond any real clock, and any
  // further would overflow the clock's finer ticks.
  static constexpr std::int64_t kMostMilliseconds = std::numeric_limits<std::int64_t>::max() / 1'000'000;

  // The length of text's opening run of plain string bytes: printable ASCII that neither ends a
  // string nor starts an escape, which a writer copies and a reader takes as they are.
  static std::size_t PlainPrefix(std::string_view text);

  template <StoredRecord Record>
  void ReadWhole(Record& record) {
    SkipBlanks();
    ReadRecord(record);
    SkipBlanks();
    if (at_ != text_.size()) GiveUp();
  }

 private:
  using TimePoint = std::chrono::system_clock::time_point;

  template <StoredRecord Record>
  void ReadRecord(Record& record) {
    Expect('{');
    bool first = true;
    Record::Fields(record, [this, &first](const auto& name, auto& value) {
      ExpectKey(name, first);
      first = false;
      Read(value);
    });
    SkipBlanks();
    Expect('}');
  }

  template <typename T>
  void Read(T& value) {
    if constexpr (std::is_same_v<T, bool>) {
      value = ReadBool();
    } else if constexpr (std::is_same_v<T, std::string>) {
      ReadString(value);
    } else if constexpr (std::is_same_v<T, std::int32_t>) {
      value = ReadSmallOrInt32();
    } else if constexpr (std::is_same_v<T, float>) {
      value = ReadFloat();
    } else if constexpr (std::is_enum_v<T>) {
      value = static_cast<T>(ReadSmallOrInt32());
    } else if constexpr (std::is_same_v<T, TimePoint>) {
      value = ReadTime();
    } else if constexpr (IsOptionalValue<T>::value) {
      if (SkipWord("null")) {
        value.reset();
      } else {
        // Into the value already there, so a record read again keeps its buffers.
        if (!value) value.emplace();
        Read(*value);
      }
    } else if constexpr (StoredRecord<T>) {
      ReadRecord(value);
    } else {
      Expect('[');
      // Read in place, element over element, so a list read again keeps its buffer and its
      // elements theirs; a list left half read is read again whole by the general way.
      std::size_t count = 0;
      SkipBlanks();
      if (!SkipChar(']')) {
        do {
          SkipBlanks();
          if constexpr (std::is_same_v<typename T::value_type, bool>) {
            if (count == value.size()) value.push_back(false);
            value[count] = ReadBool();
          } else {
            if (count == value.size()) value.emplace_back();
            Read(value[count]);
          }
          ++count;
          SkipBlanks();
        } while (SkipChar(','));
        Expect(']');
      }
      value.erase(value.begin() + static_cast<std::ptrdiff_t>(count), value.end());
    }
  }

  [[noreturn]] static void GiveUp() { throw Unusual{}; }
  // Inline: the reader steps over a blank, a comma or a brace between every two values, and
  // the writer puts no blanks: anything above a space ends it at once.
  void SkipBlanks() {
    while (at_ < text_.size()) {
      const char c = text_[at_];
      if (static_cast<unsigned char>(c) > ' ' || (c != ' ' && c != '\n' && c != '\r' && c != '\t')) return;
      ++at_;
    }
  }
  bool SkipChar(char c) {
    if (at_ >= text_.size() || text_[at_] != c) return false;
    ++at_;
    return true;
  }
  void Expect(char c) {
    if (!SkipChar(c)) GiveUp();
  }
  bool SkipWord(std::string_view word);
  // The comma unless the key is the first, the quoted key, then the colon and the blanks after
  // it. A key given as a literal has its length known, so the writer's own layout (,"key": with
  // nothing between) is one comparison.
  template <std::size_t N>
  void ExpectKey(const char (&key)[N], bool first) {
    constexpr std::size_t length = N - 1;
    const std::size_t comma = first ? 0 : 1;
    const char* here = text_.data() + at_;
    if (text_.size() - at_ >= length + 3 + comma && (first || here[0] == ',') && here[comma] == '"' &&
        std::memcmp(here + comma + 1, key, length) == 0 && here[comma + length + 1] == '"' &&
        here[comma + length + 2] == ':') {
      at_ += comma + length + 3;
      SkipBlanks();
      return;
    }
    SkipBlanks();
    if (!first) {
      Expect(',');
      SkipBlanks();
    }
    ExpectKey(std::string_view(key, length));
  }
  void ExpectKey(std::string_view key);
  bool ReadBool();
  void ReadString(std::string& out);
  // The general way, for a string with escapes other than \" and \\ or bytes beyond ASCII.
  void ReadEscapedString(std::string& out);
  // Most stored numbers are a single digit: read here, the rest by ReadInt32.
  std::int32_t ReadSmallOrInt32() {
    if (text_.size() - at_ >= 2) {
      const char digit = text_[at_];
      const char after = text_[at_ + 1];
      if (IsDigit(digit) && !IsDigit(after) && after != '.' && after != 'e' && after != 'E') {
        at_ += 1;
        return digit - '0';
      }
    }
    return ReadInt32();
  }
  static bool IsDigit(char c) { return c >= '0' && c <= '9'; }
  std::int32_t ReadInt32();
  float ReadFloat();
  TimePoint ReadTime();
  // The next number's text; integral when it has neither fraction nor exponent.
  std::string_view NumberToken(bool& integral);
  void AppendEscape(std::string& out);
  void AppendMultiByte(std::string& out);

  std::string_view text_;
  std::size_t at_ = 0;
};

}  // namespace tidebook
