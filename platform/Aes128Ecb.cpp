#include "platform/Aes128Ecb.h"

#include <openssl/evp.h>

#include <memory>
#include <stdexcept>

namespace tidebook {

namespace {

using CipherContext = std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)>;

}  // namespace

Aes128Ecb::Aes128Ecb(std::string_view key) : key_(key) {
  if (key_.size() != kKeySize) {
    throw std::invalid_argument("an AES-128 key has 16 bytes, not " + std::to_string(key_.size()));
  }
}

std::string Aes128Ecb::Encrypt(std::string_view plain) const {
  std::string cipher;
  Run(plain, true, cipher);
  return cipher;
}

void Aes128Ecb::Encrypt(std::string_view plain, std::string& cipher) const { Run(plain, true, cipher); }

std::string Aes128Ecb::Decrypt(std::string_view cipher) const {
  std::string plain;
  Decrypt(cipher, plain);
  return plain;
}

void Aes128Ecb::Decrypt(std::string_view cipher, std::string& plain) const {
  if (cipher.empty() || cipher.size() % 16 != 0) {
    throw std::runtime_error("cipher text of " + std::to_string(cipher.size()) +
                             " bytes is not a whole number of AES blocks");
  }
  Run(cipher, false, plain);
}

void Aes128Ecb::Run(std::string_view input, bool encrypt, std::string& output) const {
  CipherContext context(EVP_CIPHER_CTX_new(), &EVP_CIPHER_CTX_free);
  if (!context) throw std::runtime_error("cannot create an AES context");
  const auto* key = reinterpret_cast<const unsigned char*>(key_.data());
  // PKCS#7 padding is OpenSSL's default for block ciphers.
  if (EVP_CipherInit_ex(context.get(), EVP_aes_128_ecb(), nullptr, key, nullptr, encrypt ? 1 : 0) != 1) {
    throw std::runtime_error("cannot initialise AES-128-ECB");
  }
  output.resize(input.size() + 16);
  auto* out = reinterpret_cast<unsigned char*>(output.data());
  int written = 0;
  if (EVP_CipherUpdate(context.get(), out, &written,
                       reinterpret_cast<const unsigned char*>(input.data()),
                       static_cast<int>(input.size())) != 1) {
    throw std::runtime_error(encrypt ? "AES encryption failed" : "AES decryption failed");
  }
  int final_written = 0;
  if (EVP_CipherFinal_ex(context.get(), out + written, &final_written) != 1) {
    throw std::runtime_error(encrypt ? "AES encryption failed"
                                     : "AES decryption failed: wrong key or damaged data (bad padding)");
  }
  output.resize(static_cast<std::size_t>(written + final_written));
}

}  // namespace tidebook
