#include "platform/Base64.h"

#include <openssl/evp.h>

#include <stdexcept>

namespace tidebook {

namespace {

bool InAlphabet(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '+' ||
         c == '/';
}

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
  for (std::size_t i = 0; i < text.size() - padding; ++i) {
    if (!InAlphabet(text[i])) Reject("unexpected character at offset " + std::to_string(i));
  }
  // EVP_DecodeBlock would skip blanks and count the padding as bytes; the checks above keep
  // it to canonical input, and the padding is taken off afterwards.
  std::string bytes(3 * (text.size() / 4), '\0');
  const int length = EVP_DecodeBlock(reinterpret_cast<unsigned char*>(bytes.data()),
                                     reinterpret_cast<const unsigned char*>(text.data()),
                                     static_cast<int>(text.size()));
  if (length < 0) Reject("cannot decode");
  bytes.resize(static_cast<std::size_t>(length) - padding);
  return bytes;
}

}  // namespace tidebook
