/*
 * Checks a reader that turns the whole text of an icon set into maps of icons and aliases. A
 * handwritten set pins down the decoding and the size defaults, a list of damaged texts pins down
 * what is refused, and the installed set is compared icon by icon with a general JSON parser.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <stdexcept>
#include <string>

#include "engine/render/ArtLibrary.h"
#include "engine/render/IconSetReader.h"

namespace tidebook {
namespace {

TEST(IconSetReader, ReadsBodiesSizesAndAliasesWhereverTheSetPutsThem) {
  // The set's size comes after the icons, an icon may have its own, and other members are skipped.
  const IconSetReader::Set set = IconSetReader::Parse(R"({
    "prefix": "x", "info": {"tags": ["a", 1, -2.5e3, true, false, null, {}, []]},
    "icons": {
      "plain": {"body": "<path fill=\"currentColor\" d=\"M0 0\"/>"},
      "tall": {"body": "\u00e9\ud83d\ude00\\\/\n", "height": 640, "hidden": true}
    },
    "aliases": {"old-name": {"parent": "plain", "rotate": 1}},
    "width": 256, "height": 300
  })");
  ASSERT_EQ(set.icons.size(), 2u);
  EXPECT_EQ(set.icons.at("plain").body, R"(<path fill="currentColor" d="M0 0"/>)");
  EXPECT_EQ(set.icons.at("plain").width, 256);
  EXPECT_EQ(set.icons.at("plain").height, 300);
  // The first escape becomes the two UTF-8 bytes C3 A9. The next two are a surrogate pair that
  // must be joined into one character, U+1F600, giving four bytes; decoded separately they would
  // be invalid UTF-8.
  EXPECT_EQ(set.icons.at("tall").body, "\xC3\xA9\xF0\x9F\x98\x80\\/\n");
  // Width and height fall back separately: this icon has its own height of 640 but takes the set's
  // width.
  EXPECT_EQ(set.icons.at("tall").width, 256);
  EXPECT_EQ(set.icons.at("tall").height, 640);
  // Only the parent's name is kept from an alias; its rotation is passed over.
  EXPECT_EQ(set.aliases.at("old-name"), "plain");
  // Without a size anywhere, an icon is 512 square.
  EXPECT_EQ(IconSetReader::Parse(R"({"icons": {"a": {"body": ""}}})").icons.at("a").width, 512);
}

TEST(IconSetReader, BrokenTextIsRefusedWithWhereItBroke) {
  // Some of these are well-formed JSON and still refused: a top-level array, an icon without a
  // body and a set without icons. The rest break the syntax, such as an unclosed string, an
  // unknown escape, a lost colon or a trailing comma.
  for (const char* broken : {"", "[]", R"({"icons": {"a": {"width": 3}}})", R"({"icons": {"a": {"body": "open}}})",
                             R"({"icons": {} } extra)", R"({"aliases": {}})", R"({"icons": {"a": {"body": "\q"}}})",
                             R"({"icons": {"a" {"body": ""}}})", R"({"icons": {"a": {"body": ""},}})"}) {
    SCOPED_TRACE(broken);
    EXPECT_THROW(IconSetReader::Parse(broken), std::runtime_error);
  }
}

TEST(IconSetReader, ReadsTheVendoredSetAsAJsonParserDoes) {
  std::ifstream file(ArtLibrary::DefaultIconSetPath(), std::ios::binary);
  if (!file) GTEST_SKIP() << "the icon set is not installed";
  std::ostringstream text;
  text << file.rdbuf();
  const IconSetReader::Set set = IconSetReader::Parse(text.str());
  const nlohmann::json json = nlohmann::json::parse(text.str());
  // With equal counts, finding each of the parser's names below also proves that the reader has no
  // extra icons.
  ASSERT_EQ(set.icons.size(), json.at("icons").size());
  for (const auto& [name, icon] : json.at("icons").items()) {
    const IconSetReader::Icon& read = set.icons.at(name);
    ASSERT_EQ(read.body, icon.at("body").get<std::string>()) << name;
    // The expected size follows the reader's own order: the icon's value, then the set's, then
    // 512.
    ASSERT_EQ(read.width, icon.value("width", json.value("width", 512))) << name;
    ASSERT_EQ(read.height, icon.value("height", json.value("height", 512))) << name;
  }
  ASSERT_EQ(set.aliases.size(), json.value("aliases", nlohmann::json::object()).size());
}

}  // namespace
}  // namespace tidebook
