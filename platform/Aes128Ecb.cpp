#include "platform/Aes128Ecb.h"

#include <openssl/evp.h>

#include <stdexcept>

namespace tidebook {

void Aes128Ecb::ContextFree::operator()(evp_cipher_ctx_st* context) const { EVP_CIPHER_CTX_free(context); }

Aes128Ecb::Aes128Ecb(std::string_view key) {
  if (key.size() != kKeySize) {
    throw std::invalid_argument("an AES-128 key has 16 bytes, not " + std::to_string(key.size()));
  }
  encrypting_ = Keyed(key, true);
  decrypting_ = Keyed(key, false);
}

Aes128Ecb::~Aes128Ecb() = default;
Aes128Ecb::Aes128Ecb(Aes128Ecb&&) noexcept = default;

namespace {

// Looked up once for the process and kept: a context given the built-in name looks the cipher up
// again under the library's global lock, and threads making their ciphers at once queued there.
const EVP_CIPHER* Algorithm() {
  static const EVP_CIPHER* const fetched = EVP_CIPHER_fetch(nullptr, "AES-128-ECB", nullptr);
  return fetched ? fetched : EVP_aes_128_ecb();
}

}  // namespace

Aes128Ecb::Context Aes128Ecb::Keyed(std::string_view key, bool encrypt) {
  Context context(EVP_CIPHER_CTX_new());
  if (!context) throw std::runtime_error("cannot create an AES context");
  // PKCS#7 padding is OpenSSL's default for block ciphers.
  if (EVP_CipherInit_ex(context.get(), Algorithm(), nullptr, reinterpret_cast<const unsigned char*>(key.data()),
                        nullptr, encrypt ? 1 : 0) != 1) {
    throw std::runtime_error("cannot initialise AES-128-ECB");
  }
  return context;
}

std::string Aes128Ecb::Encrypt(std::string_view plain) const {
  std::string cipher;
  Encrypt(plain, cipher);
  return cipher;
}

void Aes128Ecb::Encrypt(std::string_view plain, std::string& cipher) const {
  Run(encrypting_.get(), plain, true, cipher);
}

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
  Run(decrypting_.get(), cipher, false, plain);
}

void Aes128Ecb::Run(evp_cipher_ctx_st* context, std::string_view input, bool encrypt, std::string& output) {
  // Restarted with no cipher and no key, the context keeps its expanded key and drops whatever
  // an earlier call (even a failed one) left in it.
  if (EVP_CipherInit_ex(context, nullptr, nullptr, nullptr, nullptr, encrypt ? 1 : 0) != 1) {
    throw std::runtime_error("cannot restart AES-128-ECB");
  }
  output.resize(input.size() + 16);
  auto* out = reinterpret_cast<unsigned char*>(output.data());
  int written = 0;
  if (EVP_CipherUpdate(context, out, &written, reinterpret_cast<const unsigned char*>(input.data()),
                       static_cast<int>(input.size())) != 1) {
    throw std::runtime_error(encrypt ? "AES encryption failed" : "AES decryption failed");
  }
  int final_written = 0;
  if (EVP_CipherFinal_ex(context, out + written, &final_written) != 1) {
    throw std::runtime_error(encrypt ? "AES encryption failed"
                                     : "AES decryption failed: wrong key or damaged data (bad padding)");
  }
  output.resize(static_cast<std::size_t>(written + final_written));
}

}  // namespace tidebook
