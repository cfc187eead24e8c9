#include <gtest/gtest.h>

#include <map>
#include <stdexcept>
#include <string>

#include "records/RecordJson.h"
#include "records/Serialization.h"

namespace tidebook {
namespace {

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
  const std::map<e_Sample, float> dictionary = {{e_Sample::Third, 0.25f}, {e_Sample::First, 1.5f}};
  const std::string text = Serialization<e_Sample, float>::ToJsonText(dictionary);
  EXPECT_EQ(text, R"({"keys":[1,3],"values":[1.5,0.25]})");
  EXPECT_EQ((Serialization<e_Sample, float>::FromJsonText(text)), dictionary);

  // Written in place, the text is the carrier's own, and the field's old text is replaced.
  Serialization<e_Sample, float> carrier(dictionary);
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
  EXPECT_EQ(IntDictionary::FromJsonText(R"({"values":[1]})"), (std::map<std::int32_t, std::int32_t>{}));
}

TEST(Serialization, ADuplicateKeyIsAnError) {
  EXPECT_THROW(IntDictionary::FromJsonText(R"({"keys":[5,5],"values":[1,2]})"), std::runtime_error);
}

}  // namespace
}  // namespace tidebook
