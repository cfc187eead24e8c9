/*
 * Compares TextFormat::Format with expected texts for plain, grouped, padded and fixed-decimal
 * placeholders.
 */
#include <gtest/gtest.h>

#include <limits>

#include "platform/TextFormat.h"

namespace tidebook {
namespace {

TEST(TextFormat, FillsIndexedPlaceholders) {
  struct Case {
    std::string expected;
    std::string actual;
  };
  // D2 pads the digits and not the sign, so -7 gives -07. The smallest long long has no positive
  // counterpart, so it cannot be formatted by negating it first. N1 rounds 1234.46 to 1,234.5, and
  // a placeholder without an argument stays as written.
  const Case cases[] = {
      {"x=5", TextFormat::Format("x={0}", 5)},
      {"b a", TextFormat::Format("{1} {0}", "a", "b")},
      {"1,234,567 G", TextFormat::Format("{0:#,##0} G", 1234567)},
      {"-1,000", TextFormat::Format("{0:#,##0}", -1000)},
      {"0", TextFormat::Format("{0:#,##0}", 0)},
      {"07", TextFormat::Format("{0:D2}", 7)},
      {"-07", TextFormat::Format("{0:D2}", -7)},
      {"-9223372036854775808", TextFormat::Format("{0:D}", std::numeric_limits<long long>::min())},
      {"1,234.5", TextFormat::Format("{0:N1}", 1234.46)},
      {"12 NMile", TextFormat::Format("{0} NMile", 12)},
      {"{0} kept", TextFormat::Format("{0} kept")},
      {"{literal}", TextFormat::Format("{{literal}}")},
      {"2.5", TextFormat::Format("{0}", 2.5f)},
  };
  for (const Case& c : cases) EXPECT_EQ(c.actual, c.expected);
}

}  // namespace
}  // namespace tidebook
