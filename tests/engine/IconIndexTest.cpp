/*
 * Checks an index that finds icons in an Iconify JSON file and goes back to that file for a body
 * when one is loaded. A small set written to a temporary folder covers escapes, sizes and aliases,
 * damaged and replaced files cover failure, and the installed set is compared with a full JSON
 * parse.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/render/ArtLibrary.h"
#include "engine/render/IconIndex.h"
#include "support/TempFolder.h"

namespace tidebook {
namespace {

// Escapes in the bodies, an icon of its own size, an alias, and the set's size given last as
// Iconify writes it.
constexpr const char* kSet = R"({
  "prefix": "test",
  "icons": {
    "anchor": {"body": "<path fill=\"currentColor\" d=\"M1 2\"/>"},
    "wide":   {"width": 1024, "body": "<g>\u00e9\\</g>"},
    "tall":   {"body": "<p/>", "height": 2048}
  },
  "aliases": {"hook": {"parent": "anchor"}, "hooked": {"parent": "hook"}},
  "width": 256,
  "height": 128
})";

TEST(IconIndex, ReadsEachBodyBackFromTheFileWithItsSize) {
  testing::TempFolder folder;
  const IconIndex index = IconIndex::Read(folder.Write("icons.json", kSet).string());
  // Aliases are not counted: three icons, though five names can be resolved.
  ASSERT_EQ(index.size(), 3u);
  const auto anchor = index.Load("anchor");
  ASSERT_TRUE(anchor);
  EXPECT_EQ(anchor->body, "<path fill=\"currentColor\" d=\"M1 2\"/>");
  // The anchor has no size of its own, so it takes the set's 256 by 128, which the file gives only
  // after the icons.
  EXPECT_EQ(anchor->width, 256);
  EXPECT_EQ(anchor->height, 128);
  const auto wide = index.Load("wide");
  ASSERT_TRUE(wide);
  EXPECT_EQ(wide->body, "<g>\xC3\xA9\\</g>");
  EXPECT_EQ(wide->width, 1024);
  EXPECT_EQ(index.Load("tall")->height, 2048);
  // Aliases are followed to the end, from hooked through hook to anchor; a name that is no alias
  // comes back unchanged.
  EXPECT_EQ(index.Resolve("hooked"), "anchor");
  EXPECT_EQ(index.Resolve("nothing"), "nothing");
  EXPECT_FALSE(index.Load("nothing"));
}

TEST(IconIndex, ABrokenOrChangedFileGivesNoIconsAndNoCrash) {
  testing::TempFolder folder;
  // The cut at 120 characters comes after the anchor's complete entry, inside the next one, and
  // still no icon may be kept.
  const std::string broken = folder.Write("broken.json", std::string(kSet).substr(0, 120)).string();
  EXPECT_EQ(IconIndex::Read(broken).size(), 0u);
  EXPECT_EQ(IconIndex::Read(folder / "missing.json").size(), 0u);

  const std::string path = folder.Write("icons.json", kSet).string();
  const IconIndex index = IconIndex::Read(path);
  // The index was read from a good file that is then replaced, so what it noted about the anchor
  // no longer matches the contents, and loading has to come back empty.
  folder.Write("icons.json", "{}");
  EXPECT_FALSE(index.Load("anchor"));
}

TEST(IconIndex, EveryBodyOfTheShippedSetReadsBackAsTheWholeFileSaysIt) {
  const std::string path = ArtLibrary::DefaultIconSetPath();
  std::ifstream file(path);
  if (!file) GTEST_SKIP() << "the icon set is not installed";
  const nlohmann::json whole = nlohmann::json::parse(file);
  const IconIndex index = IconIndex::Read(path);
  ASSERT_EQ(index.size(), whole.at("icons").size());
  for (const auto& [name, icon] : whole.at("icons").items()) {
    const auto body = index.Load(name);
    ASSERT_TRUE(body) << name;
    EXPECT_EQ(body->body, icon.at("body").get<std::string>()) << name;
  }
}

}  // namespace
}  // namespace tidebook
