#pragma once

#include <string>
#include <string_view>

namespace tidebook {

// AES with a 128-bit key in ECB mode with PKCS#7 padding, the cipher of the save files.
// Bytes travel in std::string.
class Aes128Ecb {
 public:
  static constexpr std::size_t kKeySize = 16;

  // Throws std::invalid_argument unless the key is exactly 16 bytes.
  explicit Aes128Ecb(std::string_view key);

  std::string Encrypt(std::string_view plain) const;
  // The same into cipher, reusing its buffer.
  void Encrypt(std::string_view plain, std::string& cipher) const;
  // Throws std::runtime_error when the length is not whole blocks or the padding is wrong.
  std::string Decrypt(std::string_view cipher) const;
  // The same into plain, reusing its buffer.
  void Decrypt(std::string_view cipher, std::string& plain) const;

 private:
  void Run(std::string_view input, bool encrypt, std::string& output) const;

  std::string key_;
};

}  // namespace tidebook
