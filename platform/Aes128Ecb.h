#pragma once

#include <memory>
#include <string>
#include <string_view>

struct evp_cipher_ctx_st;

namespace tidebook {

// AES with a 128-bit key in ECB mode with PKCS#7 padding, the cipher of the save files.
// Bytes travel in std::string. The key is expanded once, for each direction, when the cipher
// is made, and each call only restarts it: one cipher serves one thread at a time.
class Aes128Ecb {
 public:
  static constexpr std::size_t kKeySize = 16;

  // Throws std::invalid_argument unless the key is exactly 16 bytes.
  explicit Aes128Ecb(std::string_view key);
  ~Aes128Ecb();
  Aes128Ecb(Aes128Ecb&&) noexcept;

  std::string Encrypt(std::string_view plain) const;
  // The same into cipher, reusing its buffer.
  void Encrypt(std::string_view plain, std::string& cipher) const;
  // Throws std::runtime_error when the length is not whole blocks or the padding is wrong.
  std::string Decrypt(std::string_view cipher) const;
  // The same into plain, reusing its buffer.
  void Decrypt(std::string_view cipher, std::string& plain) const;

 private:
  struct ContextFree {
    void operator()(evp_cipher_ctx_st* context) const;
  };
  using Context = std::unique_ptr<evp_cipher_ctx_st, ContextFree>;

  static Context Keyed(std::string_view key, bool encrypt);
  static void Run(evp_cipher_ctx_st* context, std::string_view input, bool encrypt, std::string& output);

  Context encrypting_;
  Context decrypting_;
};

}  // namespace tidebook
