#pragma once

#include <algorithm>
#include <iterator>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "records/RecordJson.h"

namespace tidebook {

// Carriers of lists and dictionaries through record JSON; never stored on their own.
template <typename... T>
class Serialization;

// A list, stored as {"target":[...]}.
template <typename T>
class Serialization<T> {
 public:
  Serialization() = default;
  explicit Serialization(std::vector<T> list) : target(std::move(list)) {}

  const std::vector<T>& ToList() const { return target; }

  template <typename Self, typename Visit>
  static void Fields(Self& self, Visit&& visit) {
    visit("target", self.target);
  }

  std::vector<T> target;
};

// A dictionary, stored as {"keys":[...],"values":[...]} in key order. Reading pairs keys[i]
// with values[i] for i below the shorter list's length; the rest of the longer list is ignored.
template <typename K, typename V>
class Serialization<K, V> {
 public:
  Serialization() = default;
  explicit Serialization(std::map<K, V> dictionary) : target(std::move(dictionary)) {}

  void OnBeforeSerialize() {
    keys.clear();
    values.clear();
    for (const auto& [key, value] : target) {
      keys.push_back(key);
      values.push_back(value);
    }
  }

  // Throws std::runtime_error for a key listed twice: the writer never produces one.
  // Entries already holding the keys read, in order, take the values read in place: a
  // dictionary read again with the same keys makes and frees no node.
  void OnAfterDeserialize() {
    const std::size_t count = std::min(keys.size(), values.size());
    std::size_t i = 0;
    auto kept = target.begin();
    for (; i < count && kept != target.end() && kept->first == keys[i]; ++i, ++kept) kept->second = values[i];
    target.erase(kept, target.end());
    for (; i < count; ++i) {
      // The writer lists keys in order: each new one goes straight in at the end.
      if (!target.empty() && std::prev(target.end())->first < keys[i]) {
        target.emplace_hint(target.end(), keys[i], values[i]);
        continue;
      }
      if (!target.emplace(keys[i], values[i]).second) {
        throw std::runtime_error("a stored dictionary lists key " + std::to_string(static_cast<long long>(keys[i])) +
                                 " twice");
      }
    }
  }

  // The text a record keeps in its json_ field for this dictionary, written in place so the
  // field keeps its buffer from save to save; the same text the carrier above would give.
  static void WriteJsonText(const std::map<K, V>& dictionary, std::string& text) {
    // Two walks of a small tree cost less than holding the values aside while the keys go out.
    text.clear();
    TextOut out(text);
    out.Put("{\"keys\":[", 9);
    bool first = true;
    for (const auto& entry : dictionary) {
      if (!first) out.Put(',');
      first = false;
      RecordJson::AppendValue(entry.first, out);
    }
    out.Put("],\"values\":[", 12);
    first = true;
    for (const auto& entry : dictionary) {
      if (!first) out.Put(',');
      first = false;
      RecordJson::AppendValue(entry.second, out);
    }
    out.Put("]}", 2);
  }

  static std::string ToJsonText(const std::map<K, V>& dictionary) {
    std::string text;
    WriteJsonText(dictionary, text);
    return text;
  }

  // The dictionary of a json_ field; an empty text (a field missing from an older file) is an
  // empty dictionary.
  static std::map<K, V> FromJsonText(const std::string& text) {
    std::map<K, V> dictionary;
    ReadJsonText(text, dictionary);
    return dictionary;
  }

  // The same, read over a dictionary whose entries are reused where the keys match; what it
  // held before does not show in the result. Throws as OnAfterDeserialize does.
  static void ReadJsonText(const std::string& text, std::map<K, V>& dictionary) {
    if (text.empty()) {
      dictionary.clear();
      return;
    }
    // A story holds dozens of these: one carrier per thread keeps its lists' buffers.
    static thread_local Serialization carrier;
    // A text missing a list leaves it empty, as in a fresh carrier.
    carrier.keys.clear();
    carrier.values.clear();
    if (!carrier.ReadWriterForm(text)) {
      carrier.keys.clear();
      carrier.values.clear();
      RecordJson::FromText(text, carrier);
    }
    // The carrier reads over the dictionary's own entries.
    carrier.target.clear();
    carrier.target.swap(dictionary);
    carrier.OnAfterDeserialize();
    dictionary.swap(carrier.target);
  }

  template <typename Self, typename Visit>
  static void Fields(Self& self, Visit&& visit) {
    visit("keys", self.keys);
    visit("values", self.values);
  }

  std::vector<K> keys;
  std::vector<V> values;
  std::map<K, V> target;  // not stored

 private:
  // The text exactly as the writer puts it, whole numbers only, read in one pass; false for
  // anything else, which the general reader then reads (or refuses) as it reads any record.
  bool ReadWriterForm(std::string_view text) {
    if constexpr (!WholeNumber<K> || !WholeNumber<V>) {
      return false;
    } else {
      std::size_t at = 0;
      return Skip(text, at, "{\"keys\":[") && ReadNumbers(text, at, keys) && Skip(text, at, ",\"values\":[") &&
             ReadNumbers(text, at, values) && Skip(text, at, "}") && at == text.size();
    }
  }

  template <typename T>
  static constexpr bool WholeNumber = std::is_same_v<T, std::int32_t> || std::is_enum_v<T>;

  static bool Skip(std::string_view text, std::size_t& at, std::string_view expected) {
    if (text.substr(at, expected.size()) != expected) return false;
    at += expected.size();
    return true;
  }

  // Numbers up to the closing bracket, each an optional minus and one to nine digits, the first
  // not a zero unless it stands alone: within range whatever the digits.
  template <typename T>
  static bool ReadNumbers(std::string_view text, std::size_t& at, std::vector<T>& list) {
    if (at < text.size() && text[at] == ']') return ++at, true;
    while (true) {
      const bool negative = at < text.size() && text[at] == '-';
      if (negative) ++at;
      const std::size_t first = at;
      std::int32_t magnitude = 0;
      while (at < text.size() && text[at] >= '0' && text[at] <= '9' && at - first < 9) {
        magnitude = magnitude * 10 + (text[at] - '0');
        ++at;
      }
      const std::size_t digits = at - first;
      if (digits == 0 || (digits > 1 && text[first] == '0')) return false;
      if (at >= text.size()) return false;
      list.push_back(static_cast<T>(negative ? -magnitude : magnitude));
      if (text[at] == ']') return ++at, true;
      if (text[at] != ',') return false;
      ++at;
    }
  }
};

}  // namespace tidebook
