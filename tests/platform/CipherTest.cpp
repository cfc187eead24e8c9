#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "platform/Aes128Ecb.h"
#include "platform/Base64.h"

namespace tidebook {
namespace {

// Expected texts made with: printf '...' | openssl enc -aes-128-ecb -K <hex of the key> | base64
constexpr const char* kKey = "0123456789abcdef";

TEST(Cipher, MatchesOpensslCommandLine) {
  const Aes128Ecb cipher(kKey);
  EXPECT_EQ(Base64::Encode(cipher.Encrypt(R"({"bgm_volume":0.7,"language":1})")),
            "m0wIpVPVbJYE9NQpVHMwMY1Gl3zhPOemoexViuZPd30=");
  // An empty text still carries one block of padding.
  EXPECT_EQ(Base64::Encode(cipher.Encrypt("")), "N3Ii4GGpJMWRzZwn6hY+1A==");
  EXPECT_EQ(cipher.Decrypt(Base64::Decode("m0wIpVPVbJYE9NQpVHMwMY1Gl3zhPOemoexViuZPd30=")),
            R"({"bgm_volume":0.7,"language":1})");
}

TEST(Cipher, DecryptRefusesWrongKeyAndDamagedText) {
  const std::string sealed = Aes128Ecb(kKey).Encrypt("some saved text");
  EXPECT_THROW(Aes128Ecb("fedcba9876543210").Decrypt(sealed), std::runtime_error);
  EXPECT_THROW(Aes128Ecb(kKey).Decrypt(sealed.substr(0, 15)), std::runtime_error);
  EXPECT_THROW(Aes128Ecb(kKey).Decrypt(""), std::runtime_error);
  EXPECT_THROW(Aes128Ecb("short"), std::invalid_argument);
}

TEST(Base64, RoundTripsEveryPaddingLength) {
  for (const std::string& bytes : {std::string(""), std::string("a"), std::string("ab"), std::string("abc"),
                                  std::string("\0\xff\x10\x80", 4)}) {
    EXPECT_EQ(Base64::Decode(Base64::Encode(bytes)), bytes);
  }
  EXPECT_EQ(Base64::Encode("ab"), "YWI=");
  EXPECT_EQ(Base64::Encode("abcd"), "YWJjZA==");
}

TEST(Base64, RejectsInvalidText) {
  for (const char* text : {"YWJ", "YW=I", "YWJjZA=\n", "YW\nI", "Y*I=", "====", "YWJjZ===", " YWI="}) {
    EXPECT_THROW(Base64::Decode(text), std::runtime_error) << text;
  }
}

}  // namespace
}  // namespace tidebook
