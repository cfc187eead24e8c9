#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "engine/render/CurlCompositor.h"

namespace tidebook {
namespace {

constexpr std::uint32_t kWhite = 0xFFFFFFFFu;
constexpr std::uint32_t kBlack = 0xFF000000u;

// A square from (x0, y0) to (x1, y1) in pixels (y down, as the identity map leaves it), its uv
// the unit square unless mirrored left to right, every corner of the given shade.
CurlPolygon Square(float x0, float y0, float x1, float y1, float shade = 0.0f, bool mirrored = false) {
  const float left = mirrored ? 1.0f : 0.0f, right = mirrored ? 0.0f : 1.0f;
  return CurlPolygon{{{{x0, y0}, {left, 0}, shade}, {{x1, y0}, {right, 0}, shade},
                      {{x1, y1}, {right, 1}, shade}, {{x0, y1}, {left, 1}, shade}}};
}

struct Canvas {
  explicit Canvas(std::uint32_t fill) : pixels(16 * 16, fill) {}
  CurlCompositor Compositor() { return CurlCompositor(pixels.data(), 16, 16, 16, Affine2D{}); }
  std::uint32_t At(int x, int y) const { return pixels[static_cast<std::size_t>(y) * 16 + x]; }
  std::vector<std::uint32_t> pixels;
};

// A 4x1 texture of distinct greys, so which texel landed where can be read back.
PixelGrid Strip() { return PixelGrid{4, 1, {0xFF101010u, 0xFF202020u, 0xFF303030u, 0xFF404040u}}; }

TEST(CurlCompositor, TexturedPolygonsSampleTheirTexelsUprightOrMirrored) {
  struct Case {
    const char* name;
    bool mirrored;
    std::uint32_t first, last;
  };
  for (const Case& c : {Case{"upright", false, 0xFF101010u, 0xFF404040u}, Case{"mirrored", true, 0xFF404040u, 0xFF101010u}}) {
    Canvas canvas(kWhite);
    canvas.Compositor().FillTextured(Square(4, 4, 8, 6, 0.0f, c.mirrored), Strip());
    EXPECT_EQ(canvas.At(4, 4), c.first) << c.name;
    EXPECT_EQ(canvas.At(7, 5), c.last) << c.name;
    // Pixels whose centres lie outside stay as they were.
    EXPECT_EQ(canvas.At(3, 4), kWhite) << c.name;
    EXPECT_EQ(canvas.At(8, 4), kWhite) << c.name;
    EXPECT_EQ(canvas.At(4, 6), kWhite) << c.name;
  }
}

TEST(CurlCompositor, ShadesBlendAndTheFlapKeepsItsShadowOff) {
  Canvas canvas(kWhite);
  CurlCompositor compositor = canvas.Compositor();
  compositor.FillShaded(Square(0, 0, 4, 4, 1.0f), Color{0, 0, 0, 255});
  compositor.FillShaded(Square(4, 0, 8, 4, 0.5f), Color{0, 0, 0, 255});
  compositor.FillShadedAround(Square(0, 8, 12, 12), Color{0, 0, 0, 255}, 1.0f, Square(4, 8, 8, 12));
  EXPECT_EQ(canvas.At(1, 1), kBlack);
  const std::uint32_t half = canvas.At(5, 1) & 0xFFu;
  EXPECT_NEAR(static_cast<int>(half), 128, 2);
  EXPECT_EQ(canvas.At(2, 9), kBlack);
  EXPECT_EQ(canvas.At(5, 9), kWhite) << "the shadow was painted under the flap";
  EXPECT_EQ(canvas.At(10, 9), kBlack);
  // A washed texel is the texel with the wash over it, fully opaque.
  compositor.FillTextured(Square(12, 0, 16, 1), Strip(), Color{255, 255, 255, 255}, 1.0f);
  EXPECT_EQ(canvas.At(12, 0), kWhite);
}

// A turn paints over one copy of the paper frame after frame: putting back only what the last
// frame painted gives the same pixels as copying the paper (and its clear margin) afresh.
TEST(CurlCompositor, PuttingBackWhatWasPaintedRestoresTheCopy) {
  PixelGrid paper{8, 8, std::vector<std::uint32_t>(64)};
  for (std::size_t i = 0; i < paper.pixels.size(); ++i) paper.pixels[i] = 0xFF000000u | static_cast<std::uint32_t>(i * 0x030201u);
  Canvas fresh(kWhite), reused(kWhite);
  fresh.Compositor().Copy(paper, 4, 4);
  CurlCompositor first = reused.Compositor();
  first.Copy(paper, 4, 4);
  // Over the paper's edge and into the clear margin.
  first.FillShaded(Square(2, 6, 9, 14, 1.0f), Color{0, 0, 0, 255});
  first.FillTextured(Square(10, 1, 15, 5), Strip());
  CurlCompositor::Area painted;
  ASSERT_TRUE(first.Painted(painted));
  reused.Compositor().Copy(paper, 4, 4, painted);
  EXPECT_EQ(reused.pixels, fresh.pixels);
}

}  // namespace
}  // namespace tidebook
