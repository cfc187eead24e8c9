#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "records/RecordJson.h"
#include "records/RecordReader.h"

namespace tidebook {
namespace {

enum class Tint : std::int32_t { Plain = 0, Red = 3 };

struct Inner {
  std::int32_t id = 0;
  std::vector<std::int32_t> marks;

  template <typename Self, typename Visit>
  static void Fields(Self& self, Visit&& visit) {
    visit("id", self.id);
    visit("marks", self.marks);
  }
};

struct EveryKind {
  bool flag = false;
  std::string name;
  std::int32_t whole = 0;
  float number = 0;
  Tint tint = Tint::Plain;
  std::chrono::system_clock::time_point when{};
  std::optional<Inner> maybe;
  std::vector<Inner> inners;
  std::vector<bool> flags;

  template <typename Self, typename Visit>
  static void Fields(Self& self, Visit&& visit) {
    visit("flag", self.flag);
    visit("name", self.name);
    visit("whole", self.whole);
    visit("number", self.number);
    visit("tint", self.tint);
    visit("when", self.when);
    visit("maybe", self.maybe);
    visit("inners", self.inners);
    visit("flags", self.flags);
  }
};

// The keys in the writer's order, with these values in place of the writer's own.
std::string Laid(const std::string& name, const std::string& whole, const std::string& number) {
  return R"({"flag":true,"name":)" + name + R"(,"whole":)" + whole + R"(,"number":)" + number +
         R"(,"tint":3,"when":1766441656123,"maybe":{"id":2,"marks":[1,-2]},"inners":[],"flags":[false,true]})";
}

// The quick reader either reads a text exactly as the document reader does, or gives up on it
// and leaves it to the document reader; it never accepts what the document reader refuses.
TEST(RecordReader, ReadsAsTheDocumentReaderOrGivesUp) {
  struct Case {
    std::string text;
    bool quick;  // whether the quick reader should take it
  };
  const std::vector<Case> cases = {
      {Laid(R"("Ahab")", "7", "0.7"), true},
      {Laid(R"("say \"aye\"\\ \/ \b\f\n\r\t \u0041\u00e9\u20ac")", "-2147483648", "-0"), true},
      {Laid("\"\xEC\x84\xA0\xEC\x9E\xA5 \xF0\x9F\x98\x80\"", "2147483647", "1E+2"), true},
      {Laid(R"("")", "0", "12345678901234567890123"), true},
      {Laid(R"("x")", "-0", "-12.5e-3"), true},
      {"  \n" + Laid(R"("x")", "1", "3") + "\t\r\n", true},
      {R"({ "flag" : true , "name" : "x" , "whole" : 1 , "number" : 2 , "tint" : 0 , "when" : -5 ,)"
       R"( "maybe" : null , "inners" : [ { "id" : 1 , "marks" : [ ] } ] , "flags" : [ ] })",
       true},
      // Texts the writer never lays out: the document reader takes them.
      {R"({"name":"x","flag":true})", false},
      {R"({"flag":true,"from_a_newer_build":1})", false},
      {R"({"flag":true})", false},
      {R"({"flag":true,"flag":false})", false},
      {Laid(R"("\ud83d\ude00")", "1", "1"), false},
      {"\xEF\xBB\xBF" + Laid(R"("x")", "1", "1"), false},
      // Broken or of the wrong kind: both refuse.
      {Laid(R"("x")", "1.5", "1"), false},
      {Laid(R"("x")", "2147483648", "1"), false},
      {Laid(R"("x")", "-2147483649", "1"), false},
      {Laid(R"("x")", "12345678901", "1"), false},
      {Laid(R"("x")", "1e2", "1"), false},
      {Laid(R"("x")", "-", "1"), false},
      {Laid(R"("x")", "01", "1"), false},
      {Laid(R"("x")", "1", "1."), false},
      {Laid(R"("x")", "1", "-"), false},
      {Laid(R"("x")", "1", "null"), false},
      {Laid(R"("x")", "\"1\"", "1"), false},
      {Laid("\"tab\there\"", "1", "1"), false},
      {Laid("\"\xC0\x80\"", "1", "1"), false},
      {Laid("\"\xED\xA0\x80\"", "1", "1"), false},
      {Laid("\"\xF5\x80\x80\x80\"", "1", "1"), false},
      {Laid("\"\xE2\x82\"", "1", "1"), false},
      {Laid(R"("\x")", "1", "1"), false},
      {Laid(R"("\u00g0")", "1", "1"), false},
      {Laid(R"("x")", "1", "1") + "x", false},
      {R"({"flag":truex})", false},
      {R"({"flag":1})", false},
      {R"([1,2])", false},
      {R"({"flag":true,"name":"x")", false},
  };
  for (const Case& c : cases) {
    EveryKind quick;
    bool quick_took = true;
    try {
      RecordReader(c.text).ReadWhole(quick);
    } catch (const RecordReader::Unusual&) {
      quick_took = false;
    }
    EXPECT_EQ(quick_took, c.quick) << c.text;

    EveryKind document;
    bool document_took = true;
    try {
      RecordJson::FromJson(RecordJson::Parse(c.text), document, "");
    } catch (const std::runtime_error&) {
      document_took = false;
    }
    if (quick_took) {
      ASSERT_TRUE(document_took) << c.text;
      EXPECT_EQ(RecordJson::ToText(quick), RecordJson::ToText(document)) << c.text;
    }
    // The public entry reads each text as the document does, whichever way it goes.
    EveryKind read;
    if (document_took) {
      RecordJson::FromText(c.text, read);
      EXPECT_EQ(RecordJson::ToText(read), RecordJson::ToText(document)) << c.text;
    } else {
      EXPECT_THROW(RecordJson::FromText(c.text, read), std::runtime_error) << c.text;
    }
  }
}

}  // namespace
}  // namespace tidebook
