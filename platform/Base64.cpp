#include "platform/Base64.h"

#include <openssl/evp.h>

#include <array>
#include <cstdint>
#include <stdexcept>

#if defined(__x86_64__)
#include <immintrin.h>
#endif

namespace tidebook {

namespace {

// Each byte's value as a Base64 digit, -1 outside the alphabet.
constexpr std::array<std::int8_t, 256> kDigitValues = [] {
  std::array<std::int8_t, 256> values{};
  values.fill(-1);
  constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  for (std::int8_t i = 0; i < 64; ++i) values[static_cast<unsigned char>(kAlphabet[i])] = i;
  return values;
}();

[[noreturn]] void Reject(const std::string& why) {
  throw std::runtime_error("invalid Base64 text: " + why);
}

// A save is tens of kilobytes of Base64 each way: where the processor has SSSE3 (every x86-64
// of the last fifteen years), sixteen digits at a time. Each returns how much it did; the plain
// loops do the rest and word any error.
#if defined(__x86_64__)
bool HasSsse3() {
  static const bool has = __builtin_cpu_supports("ssse3");
  return has;
}

// Where there is AVX2, thirty-two digits a step, the same steps in both halves of a register.
bool HasAvx2() {
  static const bool has = __builtin_cpu_supports("avx2");
  return has;
}

// Twelve bytes into sixteen digits per step, while sixteen bytes can be loaded.
__attribute__((target("ssse3"))) std::size_t EncodeWide(const unsigned char* bytes, std::size_t size, char* text) {
  std::size_t done = 0;
  const __m128i spread = _mm_set_epi8(10, 11, 9, 10, 7, 8, 6, 7, 4, 5, 3, 4, 1, 2, 0, 1);
  const __m128i shift_of_range = _mm_setr_epi8('a' - 26, '0' - 52, '0' - 52, '0' - 52, '0' - 52, '0' - 52, '0' - 52,
                                               '0' - 52, '0' - 52, '0' - 52, '0' - 52, '+' - 62, '/' - 63, 'A', 0, 0);
  for (; done + 16 <= size; done += 12, text += 16) {
    const __m128i in = _mm_shuffle_epi8(_mm_loadu_si128(reinterpret_cast<const __m128i*>(bytes + done)), spread);
    // The four six-bit values of each three bytes, one to a byte.
    const __m128i high = _mm_mulhi_epu16(_mm_and_si128(in, _mm_set1_epi32(0x0fc0fc00)), _mm_set1_epi32(0x04000040));
    const __m128i low = _mm_mullo_epi16(_mm_and_si128(in, _mm_set1_epi32(0x003f03f0)), _mm_set1_epi32(0x01000010));
    const __m128i values = _mm_or_si128(high, low);
    // Which of A-Z, a-z, 0-9, + and / each value falls in, and the offset to its character.
    __m128i range = _mm_subs_epu8(values, _mm_set1_epi8(51));
    const __m128i capital = _mm_cmpgt_epi8(_mm_set1_epi8(26), values);
    range = _mm_or_si128(range, _mm_and_si128(capital, _mm_set1_epi8(13)));
    const __m128i digits = _mm_add_epi8(_mm_shuffle_epi8(shift_of_range, range), values);
    _mm_storeu_si128(reinterpret_cast<__m128i*>(text), digits);
  }
  return done;
}

// Twenty-four bytes into thirty-two digits per step, twelve bytes to each half, while the second
// half's sixteen bytes can be loaded.
__attribute__((target("avx2"))) std::size_t EncodeWider(const unsigned char* bytes, std::size_t size, char* text) {
  std::size_t done = 0;
  const __m256i spread = _mm256_broadcastsi128_si256(_mm_set_epi8(10, 11, 9, 10, 7, 8, 6, 7, 4, 5, 3, 4, 1, 2, 0, 1));
  const __m256i shift_of_range = _mm256_broadcastsi128_si256(
      _mm_setr_epi8('a' - 26, '0' - 52, '0' - 52, '0' - 52, '0' - 52, '0' - 52, '0' - 52, '0' - 52, '0' - 52, '0' - 52,
                    '0' - 52, '+' - 62, '/' - 63, 'A', 0, 0));
  for (; done + 28 <= size; done += 24, text += 32) {
    const __m256i loaded = _mm256_set_m128i(_mm_loadu_si128(reinterpret_cast<const __m128i*>(bytes + done + 12)),
                                            _mm_loadu_si128(reinterpret_cast<const __m128i*>(bytes + done)));
    const __m256i in = _mm256_shuffle_epi8(loaded, spread);
    const __m256i high = _mm256_mulhi_epu16(_mm256_and_si256(in, _mm256_set1_epi32(0x0fc0fc00)), _mm256_set1_epi32(0x04000040));
    const __m256i low = _mm256_mullo_epi16(_mm256_and_si256(in, _mm256_set1_epi32(0x003f03f0)), _mm256_set1_epi32(0x01000010));
    const __m256i values = _mm256_or_si256(high, low);
    __m256i range = _mm256_subs_epu8(values, _mm256_set1_epi8(51));
    const __m256i capital = _mm256_cmpgt_epi8(_mm256_set1_epi8(26), values);
    range = _mm256_or_si256(range, _mm256_and_si256(capital, _mm256_set1_epi8(13)));
    const __m256i digits = _mm256_add_epi8(_mm256_shuffle_epi8(shift_of_range, range), values);
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(text), digits);
  }
  return done;
}

// Sixteen digits into twelve bytes per step, each storing sixteen: it runs while eight digits
// more follow, whose bytes the last four overwrite later. Stops before the first step holding a
// character outside the alphabet. A character's low and high nibbles each pick a set of classes it could
// be outside of: it is in the alphabet when the two sets share none. Its high nibble (and
// whether it is '/') then picks the offset from character to value.
__attribute__((target("ssse3"))) std::size_t DecodeWide(const char* text, std::size_t digits, char* bytes) {
  std::size_t done = 0;
  const __m128i gather = _mm_setr_epi8(2, 1, 0, 6, 5, 4, 10, 9, 8, 14, 13, 12, -1, -1, -1, -1);
  const __m128i classes_of_low = _mm_setr_epi8(0x15, 0x11, 0x11, 0x11, 0x11, 0x11, 0x11, 0x11, 0x11, 0x11, 0x13,
                                               0x1A, 0x1B, 0x1B, 0x1B, 0x1A);
  const __m128i classes_of_high = _mm_setr_epi8(0x10, 0x10, 0x01, 0x02, 0x04, 0x08, 0x04, 0x08, 0x10, 0x10, 0x10,
                                                0x10, 0x10, 0x10, 0x10, 0x10);
  const __m128i offset_of_high = _mm_setr_epi8(0, 16, 19, 4, -65, -65, -71, -71, 0, 0, 0, 0, 0, 0, 0, 0);
  // 0x2F keeps a nibble and bit 5, which the shuffle ignores; it is also the slash.
  const __m128i nibble = _mm_set1_epi8(0x2F);
  for (; done + 24 <= digits; done += 16, bytes += 12) {
    const __m128i c = _mm_loadu_si128(reinterpret_cast<const __m128i*>(text + done));
    const __m128i high = _mm_and_si128(_mm_srli_epi32(c, 4), nibble);
    const __m128i low = _mm_and_si128(c, nibble);
    const __m128i outside = _mm_and_si128(_mm_shuffle_epi8(classes_of_low, low), _mm_shuffle_epi8(classes_of_high, high));
    if (_mm_movemask_epi8(_mm_cmpgt_epi8(outside, _mm_setzero_si128())) != 0) break;
    const __m128i slash = _mm_cmpeq_epi8(c, nibble);
    const __m128i values = _mm_add_epi8(c, _mm_shuffle_epi8(offset_of_high, _mm_add_epi8(slash, high)));
    // Pairs of values into twelve bits, pairs of those into the 24 bits of three bytes.
    const __m128i pairs = _mm_maddubs_epi16(values, _mm_set1_epi32(0x01400140));
    const __m128i triples = _mm_madd_epi16(pairs, _mm_set1_epi32(0x00011000));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(bytes), _mm_shuffle_epi8(triples, gather));
  }
  return done;
}

// Thirty-two digits into twenty-four bytes per step, the classes and values found as above in
// each half, each step storing thirty-two: it runs while twelve digits more follow.
__attribute__((target("avx2"))) std::size_t DecodeWider(const char* text, std::size_t digits, char* bytes) {
  std::size_t done = 0;
  const __m256i gather = _mm256_broadcastsi128_si256(_mm_setr_epi8(2, 1, 0, 6, 5, 4, 10, 9, 8, 14, 13, 12, -1, -1, -1, -1));
  const __m256i together = _mm256_setr_epi32(0, 1, 2, 4, 5, 6, 3, 7);
  const __m256i classes_of_low = _mm256_broadcastsi128_si256(_mm_setr_epi8(
      0x15, 0x11, 0x11, 0x11, 0x11, 0x11, 0x11, 0x11, 0x11, 0x11, 0x13, 0x1A, 0x1B, 0x1B, 0x1B, 0x1A));
  const __m256i classes_of_high = _mm256_broadcastsi128_si256(_mm_setr_epi8(
      0x10, 0x10, 0x01, 0x02, 0x04, 0x08, 0x04, 0x08, 0x10, 0x10, 0x10, 0x10, 0x10, 0x10, 0x10, 0x10));
  const __m256i offset_of_high =
      _mm256_broadcastsi128_si256(_mm_setr_epi8(0, 16, 19, 4, -65, -65, -71, -71, 0, 0, 0, 0, 0, 0, 0, 0));
  const __m256i nibble = _mm256_set1_epi8(0x2F);
  for (; done + 44 <= digits; done += 32, bytes += 24) {
    const __m256i c = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(text + done));
    const __m256i high = _mm256_and_si256(_mm256_srli_epi32(c, 4), nibble);
    const __m256i low = _mm256_and_si256(c, nibble);
    const __m256i outside =
        _mm256_and_si256(_mm256_shuffle_epi8(classes_of_low, low), _mm256_shuffle_epi8(classes_of_high, high));
    if (_mm256_movemask_epi8(_mm256_cmpgt_epi8(outside, _mm256_setzero_si256())) != 0) break;
    const __m256i slash = _mm256_cmpeq_epi8(c, nibble);
    const __m256i values = _mm256_add_epi8(c, _mm256_shuffle_epi8(offset_of_high, _mm256_add_epi8(slash, high)));
    const __m256i pairs = _mm256_maddubs_epi16(values, _mm256_set1_epi32(0x01400140));
    const __m256i triples = _mm256_madd_epi16(pairs, _mm256_set1_epi32(0x00011000));
    const __m256i packed = _mm256_permutevar8x32_epi32(_mm256_shuffle_epi8(triples, gather), together);
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(bytes), packed);
  }
  return done;
}
#endif

}  // namespace

std::string Base64::Encode(std::string_view bytes) {
  std::string text;
  Encode(bytes, text);
  return text;
}

void Base64::Encode(std::string_view bytes, std::string& text) {
  text.resize(4 * ((bytes.size() + 2) / 3) + 1);
  const auto* in = reinterpret_cast<const unsigned char*>(bytes.data());
  std::size_t done = 0;
#if defined(__x86_64__)
  if (HasAvx2()) done = EncodeWider(in, bytes.size(), text.data());
  if (HasSsse3()) done += EncodeWide(in + done, bytes.size() - done, text.data() + done / 3 * 4);
#endif
  // The wide steps end on a whole group of three bytes: the rest encodes on its own.
  const std::size_t written = done / 3 * 4;
  const int length = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(text.data() + written), in + done,
                                     static_cast<int>(bytes.size() - done));
  text.resize(written + static_cast<std::size_t>(length));
}

std::string Base64::Decode(std::string_view text) {
  std::string bytes;
  Decode(text, bytes);
  return bytes;
}

void Base64::Decode(std::string_view text, std::string& bytes) {
  if (text.size() % 4 != 0) {
    bytes.clear();
    Reject("length " + std::to_string(text.size()) + " is not a multiple of 4");
  }
  if (text.empty()) {
    bytes.clear();
    return;
  }
  std::size_t padding = 0;
  if (text.back() == '=') padding = text[text.size() - 2] == '=' ? 2 : 1;
  const std::size_t digits = text.size() - padding;
  // Sized over what the buffer held, not cleared first: every byte is written below, and a
  // refused text leaves the buffer empty.
  bytes.resize(3 * (text.size() / 4) - padding);
  const auto value = [&text](std::size_t i) { return kDigitValues[static_cast<unsigned char>(text[i])]; };
  const auto reject_first_bad = [&](std::size_t from, std::size_t to) {
    for (std::size_t i = from; i < to; ++i) {
      if (value(i) < 0) {
        bytes.clear();
        Reject("unexpected character at offset " + std::to_string(i));
      }
    }
  };
  // Four digits give three bytes; bits below the last whole byte are dropped.
  char* out = bytes.data();
  std::size_t i = 0;
#if defined(__x86_64__)
  if (HasAvx2()) {
    i = DecodeWider(text.data(), digits, out);
    out += i / 4 * 3;
  }
  if (HasSsse3()) {
    const std::size_t done = DecodeWide(text.data() + i, digits - i, out);
    i += done;
    out += done / 4 * 3;
  }
#endif
  for (; i + 4 <= digits; i += 4) {
    const std::int8_t a = value(i), b = value(i + 1), c = value(i + 2), d = value(i + 3);
    if ((a | b | c | d) < 0) reject_first_bad(i, i + 4);
    const std::uint32_t bits = std::uint32_t(a) << 18 | std::uint32_t(b) << 12 | std::uint32_t(c) << 6 | std::uint32_t(d);
    *out++ = static_cast<char>(bits >> 16);
    *out++ = static_cast<char>(bits >> 8);
    *out++ = static_cast<char>(bits);
  }
  reject_first_bad(i, digits);
  std::uint32_t bits = 0;
  for (; i < digits; ++i) bits = (bits << 6) | static_cast<std::uint32_t>(value(i));
  if (padding == 2) out[0] = static_cast<char>(bits >> 4);
  if (padding == 1) {
    out[0] = static_cast<char>(bits >> 10);
    out[1] = static_cast<char>(bits >> 2);
  }
}

}  // namespace tidebook
