/*
 * Indexes a JSON icon set by byte position instead of holding its drawings. Read parses the text
 * once through IconIndexReader, which notes where each icon's body lies and how large the icon is;
 * Load later reopens the file and reads just that stretch. The positions fit only the file as it
 * was when indexed. Shared keeps one index per path, and Resolve turns an alias into the name Load
 * needs, as Load does not follow aliases itself.
 */
#include "engine/render/IconIndex.h"

#include <fstream>
#include <iterator>
#include <map>
#include <mutex>
#include <nlohmann/json.hpp>
#include <vector>

#include "platform/PlatformLog.h"

namespace tidebook {

namespace {

// Walks the file's text and tells the reader how far the parser has read: the parser has no
// positions of its own.
class CountingIterator {
 public:
  using iterator_category = std::input_iterator_tag;
  using value_type = char;
  using difference_type = std::ptrdiff_t;
  using pointer = const char*;
  using reference = const char&;

  // Copies share the one counter through the pointer, so the count goes on whichever copy the
  // parser advances.
  CountingIterator(const char* at, const char* start, std::size_t* position)
      : at_(at), start_(start), position_(position) {}
  reference operator*() const { return *at_; }
  CountingIterator& operator++() {
    ++at_;
    *position_ = static_cast<std::size_t>(at_ - start_);
    return *this;
  }
  CountingIterator operator++(int) {
    CountingIterator before = *this;
    ++*this;
    return before;
  }
  bool operator==(const CountingIterator& other) const { return at_ == other.at_; }
  bool operator!=(const CountingIterator& other) const { return at_ != other.at_; }

 private:
  const char* at_;
  const char* start_;
  std::size_t* position_;
};

}  // namespace

// Takes the parser's events and keeps, for each icon, where its body lies; the bodies
// themselves are never held.
class IconIndexReader : public nlohmann::json_sax<nlohmann::json> {
 public:
  IconIndexReader(IconIndex& index, const std::size_t& position) : index_(index), position_(position) {}

  bool null() override { return true; }
  bool boolean(bool) override { return true; }
  bool number_integer(number_integer_t value) override { return Number(static_cast<long long>(value)); }
  bool number_unsigned(number_unsigned_t value) override { return Number(static_cast<long long>(value)); }
  bool number_float(number_float_t value, const string_t&) override { return Number(static_cast<long long>(value)); }
  bool binary(binary_t&) override { return true; }
  bool start_array(std::size_t) override { return true; }
  bool end_array() override { return true; }

  // Only objects count towards the depth, not arrays: 1 is the top level, 3 the inside of a single
  // icon or alias.
  bool start_object(std::size_t) override {
    ++depth_;
    return true;
  }
  bool end_object() override {
    --depth_;
    return true;
  }
  bool key(string_t& name) override {
    // Keeps the keys of the enclosing objects and drops the previous sibling: after icons, home,
    // width, the key body gives icons, home, body. Closing an object does not shorten the list,
    // which is why the checks compare both depth_ and the size.
    keys_.resize(static_cast<std::size_t>(std::max(0, depth_ - 1)));
    keys_.push_back(name);
    key_end_ = position_;
    return true;
  }
  bool string(string_t& value) override {
    // A string event comes just after its closing quote is read. If the key in "body":"abc" ends
    // at byte 40, the stretch is 40 to 46 and holds the colon and the quoted text.
    if (InIcon("body")) {
      IconIndex::Entry& entry = index_.icons_[keys_[1]];
      entry.from = key_end_;
      entry.to = position_;
    } else if (depth_ == 3 && keys_.size() == 3 && keys_[0] == "aliases" && keys_[2] == "parent") {
      index_.aliases_[keys_[1]] = value;
    }
    return true;
  }
  // Returning false ends the parse, and Read then reports error_.
  bool parse_error(std::size_t at, const std::string&, const nlohmann::detail::exception& failure) override {
    error_ = "broken icon set at byte " + std::to_string(at) + ": " + failure.what();
    return false;
  }

  const std::string& error() const { return error_; }
  // Sizes seen before their icon's body are kept aside until the end.
  void ApplySizes() {
    // Run once parsing is done. A size whose icon had no body is dropped, and a zero or negative
    // one leaves the entry as it was.
    for (auto& [name, size] : sizes_) {
      auto found = index_.icons_.find(name);
      if (found == index_.icons_.end()) continue;
      if (size.first > 0) found->second.width = size.first;
      if (size.second > 0) found->second.height = size.second;
    }
  }

 private:
  bool InIcon(std::string_view field) const {
    return depth_ == 3 && keys_.size() == 3 && keys_[0] == "icons" && keys_[2] == field;
  }
  // Fractions were already cut off by the callers, so 24.5 arrives as 24. Numbers at other places
  // in the file are ignored.
  bool Number(long long value) {
    const int size = static_cast<int>(value);
    if (depth_ == 1 && keys_.size() == 1 && keys_[0] == "width") index_.width_ = size;
    if (depth_ == 1 && keys_.size() == 1 && keys_[0] == "height") index_.height_ = size;
    if (InIcon("width")) sizes_[keys_[1]].first = size;
    if (InIcon("height")) sizes_[keys_[1]].second = size;
    return true;
  }

  IconIndex& index_;
  const std::size_t& position_;
  int depth_ = 0;
  std::vector<std::string> keys_;
  std::size_t key_end_ = 0;
  std::map<std::string, std::pair<int, int>> sizes_;
  std::string error_;
};

std::shared_ptr<const IconIndex> IconIndex::Shared(const std::string& path) {
  static std::mutex guard;
  static std::map<std::string, std::shared_ptr<const IconIndex>> read;
  // Held through the read as well, so a second thread asking for the same path waits and gets the
  // same index. A failed read is kept too, as an index without icons, and is not tried again.
  const std::lock_guard lock(guard);
  if (auto found = read.find(path); found != read.end()) return found->second;
  auto index = std::make_shared<const IconIndex>(Read(path));
  read[path] = index;
  return index;
}

IconIndex IconIndex::Read(const std::string& path) {
  IconIndex index;
  index.path_ = path;
  std::ifstream file(path, std::ios::binary);
  if (!file) {
    PlatformLog::Error(path + ": cannot read the icon set (run scripts/deps.sh); icons show as placeholders");
    return index;
  }
  const std::string text{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
  // The iterators write this counter and the reader refers to it, so each event sees how far the
  // text has been consumed.
  std::size_t position = 0;
  IconIndexReader reader(index, position);
  const char* start = text.data();
  const bool parsed = nlohmann::json::sax_parse(CountingIterator(start, start, &position),
                                                CountingIterator(start + text.size(), start, &position), &reader);
  if (!parsed) {
    PlatformLog::Error(path + ": " + reader.error() + "; icons show as placeholders");
    // The reader may have filled part of the index before the error, so a fresh one is returned,
    // with no icons but the path.
    IconIndex empty;
    empty.path_ = path;
    return empty;
  }
  reader.ApplySizes();
  return index;
}

// An icon wins over an alias of the same name. At most four aliases are followed, which also ends
// a circle of them. The result may still name no icon.
std::string IconIndex::Resolve(std::string_view name) const {
  std::string resolved(name);
  for (int depth = 0; depth < 4 && !icons_.count(resolved); ++depth) {
    auto alias = aliases_.find(resolved);
    if (alias == aliases_.end()) break;
    resolved = alias->second;
  }
  return resolved;
}

std::optional<IconIndex::Icon> IconIndex::Load(const std::string& name) const {
  const auto found = icons_.find(name);
  // An unknown name gives nothing without a log line; the failures further down are logged.
  if (found == icons_.end()) return std::nullopt;
  const Entry& entry = found->second;
  std::ifstream file(path_, std::ios::binary);
  std::string span(entry.to - entry.from, '\0');
  if (file && file.seekg(static_cast<std::streamoff>(entry.from)) &&
      file.read(span.data(), static_cast<std::streamsize>(span.size()))) {
    // The span is the separator and the body's quoted text.
    const std::size_t quote = span.find('"');
    if (quote != std::string::npos) {
      try {
        // Parsing the quoted text undoes its JSON escapes. Text that no longer parses throws, is
        // caught, and falls through to the error below.
        const nlohmann::json body = nlohmann::json::parse(std::string_view(span).substr(quote));
        if (body.is_string()) {
          // An icon without a positive size of its own takes the size given for the whole set.
          return Icon{body.get<std::string>(), entry.width > 0 ? entry.width : width_,
                      entry.height > 0 ? entry.height : height_};
        }
      } catch (const nlohmann::json::exception&) {
      }
    }
  }
  PlatformLog::Error(path_ + ": the icon \"" + name + "\" cannot be read back (the file changed?); it shows as a placeholder");
  return std::nullopt;
}

}  // namespace tidebook
