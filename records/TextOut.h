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
  // Room is taken a step at a time from what a reused string holds already: resizing writes
  // zeros, which then land just ahead of the text instead of over the whole capacity, most of it
  // never written. Past the capacity the string grows as it does by itself, doubling.
  void Grow(std::size_t count) {
    constexpr std::size_t kStep = 4096;
    text_.resize(std::max(end_ + count, std::min(end_ + std::max(count, kStep), text_.capacity())));
  }

  std::string& text_;
  std::size_t end_;
};

}  // namespace tidebook
