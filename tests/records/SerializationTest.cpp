/*
 * Checks Serialization, which carries lists and dictionaries as JSON. A list is stored under
 * "target", while a dictionary becomes two parallel lists, "keys" and "values", joined again by
 * position on reading. ToJsonText and FromJsonText do the whole trip in one call; a carrier passed
 * to RecordJson directly needs OnBeforeSerialize before writing and OnAfterDeserialize after
 * reading. The later tests hold FromJsonText to the results of that longer route.
 */
#include <gtest/gtest.h>

#include <map>
#include <stdexcept>
#include <string>

#include "records/RecordJson.h"
#include "records/Serialization.h"

namespace tidebook {
namespace {

// The values start at 1 and are what appears in the text, so First and Third are written as 1 and
// 3.
enum class e_Sample { First = 1, Second = 2, Third = 3 };

using IntDictionary = Serialization<std::int32_t, std::int32_t>;

TEST(Serialization, ListIsStoredUnderTarget) {
  Serialization<std::int32_t> list({4, -1, 7});
  const std::string text = RecordJson::ToText(list);
  EXPECT_EQ(text, R"({"target":[4,-1,7]})");
  Serialization<std::int32_t> read;
  RecordJson::FromText(text, read);
  EXPECT_EQ(read.ToList(), (std::vector<std::int32_t>{4, -1, 7}));
}

TEST(Serialization, DictionaryTravelsAsKeysAndValuesInKeyOrder) {
  // Third is listed first on purpose: std::map sorts by key, so the text must give 1 before 3,
  // with 1.5 and 0.25 in matching places.
  const std::map<e_Sample, float> dictionary = {{e_Sample::Third, 0.25f}, {e_Sample::First, 1.5f}};
  const std::string text = Serialization<e_Sample, float>::ToJsonText(dictionary);
  EXPECT_EQ(text, R"({"keys":[1,3],"values":[1.5,0.25]})");
  EXPECT_EQ((Serialization<e_Sample, float>::FromJsonText(text)), dictionary);

  // Written in place, the text is the carrier's own, and the field's old text is replaced.
  Serialization<e_Sample, float> carrier(dictionary);
  // Fills the key and value lists from the dictionary; ToText writes those lists, so this must
  // come first.
  carrier.OnBeforeSerialize();
  std::string field = "an older, longer text";
  Serialization<e_Sample, float>::WriteJsonText(dictionary, field);
  EXPECT_EQ(field, RecordJson::ToText(carrier));
}

TEST(Serialization, EmptyDictionary) {
  EXPECT_EQ(IntDictionary::ToJsonText({}), R"({"keys":[],"values":[]})");
  EXPECT_TRUE(IntDictionary::FromJsonText(R"({"keys":[],"values":[]})").empty());
  EXPECT_TRUE(IntDictionary::FromJsonText("").empty()) << "a json_ field missing from an older file";
}

TEST(Serialization, TheShorterListDecidesHowManyPairsAreRead) {
  EXPECT_EQ(IntDictionary::FromJsonText(R"({"keys":[10,20,30],"values":[1,2]})"),
            (std::map<std::int32_t, std::int32_t>{{10, 1}, {20, 2}}));
  EXPECT_EQ(IntDictionary::FromJsonText(R"({"keys":[10],"values":[1,2,3]})"),
            (std::map<std::int32_t, std::int32_t>{{10, 1}}));
  // A missing key list counts as empty, so the lone value has no partner and no pair is made.
  EXPECT_EQ(IntDictionary::FromJsonText(R"({"values":[1]})"), (std::map<std::int32_t, std::int32_t>{}));
}

TEST(Serialization, ADuplicateKeyIsAnError) {
  // A repeated key is refused, even though a map could quietly keep one of the two values.
  EXPECT_THROW(IntDictionary::FromJsonText(R"({"keys":[5,5],"values":[1,2]})"), std::runtime_error);
}

// Texts in the writer's form and texts a little off it read as the general reader reads them.
TEST(Serialization, ADictionaryTextReadsAsTheGeneralReaderReadsIt) {
  for (const char* text : {
           R"({"keys":[1,-2,30],"values":[0,-7,2147483647]})",
           R"({"keys":[-2147483648,5],"values":[123456789,-123456789]})",
           R"({"keys":[1],"values":[-0]})",
           R"({"keys": [1, 2], "values": [3, 4]})",
           R"({"values":[3,4],"keys":[1,2]})",
           R"({"keys":[],"values":[9]})",
       }) {
    Serialization<std::int32_t, std::int32_t> general;
    RecordJson::FromText(text, general);
    // Reading fills just the two lists; this call joins them into target, which the comparison
    // needs.
    general.OnAfterDeserialize();
    EXPECT_EQ(IntDictionary::FromJsonText(text), general.target) << text;
  }
  // The broken texts include a leading zero, 2^31, a fraction, a trailing comma, extra text after
  // the end and lists cut short. Any exception type is accepted here.
  for (const char* text : {R"({"keys":[01],"values":[1]})", R"({"keys":[2147483648],"values":[1]})",
                           R"({"keys":[1.0],"values":[1]})", R"({"keys":[1,],"values":[1]})",
                           R"({"keys":[1],"values":[1]}x)", R"({"keys":[1,2)", R"({"keys":[1],"values":[1])",
                           R"({"keys":[1],"values":[-)"}) {
    EXPECT_ANY_THROW(IntDictionary::FromJsonText(text)) << text;
  }
  // The length, 26, keeps the bytes after the nul. A plain C string would stop after 10 and be
  // refused merely for being cut short.
  const std::string with_nul("{\"keys\":[1\0],\"values\":[1]}", 26);
  EXPECT_ANY_THROW(IntDictionary::FromJsonText(with_nul));
}

}  // namespace
}  // namespace tidebook
