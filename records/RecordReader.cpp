#include "records/RecordReader.h"

#include <charconv>
#include <limits>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace tidebook {

namespace {

// A plain string byte: printable ASCII that neither ends the string nor starts an escape.
bool IsPlain(unsigned char c) { return c >= 0x20 && c < 0x80 && c != '"' && c != '\\'; }

int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

}  // namespace

bool RecordReader::SkipWord(std::string_view word) {
  if (text_.substr(at_, word.size()) != word) return false;
  at_ += word.size();
  return true;
}

void RecordReader::ExpectKey(std::string_view key) {
  Expect('"');
  if (text_.substr(at_, key.size()) != key) GiveUp();
  at_ += key.size();
  Expect('"');
  SkipBlanks();
  Expect(':');
  SkipBlanks();
}

bool RecordReader::ReadBool() {
  if (SkipWord("true")) return true;
  if (SkipWord("false")) return false;
  GiveUp();
}

std::size_t RecordReader::PlainPrefix(std::string_view text) {
  std::size_t at = 0;
#if defined(__SSE2__)
  // Sixteen bytes a step: a byte below a space or beyond ASCII is below a space as a signed byte.
  const __m128i quote = _mm_set1_epi8('"');
  const __m128i backslash = _mm_set1_epi8('\\');
  const __m128i space = _mm_set1_epi8(' ');
  for (; at + 16 <= text.size(); at += 16) {
    const __m128i chunk = _mm_loadu_si128(reinterpret_cast<const __m128i*>(text.data() + at));
    const __m128i special = _mm_or_si128(_mm_or_si128(_mm_cmpeq_epi8(chunk, quote), _mm_cmpeq_epi8(chunk, backslash)),
                                         _mm_cmplt_epi8(chunk, space));
    if (const int mask = _mm_movemask_epi8(special)) return at + static_cast<std::size_t>(__builtin_ctz(static_cast<unsigned>(mask)));
  }
#endif
  while (at < text.size() && IsPlain(static_cast<unsigned char>(text[at]))) ++at;
  return at;
}

void RecordReader::ReadString(std::string& out) {
  Expect('"');
  // Most strings hold plain bytes and at most the escaped quotes of a nested dictionary text:
  // measured first, such a string is copied in one pass, a plain run at a time.
  constexpr std::size_t kMostEscapes = 16;
  std::size_t escape_at[kMostEscapes];
  std::size_t end = at_;
  std::size_t escapes = 0;
  while (true) {
    end += PlainPrefix(text_.substr(end));
    if (end >= text_.size()) GiveUp();
    if (text_[end] != '\\' || end + 1 >= text_.size() || (text_[end + 1] != '"' && text_[end + 1] != '\\') ||
        escapes == kMostEscapes) {
      break;
    }
    escape_at[escapes++] = end;
    end += 2;
  }
  if (text_[end] != '"') {
    ReadEscapedString(out);
    return;
  }
  out.resize(end - at_ - escapes);
  char* to = out.data();
  std::size_t from = at_;
  for (std::size_t i = 0; i < escapes; ++i) {
    std::memcpy(to, text_.data() + from, escape_at[i] - from);
    to += escape_at[i] - from;
    *to++ = text_[escape_at[i] + 1];
    from = escape_at[i] + 2;
  }
  std::memcpy(to, text_.data() + from, end - from);
  at_ = end + 1;
}

void RecordReader::ReadEscapedString(std::string& out) {
  out.clear();
  while (true) {
    const std::size_t plain_from = at_;
    at_ += PlainPrefix(text_.substr(at_));
    out.append(text_.substr(plain_from, at_ - plain_from));
    if (at_ >= text_.size()) GiveUp();
    const auto c = static_cast<unsigned char>(text_[at_]);
    if (c == '"') {
      ++at_;
      return;
    }
    if (c == '\\') {
      AppendEscape(out);
    } else if (c >= 0x80) {
      AppendMultiByte(out);
    } else {
      GiveUp();  // a control character must be escaped
    }
  }
}

void RecordReader::AppendEscape(std::string& out) {
  ++at_;
  if (at_ >= text_.size()) GiveUp();
  const char c = text_[at_++];
  switch (c) {
    case '"': out.push_back('"'); return;
    case '\\': out.push_back('\\'); return;
    case '/': out.push_back('/'); return;
    case 'b': out.push_back('\b'); return;
    case 'f': out.push_back('\f'); return;
    case 'n': out.push_back('\n'); return;
    case 'r': out.push_back('\r'); return;
    case 't': out.push_back('\t'); return;
    case 'u': break;
    default: GiveUp();
  }
  if (at_ + 4 > text_.size()) GiveUp();
  unsigned code = 0;
  for (int i = 0; i < 4; ++i) {
    const int digit = HexValue(text_[at_++]);
    if (digit < 0) GiveUp();
    code = code * 16 + static_cast<unsigned>(digit);
  }
  // Surrogate pairs are rare enough to leave to the general reader.
  if (code >= 0xD800 && code <= 0xDFFF) GiveUp();
  if (code < 0x80) {
    out.push_back(static_cast<char>(code));
  } else if (code < 0x800) {
    out.push_back(static_cast<char>(0xC0 | (code >> 6)));
    out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
  } else {
    out.push_back(static_cast<char>(0xE0 | (code >> 12)));
    out.push_back(static_cast<char>(0x80 | ((code >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
  }
}

void RecordReader::AppendMultiByte(std::string& out) {
  // Well-formed UTF-8 only: no overlong forms, no surrogates, nothing beyond U+10FFFF.
  const auto lead = static_cast<unsigned char>(text_[at_]);
  int follow = 0;
  unsigned char second_low = 0x80;
  unsigned char second_high = 0xBF;
  if (lead >= 0xC2 && lead <= 0xDF) {
    follow = 1;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    follow = 2;
    if (lead == 0xE0) second_low = 0xA0;
    if (lead == 0xED) second_high = 0x9F;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    follow = 3;
    if (lead == 0xF0) second_low = 0x90;
    if (lead == 0xF4) second_high = 0x8F;
  } else {
    GiveUp();
  }
  if (at_ + static_cast<std::size_t>(follow) >= text_.size()) GiveUp();
  for (int i = 1; i <= follow; ++i) {
    const auto c = static_cast<unsigned char>(text_[at_ + static_cast<std::size_t>(i)]);
    const unsigned char low = i == 1 ? second_low : 0x80;
    const unsigned char high = i == 1 ? second_high : 0xBF;
    if (c < low || c > high) GiveUp();
  }
  out.append(text_.substr(at_, static_cast<std::size_t>(follow) + 1));
  at_ += static_cast<std::size_t>(follow) + 1;
}

std::string_view RecordReader::NumberToken(bool& integral) {
  const std::size_t from = at_;
  SkipChar('-');
  // No leading zeros: "0" stands alone.
  if (!SkipChar('0')) {
    if (at_ >= text_.size() || !IsDigit(text_[at_])) GiveUp();
    while (at_ < text_.size() && IsDigit(text_[at_])) ++at_;
  }
  integral = true;
  if (SkipChar('.')) {
    integral = false;
    if (at_ >= text_.size() || !IsDigit(text_[at_])) GiveUp();
    while (at_ < text_.size() && IsDigit(text_[at_])) ++at_;
  }
  if (SkipChar('e') || SkipChar('E')) {
    integral = false;
    if (!SkipChar('+')) SkipChar('-');
    if (at_ >= text_.size() || !IsDigit(text_[at_])) GiveUp();
    while (at_ < text_.size() && IsDigit(text_[at_])) ++at_;
  }
  return text_.substr(from, at_ - from);
}

namespace {

// A number token as the general reader keeps it: an integral one that fits in 64 bits as a
// signed number when negative and an unsigned one otherwise; anything else it reads as a double.
struct Number {
  std::string_view token;
  bool whole = false;
  bool negative = false;
  std::int64_t below_zero = 0;
  std::uint64_t from_zero = 0;
};

Number Classified(std::string_view token, bool integral) {
  Number number{token};
  number.negative = token.front() == '-';
  if (!integral) return number;
  const char* end = token.data() + token.size();
  const std::from_chars_result read = number.negative ? std::from_chars(token.data(), end, number.below_zero)
                                                      : std::from_chars(token.data(), end, number.from_zero);
  number.whole = read.ec == std::errc() && read.ptr == end;
  return number;
}

}  // namespace

std::int32_t RecordReader::ReadInt32() {
  // The writer's form, read in one pass: an optional minus and one to ten digits, the first not
  // a zero unless it stands alone, and no fraction or exponent after them.
  const std::size_t from = at_;
  const bool negative = SkipChar('-');
  const std::size_t first_digit = at_;
  std::uint64_t magnitude = 0;
  while (at_ < text_.size() && IsDigit(text_[at_]) && at_ - first_digit < 10) {
    magnitude = magnitude * 10 + static_cast<std::uint64_t>(text_[at_] - '0');
    ++at_;
  }
  const std::size_t digits = at_ - first_digit;
  const bool more = at_ < text_.size() && (IsDigit(text_[at_]) || text_[at_] == '.' || text_[at_] == 'e' || text_[at_] == 'E');
  if (digits > 0 && !more && (digits == 1 || text_[first_digit] != '0')) {
    constexpr std::uint64_t kMost = std::numeric_limits<std::int32_t>::max();
    if (magnitude > kMost + (negative ? 1 : 0)) GiveUp();
    return negative ? static_cast<std::int32_t>(-static_cast<std::int64_t>(magnitude)) : static_cast<std::int32_t>(magnitude);
  }
  // Anything else is read as the general reader reads a number, and refused there unless whole.
  at_ = from;
  bool integral = false;
  const std::string_view token = NumberToken(integral);
  const Number number = Classified(token, integral);
  if (!number.whole) GiveUp();
  if (number.negative) {
    if (number.below_zero < std::numeric_limits<std::int32_t>::min()) GiveUp();
    return static_cast<std::int32_t>(number.below_zero);
  }
  if (number.from_zero > static_cast<std::uint64_t>(std::numeric_limits<std::int32_t>::max())) GiveUp();
  return static_cast<std::int32_t>(number.from_zero);
}

float RecordReader::ReadFloat() {
  bool integral = false;
  const std::string_view token = NumberToken(integral);
  const Number number = Classified(token, integral);
  // A whole number goes through the integer the general reader keeps ("-0" is a plain zero).
  if (number.whole) {
    return static_cast<float>(number.negative ? static_cast<double>(number.below_zero)
                                              : static_cast<double>(number.from_zero));
  }
  const char* end = number.token.data() + number.token.size();
  double value = 0;
  const std::from_chars_result read = std::from_chars(number.token.data(), end, value);
  if (read.ec != std::errc() || read.ptr != end) GiveUp();
  return static_cast<float>(value);
}

RecordReader::TimePoint RecordReader::ReadTime() {
  bool integral = false;
  const std::string_view token = NumberToken(integral);
  const Number number = Classified(token, integral);
  if (!number.whole) GiveUp();
  if (number.negative ? number.below_zero < -kMostMilliseconds
                      : number.from_zero > static_cast<std::uint64_t>(kMostMilliseconds)) {
    GiveUp();
  }
  const std::int64_t milliseconds = number.negative ? number.below_zero : static_cast<std::int64_t>(number.from_zero);
  return TimePoint(std::chrono::duration_cast<TimePoint::duration>(std::chrono::milliseconds(milliseconds)));
}

}  // namespace tidebook
