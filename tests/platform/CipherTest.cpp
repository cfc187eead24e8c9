/*
 * Checks AES-128 in ECB mode and Base64, first against fixed texts from another tool and then by
 * round trips and refusals. The cipher tests use Base64 only to make sealed bytes comparable as
 * text. For long inputs a simple encoder in this file serves as the reference, so the library's
 * Base64 is not judged by its own output alone.
 */
#include <gtest/gtest.h>

#include <cctype>
#include <cstdint>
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
  // The text is 31 bytes, so one byte of padding fills two blocks; 32 bytes become 44 Base64
  // characters.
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
  // The sealed text is a single 16-byte block, so 15 bytes are not a whole block. Empty input is
  // refused too, as even an empty text seals to one block.
  EXPECT_THROW(Aes128Ecb(kKey).Decrypt(sealed.substr(0, 15)), std::runtime_error);
  EXPECT_THROW(Aes128Ecb(kKey).Decrypt(""), std::runtime_error);
  EXPECT_THROW(Aes128Ecb("short"), std::invalid_argument);
}

TEST(Cipher, KeptCipherRecoversFromAFailedCall) {
  const Aes128Ecb cipher(kKey);
  const std::string sealed = cipher.Encrypt("some saved text");
  // Sealed under another key, so the kept cipher fails in the middle of its work, not on a length
  // check.
  const std::string foreign = Aes128Ecb("fedcba9876543210").Encrypt("another text");
  EXPECT_THROW(cipher.Decrypt(foreign), std::runtime_error);
  // Nothing of the refused text stays behind for the next call, in either direction.
  EXPECT_EQ(cipher.Decrypt(sealed), "some saved text");
  EXPECT_EQ(cipher.Encrypt("some saved text"), sealed);
  EXPECT_EQ(cipher.Decrypt(cipher.Encrypt(std::string(1000, 'x'))), std::string(1000, 'x'));
}

TEST(Base64, RoundTripsEveryPaddingLength) {
  // Lengths 0 to 4 cover the three remainders modulo 3, and so no, two and one padding characters.
  // The last value adds a zero byte and bytes above 127.
  for (const std::string& bytes : {std::string(""), std::string("a"), std::string("ab"), std::string("abc"),
                                  std::string("\0\xff\x10\x80", 4)}) {
    EXPECT_EQ(Base64::Decode(Base64::Encode(bytes)), bytes);
  }
  EXPECT_EQ(Base64::Encode("ab"), "YWI=");
  EXPECT_EQ(Base64::Encode("abcd"), "YWJjZA==");
}

TEST(Base64, RejectsInvalidText) {
  // Wrong lengths, padding in the middle, padding alone or three characters long, line breaks, a
  // space and a character outside the alphabet.
  for (const char* text : {"YWJ", "YW=I", "YWJjZA=\n", "YW\nI", "Y*I=", "====", "YWJjZ===", " YWI="}) {
    EXPECT_THROW(Base64::Decode(text), std::runtime_error) << text;
  }
}

TEST(Base64, DecodesOverAReusedBuffer) {
  // Starts longer than the first result and shorter than the second, so the buffer has to shrink
  // and then grow.
  std::string bytes(100, '#');
  Base64::Decode("YWJjZA==", bytes);
  EXPECT_EQ(bytes, "abcd");
  Base64::Decode(Base64::Encode(std::string(300, 'z')), bytes);
  EXPECT_EQ(bytes, std::string(300, 'z'));
  EXPECT_THROW(Base64::Decode(std::string(40, 'Q') + "Y*I=", bytes), std::runtime_error);
  // The 40 valid digits before the bad one must not remain as a partial result.
  EXPECT_EQ(bytes, "");
}

// Base64 one bit at a time: slow, and plainly right.
std::string BitByBit(const std::string& bytes) {
  constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  std::string text;
  std::uint32_t bits = 0;
  int held = 0;
  for (const char byte : bytes) {
    // The cast stops bytes above 127 from being sign-extended. Old bits fall off the top of the
    // unsigned value harmlessly, as at most 12 are still needed.
    bits = bits << 8 | static_cast<unsigned char>(byte);
    // For "ab", the first byte gives Y and leaves 2 bits; the second makes 10, gives W and leaves
    // 4.
    for (held += 8; held >= 6; held -= 6) text.push_back(kAlphabet[(bits >> (held - 6)) & 63]);
  }
  // Leftover bits are filled with zeros on the right: the 4 left from "ab" become I, and padding
  // completes YWI=.
  if (held > 0) text.push_back(kAlphabet[(bits << (6 - held)) & 63]);
  while (text.size() % 4 != 0) text.push_back('=');
  return text;
}

// Long texts go many digits at a time: every byte value, every length around the steps, and a
// bad character at any offset is still found and named.
TEST(Base64, LongTextsMatchTheBitByBitFormAndNameABadCharacterWherever) {
  std::string bytes;
  std::uint32_t seed = 7;
  for (int i = 0; i < 300; ++i) {
    seed = seed * 1103515245u + 12345u;
    // The first 256 bytes are each value once; the other 44 come from a fixed seed, so a failure
    // can be repeated.
    bytes.push_back(static_cast<char>(i < 256 ? i : seed >> 16));
  }
  for (std::size_t length = 0; length <= bytes.size(); ++length) {
    // Taken from the end, so a new length also starts at another byte and puts the values at other
    // positions in their groups of three.
    const std::string part = bytes.substr(bytes.size() - length);
    const std::string text = BitByBit(part);
    ASSERT_EQ(Base64::Encode(part), text) << length;
    ASSERT_EQ(Base64::Decode(text), part) << length;
  }
  const std::string text = BitByBit(bytes);
  // 300 bytes encode to 400 digits without padding, so each of these offsets holds a digit.
  for (const std::size_t offset : {0u, 5u, 15u, 16u, 31u, 40u, 63u, 200u, 390u}) {
    for (int value = 0; value < 256; ++value) {
      const char bad = static_cast<char>(value);
      // Skips the 64 valid digits; the equals sign stays in, as it is wrong at these places.
      // Testing the int avoids passing a negative char to isalnum.
      if (std::isalnum(value) || bad == '+' || bad == '/') continue;
      std::string broken = text;
      broken[offset] = bad;
      try {
        Base64::Decode(broken);
        ADD_FAILURE() << "accepted " << static_cast<int>(bad) << " at " << offset;
      } catch (const std::runtime_error& failure) {
        EXPECT_NE(std::string(failure.what()).find("offset " + std::to_string(offset)), std::string::npos)
            << failure.what();
      }
    }
  }
}

}  // namespace
}  // namespace tidebook
