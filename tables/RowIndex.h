#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <span>
#include <utility>
#include <vector>

namespace tidebook {

// Row positions by a key, sorted once when the rows are read and searched by halving, for the
// look-ups a story makes on every load and many operations. A key given to several rows finds
// the first of them in file order, as a scan from the top would.
template <typename Key>
class RowIndex {
 public:
  static constexpr std::size_t kNone = static_cast<std::size_t>(-1);

  RowIndex() = default;

  // key_of(row) gives the row's key, or nothing for a row that is not to be found.
  template <typename Row, typename KeyOf>
  static RowIndex Of(std::span<const Row> rows, KeyOf&& key_of) {
    RowIndex index;
    index.entries_.reserve(rows.size());
    for (std::size_t at = 0; at < rows.size(); ++at) {
      if (auto key = key_of(rows[at])) index.entries_.emplace_back(*key, at);
    }
    // Stable, so the first row of a repeated key stays in front and is the one kept.
    std::stable_sort(index.entries_.begin(), index.entries_.end(), ByKey);
    const auto repeated = std::unique(index.entries_.begin(), index.entries_.end(),
                                      [](const Entry& a, const Entry& b) { return a.first == b.first; });
    index.entries_.erase(repeated, index.entries_.end());
    return index;
  }

  // The position of the first row with key, or kNone.
  std::size_t Find(const Key& key) const {
    const auto found = std::lower_bound(entries_.begin(), entries_.end(), Entry(key, 0), ByKey);
    return found != entries_.end() && found->first == key ? found->second : kNone;
  }

  void Clear() { entries_.clear(); }

 private:
  using Entry = std::pair<Key, std::size_t>;
  static bool ByKey(const Entry& a, const Entry& b) { return a.first < b.first; }

  std::vector<Entry> entries_;
};

}  // namespace tidebook
