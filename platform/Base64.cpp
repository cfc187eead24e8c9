#include "platform/Base64.h"

#include <openssl/evp.h>

#include <array>
#include <cstdint>
#include <stdexcept>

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

}  // namespace

std::string Base64::Encode(std::string_view bytes) {
  std::string text;
  Encode(bytes, text);
  return text;
}

void Base64::Encode(std::string_view bytes, std::string& text) {
  text.resize(4 * ((bytes.size() + 2) / 3) + 1);
  const int length = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(text.data()),
                                     reinterpret_cast<const unsigned char*>(bytes.data()),
                                     static_cast<int>(bytes.size()));
  text.resize(static_cast<std::size_t>(length));
}

std::string Base64::Decode(std::string_view text) {
  if (text.empty()) return {};
  if (text.size() % 4 != 0) Reject("length " + std::to_string(text.size()) + " is not a multiple of 4");
  std::size_t padding = 0;
  if (text.back() == '=') padding = text[text.size() - 2] == '=' ? 2 : 1;
  const std::size_t digits = text.size() - padding;
  std::string bytes(3 * (text.size() / 4) - padding, '\0');
  const auto value = [&text](std::size_t i) { return kDigitValues[static_cast<unsigned char>(text[i])]; };
  const auto reject_first_bad = [&](std::size_t from, std::size_t to) {
    for (std::size_t i = from; i < to; ++i) {
      if (value(i) < 0) Reject("unexpected character at offset " + std::to_string(i));
    }
  };
  // Four digits give three bytes; bits below the last whole byte are dropped.
  char* out = bytes.data();
  std::size_t i = 0;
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
  return bytes;
}

}  // namespace tidebook
