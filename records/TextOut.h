#pragma once

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <string>

namespace tidebook {

// A text being appended to: the string's size runs ahead of the text written, so a value asks
// for room once and writes through a pointer, with no call and no capacity check per piece.
// When the writer is done (or gone by an exception) the string is cut to the text written.
class TextOut {
 public:
  explicit TextOut(std::string& text) : text_(text), end_(text.size()) {}
  ~TextOut() { text_.resize(end_); }
  TextOut(const TextOut&) = delete;
  TextOut& operator=(const TextOut&) = delete;

  // At least count writable characters at the end of the text; Wrote(n) keeps n of them.
  char* Room(std::size_t count) {
    if (text_.size() - end_ < count) Grow(count);
    return text_.data() + end_;
  }
  void Wrote(std::size_t count) { end_ += count; }
  // The length of the text so far, and a way back to a length it had.
  std::size_t Length() const { return end_; }
  void CutTo(std::size_t length) { end_ = length; }

  void Put(char c) {
    *Room(1) = c;
    ++end_;
  }
  void Put(const char* chars, std::size_t count) {
    std::memcpy(Room(count), chars, count);
    end_ += count;
  }

 private:
  // A reused string already has room for a text like its last: all of it is taken at once.
  void Grow(std::size_t count) {
    text_.resize(std::max({text_.capacity(), text_.size() * 2, end_ + count + 256}));
  }

  std::string& text_;
  std::size_t end_;
};

}  // namespace tidebook
