/*
 * Checks how text is broken into lines and how rendered blocks are reused. The wrapping tests
 * measure each line with the same renderer that broke it, then look at where the breaks fell in
 * Latin, Hangul and mixed text. The block tests watch the rasterisation counter: if it doesn't
 * rise, a render was answered from a kept block.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <sstream>

#include <string>
#include <vector>

#include "engine/app/Application.h"
#include "engine/text/TextRenderer.h"
#include "engine/text/Utf8.h"
#include "engine/widgets/Label.h"

namespace tidebook {
namespace {

// Wrapping drops the spaces and newlines at a break, so texts are compared without them. Going
// byte by byte is sound for UTF-8, where these two values never occur inside a longer character.
std::string RemoveSpaces(const std::string& text) {
  std::string out;
  for (char c : text) {
    if (c != ' ' && c != '\n') out += c;
  }
  return out;
}

// UTF-8 is walked from the front: Decode reports the byte length of each character, so last ends
// up at the start of the final one. An empty text gives false before anything is decoded.
bool EndsWithHangul(const std::string& text) {
  std::size_t last = 0, length = 0;
  for (std::size_t offset = 0; offset < text.size(); offset += length) {
    last = offset;
    Utf8::Decode(text, offset, length);
  }
  return !text.empty() && Utf8::IsHangulOrIdeograph(Utf8::Decode(text, last, length));
}

class TextWrap : public testing::Test {
 protected:
  ApplicationOptions Headless() {
    ApplicationOptions options;
    options.headless = true;
    return options;
  }
  Application app{Headless()};
  // Refers into app, so it has to be declared after it.
  TextRenderer& text = app.text();
};

TEST_F(TextWrap, MixedHangulAndLatinFitTheWidthAndLoseNothing) {
  struct Case {
    std::string text;
    float width;
  };
  const std::vector<Case> cases{
      {"The tide turns at dawn; the crew waits on the quay.", 300},
      {"새벽에 물때가 바뀌면 선원들이 부두에서 기다린다.", 260},
      {"갈매기의 쉼터(Gull's Rest)호가 Saltmere 항구에 들어왔다. Captain 마렌은 barrels를 세었다.", 330},
      {"한글과English가붙어있는문장도줄을바꾼다", 200},
  };
  for (const Case& c : cases) {
    const auto lines = text.WrapLines(c.text, FontFace::Serif, 30, c.width);
    // A sentence that fitted on one line would test no break at all, so more than one line is
    // required first.
    ASSERT_GT(lines.size(), 1u) << c.text;
    std::string joined;
    for (const std::string& line : lines) {
      EXPECT_LE(text.MeasureWidth(line, FontFace::Serif, 30), c.width) << line;
      EXPECT_FALSE(line.empty());
      EXPECT_NE(line.back(), ' ') << "trailing space in \"" << line << "\"";
      joined += line;
    }
    // Compared with the original, the joined lines show that no character was lost, doubled or
    // moved.
    EXPECT_EQ(RemoveSpaces(joined), RemoveSpaces(c.text));
  }
}

TEST_F(TextWrap, LatinAndHangulBreakBetweenWordsAndALongHangulRunBetweenSyllables) {
  const auto latin = text.WrapLines("harbour harbour harbour harbour", FontFace::Serif, 30, 250);
  for (const std::string& line : latin) {
    // "harbour " is 8 bytes, so whole words must begin at 0, 8, 16 and so on; a cut word would
    // shift or shorten a piece.
    for (std::size_t at = 0; at < line.size(); at += 8) EXPECT_EQ(line.substr(at, 7), "harbour") << line;
  }
  // Korean breaks at the spaces between words, as a book sets it.
  const auto words = text.WrapLines("항구에서 선원들이 기다린다 항구에서 선원들이 기다린다", FontFace::Serif, 30, 300);
  ASSERT_GT(words.size(), 1u);
  // The sentence is made of these three words only, so a piece of a cut word is not found in the
  // set.
  const std::set<std::string> whole = {"항구에서", "선원들이", "기다린다"};
  for (const std::string& line : words) {
    std::istringstream split(line);
    for (std::string word; split >> word;) EXPECT_TRUE(whole.count(word)) << "a word was cut: " << line;
  }
  // No spaces at all: Hangul still breaks, and a line never starts with a closing mark.
  const auto hangul = text.WrapLines("가나다라마바사아자차카타파하가나다라마바사.", FontFace::Serif, 30, 180);
  ASSERT_GT(hangul.size(), 1u);
  for (const std::string& line : hangul) EXPECT_NE(line.front(), '.');
  // The full stop ends the last line and may not begin one, so at least one syllable has to come
  // down with it.
  EXPECT_EQ(hangul.back().back(), '.');
  EXPECT_TRUE(EndsWithHangul(hangul.front()));
}

TEST_F(TextWrap, HardBreaksAndOverlongWordsAndNoLimit) {
  EXPECT_EQ(text.WrapLines("one\ntwo", FontFace::Serif, 30, 1000), (std::vector<std::string>{"one", "two"}));
  // A width of 0 means no limit, so the text stays on one line.
  EXPECT_EQ(text.WrapLines("one two three", FontFace::Serif, 30, 0), (std::vector<std::string>{"one two three"}));
  // One word wider than the limit has no space to break at, so it is cut inside, and each piece
  // must still fit.
  const auto cut = text.WrapLines("Supercalifragilisticexpialidocious", FontFace::Serif, 30, 120);
  ASSERT_GT(cut.size(), 2u);
  for (const std::string& line : cut) EXPECT_LE(text.MeasureWidth(line, FontFace::Serif, 30), 120);
}

TEST_F(TextWrap, UnchangedLabelsReuseTheirBlockAndShrinkToFit) {
  TextStyle style;
  style.wrap = false;
  style.shrink_to_fit = true;
  style.size = 40;
  style.min_size = 10;
  auto first = text.Render("A caption far too long for its box", style, {300, 60});
  // Read after the first render, so any later rise would be new work.
  const auto rasterised = text.Rasterisations();
  auto again = text.Render("A caption far too long for its box", style, {300, 60});
  // Compares shared pointers: the very same block must come back, not an equal copy.
  EXPECT_EQ(first, again);
  EXPECT_EQ(text.Rasterisations(), rasterised);
  // The caption doesn't fit 300 units at size 40, and with wrapping off the only way to fit is a
  // smaller font.
  EXPECT_LT(first->font_size, 40);
  EXPECT_LE(first->size.x, 300);
  style.color = Color::FromHex("#9E2B25");  // colour is a tint: no new block
  text.Render("A caption far too long for its box", style, {300, 60});
  EXPECT_EQ(text.Rasterisations(), rasterised);
}

TEST_F(TextWrap, KeptBlocksStayWithinTheirByteBudgetAndTheNewestIsKept) {
  TextStyle style;
  style.size = 60;
  style.wrap = true;
  const std::string paragraph(60, 'W');  // some two lines, a megabyte of texture
  std::size_t largest = 0;
  std::shared_ptr<const TextImage> last;
  for (int block = 0; block < 40; ++block) {
    // The number at the end makes each text different, so no block can be reused within the loop.
    last = text.Render(paragraph + std::to_string(block), style, {1800, 0});
    // Tracks the highest total seen after a render, so going over the budget midway is caught even
    // if the end is within it.
    largest = std::max(largest, text.CachedBytes());
  }
  // Fewer than 40 shows that older blocks were dropped, more than 1 that the cache keeps more than
  // just the newest.
  EXPECT_GT(text.CachedBlocks(), 1u);
  EXPECT_LT(text.CachedBlocks(), 40u);
  // 16 << 20 is 16777216 bytes, or 16 MiB, well below what forty blocks of about a megabyte would
  // need.
  EXPECT_LE(largest, 16u << 20);
  const auto rasterised = text.Rasterisations();
  // 39 is the last number the loop used, so this asks for the newest block again.
  EXPECT_EQ(text.Render(paragraph + "39", style, {1800, 0}), last);
  EXPECT_EQ(text.Rasterisations(), rasterised);
}

}  // namespace
}  // namespace tidebook
