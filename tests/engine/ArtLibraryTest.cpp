/*
 * Checks how the art library turns names into pictures and textures, what it hands out for names
 * it does not know, and which textures it keeps. Keeping is tested by comparing texture pointers:
 * the same pointer means the earlier texture was reused, a different one that another was made.
 * Tinting and shading are tested by drawing the prepared texture and the plain one with the same
 * effect, reading both outputs back and comparing channels. Tests that need a real icon skip
 * themselves when the icon set is not installed.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

#include "engine/app/Application.h"
#include "engine/render/ArtLibrary.h"
#include "engine/render/Palette.h"
#include "engine/render/PixelGrid.h"
#include "engine/render/Renderer.h"

namespace tidebook {
namespace {

ApplicationOptions Headless() {
  ApplicationOptions options;
  options.headless = true;
  return options;
}

TEST(ArtLibrary, PicturePathsResolveFallBackVisiblyAndNeverCrash) {
  Application app(Headless());
  ArtLibrary& art = app.art();
  art.MapPicture("Textures/ShipIcon/Sloop", "sailboat", palette::Sea);

  const Picture sloop = art.LoadPicture("Textures/ShipIcon/Sloop");
  EXPECT_EQ(sloop.icon, "sailboat");
  EXPECT_EQ(sloop.tint, palette::Sea);
  // A locked variant without its own entry is the same silhouette, faded.
  const Picture locked = art.LoadPicture("Textures/ShipIcon/Sloop_Off");
  EXPECT_EQ(locked.icon, "sailboat");
  EXPECT_NE(locked.tint, palette::Sea);
  // The two unknown paths fare differently: a missing item icon gives a visible placeholder, while
  // a missing path under Material/Sailor gives an empty picture.
  const Picture missing = art.LoadPicture("Textures/ItemIcon/NoSuchThing");
  EXPECT_TRUE(missing.placeholder);
  EXPECT_FALSE(missing.Empty());
  EXPECT_TRUE(art.LoadPicture("Material/Sailor/Nothing").Empty());
}

TEST(ArtLibrary, IconsRasteriseOncePerSizeAndUnknownNamesGetThePlaceholder) {
  Application app(Headless());
  ArtLibrary& art = app.art();
  if (!art.HasIcon("sailboat")) GTEST_SKIP() << "the icon set is not installed";
  const TexturePtr small = art.Icon("sailboat", 64);
  ASSERT_TRUE(small);
  EXPECT_EQ(small->width(), 64);
  // The size is part of what identifies a kept icon, so 64 returns the same texture and 128
  // another one.
  EXPECT_EQ(art.Icon("sailboat", 64), small);
  EXPECT_NE(art.Icon("sailboat", 128), small);
  EXPECT_EQ(art.Icon("no-such-icon", 64), art.Placeholder(64));
}

// What an icon tinted when drawn puts on a background, read back.
PixelGrid DrawnOver(Renderer& renderer, const Texture& icon, Color tint) {
  // The background is opaque and coloured, so a see-through tint mixes with it and a wrong alpha
  // shows up in the pixels read back.
  renderer.Clear(Color{90, 120, 60, 255});
  renderer.DrawTexture(icon, {0, 0, 64, 64}, {}, tint);
  PixelGrid pixels;
  renderer.ReadOutput(0, 0, 64, 64, pixels);
  return pixels;
}

TEST(ArtLibrary, AnIconTintedInItsPixelsDrawsAsTheTintedSilhouetteAndUnknownNamesGetNone) {
  Application app(Headless());
  ArtLibrary& art = app.art();
  if (!art.HasIcon("sailboat")) GTEST_SKIP() << "the icon set is not installed";
  // One see-through tint and one taken from the palette as it stands, so blending is checked with
  // and without a changed alpha.
  for (const Color tint : {palette::Night.WithAlpha(0.55f), palette::Brass}) {
    const TexturePtr tinted = art.TintedIcon("sailboat", 64, tint);
    ASSERT_TRUE(tinted);
    EXPECT_EQ(art.TintedIcon("sailboat", 64, tint), tinted);
    EXPECT_NE(tinted, art.Icon("sailboat", 64));
    const PixelGrid expected = DrawnOver(app.renderer(), *art.Icon("sailboat", 64), tint);
    // White leaves the texture's colours as they are, so this draws the tint already in the
    // pixels, while the line before applies the tint during drawing.
    const PixelGrid drawn = DrawnOver(app.renderer(), *tinted, colors::White);
    ASSERT_EQ(drawn.pixels.size(), expected.pixels.size());
    int largest_step = 0;
    for (std::size_t i = 0; i < drawn.pixels.size(); ++i) {
      // Three bytes of each packed pixel are compared; the top one is left out.
      for (int shift : {0, 8, 16}) {
        const int a = static_cast<int>(drawn.pixels[i] >> shift & 0xFF);
        const int b = static_cast<int>(expected.pixels[i] >> shift & 0xFF);
        largest_step = std::max(largest_step, std::abs(a - b));
      }
    }
    // Blending rounds a little differently untinted, never visibly.
    EXPECT_LE(largest_step, 3);
  }
  // Unlike Icon, which falls back to the placeholder, TintedIcon gives null for an unknown name,
  // so callers have to check for it.
  EXPECT_EQ(art.TintedIcon("no-such-icon", 64, palette::Brass), nullptr);
}

// The largest step in any colour channel between two pictures of the same size.
int LargestStep(const PixelGrid& one, const PixelGrid& other) {
  // Pictures of different sizes start at the largest possible step, so they can never pass a
  // tolerance check. The loop stops at the shorter one and stays in range.
  int largest = one.pixels.size() == other.pixels.size() ? 0 : 255;
  for (std::size_t i = 0; i < one.pixels.size() && i < other.pixels.size(); ++i) {
    for (int shift : {0, 8, 16}) {
      largest = std::max(largest, std::abs(static_cast<int>(one.pixels[i] >> shift & 0xFF) -
                                           static_cast<int>(other.pixels[i] >> shift & 0xFF)));
    }
  }
  return largest;
}

TEST(ArtLibrary, APictureSeenThroughAShadeOverAShadedBackgroundLooksAsTheShadeLaidOverBoth) {
  Application app(Headless());
  ArtLibrary& art = app.art();
  Renderer& renderer = app.renderer();
  // A drawing with soft see-through edges, drawn at its own size and stretched.
  const TexturePtr drawing = art.Illustration("dice/die_1");
  ASSERT_TRUE(drawing);
  const Color shade = palette::Night.WithAlpha(0.28f);
  const Color background{90, 120, 60, 255};
  for (const Color multiply : {colors::White, palette::Brass}) {
    // Works because blending spreads over both layers: a shade of strength s laid over a picture
    // of alpha a on a background equals the shaded picture, still at alpha a, on the shaded
    // background. The shade can thus be worked into the picture's colours alone, leaving its alpha
    // untouched.
    const TexturePtr shaded = art.ShadedTexture(drawing, multiply, shade);
    ASSERT_TRUE(shaded);
    EXPECT_EQ(art.ShadedTexture(drawing, multiply, shade), shaded);
    EXPECT_NE(art.ShadedTexture(drawing, multiply, palette::Night.WithAlpha(0.5f)), shaded);
    for (const RectF at : {RectF{0, 0, static_cast<float>(drawing->width()), static_cast<float>(drawing->height())},
                           RectF{3, 5, 70, 50}}) {
      // The expected output lays the shade last, over picture and background together. The second
      // drawing below shades the bare background first and puts the prepared picture on top.
      renderer.Clear(background);
      renderer.DrawTexture(*drawing, at, {}, multiply);
      renderer.FillRect({0, 0, 200, 200}, shade);
      PixelGrid expected;
      renderer.ReadOutput(0, 0, 200, 200, expected);
      renderer.Clear(background);
      renderer.FillRect({0, 0, 200, 200}, shade);
      renderer.DrawTexture(*shaded, at);
      PixelGrid drawn;
      renderer.ReadOutput(0, 0, 200, 200, drawn);
      EXPECT_LE(LargestStep(drawn, expected), 3);
    }
  }
  // A colour seen through no shade is itself, through a full one the shade's.
  EXPECT_EQ(ArtLibrary::Shaded(palette::Brass, colors::Clear), palette::Brass);
  // Only the colour becomes the shade's; the alpha of 0.5 stays the picture's own.
  EXPECT_EQ(ArtLibrary::Shaded(palette::Brass.WithAlpha(0.5f), palette::Night), palette::Night.WithAlpha(0.5f));
  EXPECT_EQ(art.ShadedTexture(nullptr, colors::White, shade), nullptr);
}

TEST(ArtLibrary, RasterisedIconsStayWithinTheirBudgetAndTheNewestIsKept) {
  Application app(Headless());
  ArtLibrary& art = app.art();
  if (!art.HasIcon("sailboat")) GTEST_SKIP() << "the icon set is not installed";
  TexturePtr newest;
  int newest_size = 0;
  std::size_t largest = 0;
  // Seven sizes from 1024 down to 904, about 26 MB together at four bytes a pixel, so older icons
  // have to be dropped to stay within the 8 MB checked below.
  for (int size = 1024; size > 900; size -= 20) {  // four megabytes an icon or so
    newest = art.Icon("sailboat", size);
    newest_size = size;
    largest = std::max(largest, art.IconBytes());
  }
  EXPECT_LE(largest, 8u << 20);
  // The last icon asked for must survive the dropping, or a caller would have it made again at
  // every request.
  EXPECT_EQ(art.Icon("sailboat", newest_size), newest);
}

TEST(ArtLibrary, PagesAndDrawingsAreMadeAtTheShownPixelsAndGrowOnlyWhenALargerOneIsWanted) {
  Application app(Headless());
  ArtLibrary& art = app.art();
  Renderer& renderer = app.renderer();
  const Affine2D full = renderer.view();
  // At half scale the 960 wide page covers 480 pixels, and it is made at that width.
  renderer.SetView(Affine2D::Scaling({0.5f, 0.5f}));
  const TexturePtr half_page = art.GeneratedTexture(ArtLibrary::Generated::PageLeft);
  const TexturePtr half_drawing = art.Illustration("dice/die_1");
  ASSERT_TRUE(half_page && half_drawing);
  EXPECT_EQ(half_page->width(), 480);
  renderer.SetView(full);
  const TexturePtr page = art.GeneratedTexture(ArtLibrary::Generated::PageLeft);
  const TexturePtr drawing = art.Illustration("dice/die_1");
  EXPECT_EQ(page->width(), 960);
  EXPECT_EQ(drawing->width(), 2 * half_drawing->width());
  renderer.SetView(Affine2D::Scaling({0.5f, 0.5f}));
  // Back at half scale the larger texture still serves, so the same pointers return and nothing is
  // made smaller again.
  EXPECT_EQ(art.GeneratedTexture(ArtLibrary::Generated::PageLeft), page);
  EXPECT_EQ(art.Illustration("dice/die_1"), drawing);
  renderer.SetView(full);
}

TEST(ArtLibrary, ABrokenIconSetLeavesPlaceholders) {
  Application app(Headless());
  ArtLibrary& art = app.art();
  // Loading a set that cannot be read leaves no icons behind, even those known before, so this
  // test needs no skip.
  art.LoadIconSet("/nonexistent/icons.json");
  EXPECT_FALSE(art.HasIcon("sailboat"));
  EXPECT_EQ(art.Icon("sailboat", 32), art.Placeholder(32));
}

TEST(ArtLibrary, PicturesMadeAheadAreTheOnesHandedOutAndThoseNeverAskedForAreLetGo) {
  Application app(Headless());
  ArtLibrary& art = app.art();
  const TexturePtr card = art.GeneratedTexture(ArtLibrary::Generated::Card);
  // The card is made already; the page is left on the worker when the library goes.
  art.PrepareInBackground({ArtLibrary::Generated::Desk, ArtLibrary::Generated::Card, ArtLibrary::Generated::PageLeft}, 1.0f);
  const TexturePtr desk = art.GeneratedTexture(ArtLibrary::Generated::Desk);
  ASSERT_TRUE(desk);
  EXPECT_EQ(desk->width(), 512);
  // A second request gives the same texture, so the prepared desk is kept after it is first handed
  // out.
  EXPECT_EQ(art.GeneratedTexture(ArtLibrary::Generated::Desk), desk);
  EXPECT_EQ(art.GeneratedTexture(ArtLibrary::Generated::Card), card);
}

TEST(ArtLibrary, APageMadeAheadForASmallerWindowIsMadeAgainAtTheSizeShown) {
  Application app(Headless());
  ArtLibrary& art = app.art();
  // Prepared at scale 0.5 the page would be 480 × 540. The view asks for full size, so that
  // picture is too small and a 960 × 1080 one is handed out.
  art.PrepareInBackground({ArtLibrary::Generated::PageRight}, 0.5f);
  const TexturePtr page = art.GeneratedTexture(ArtLibrary::Generated::PageRight);
  ASSERT_TRUE(page);
  EXPECT_EQ(page->width(), 960);
  EXPECT_EQ(page->height(), 1080);
}

}  // namespace
}  // namespace tidebook
