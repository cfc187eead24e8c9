#include <gtest/gtest.h>

#include "engine/app/Application.h"
#include "engine/render/ArtLibrary.h"
#include "engine/render/Palette.h"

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
  EXPECT_EQ(art.Icon("sailboat", 64), small);
  EXPECT_NE(art.Icon("sailboat", 128), small);
  EXPECT_EQ(art.Icon("no-such-icon", 64), art.Placeholder(64));
}

TEST(ArtLibrary, ABrokenIconSetLeavesPlaceholders) {
  Application app(Headless());
  ArtLibrary& art = app.art();
  art.LoadIconSet("/nonexistent/icons.json");
  EXPECT_FALSE(art.HasIcon("sailboat"));
  EXPECT_EQ(art.Icon("sailboat", 32), art.Placeholder(32));
}

TEST(ArtLibrary, PicturesMadeAheadAreTheOnesHandedOutAndThoseNeverAskedForAreLetGo) {
  Application app(Headless());
  ArtLibrary& art = app.art();
  const TexturePtr card = art.GeneratedTexture(ArtLibrary::Generated::Card);
  // The card is made already; the page is left on the worker when the library goes.
  art.PrepareInBackground({ArtLibrary::Generated::Desk, ArtLibrary::Generated::Card, ArtLibrary::Generated::PageLeft});
  const TexturePtr desk = art.GeneratedTexture(ArtLibrary::Generated::Desk);
  ASSERT_TRUE(desk);
  EXPECT_EQ(desk->width(), 512);
  EXPECT_EQ(art.GeneratedTexture(ArtLibrary::Generated::Desk), desk);
  EXPECT_EQ(art.GeneratedTexture(ArtLibrary::Generated::Card), card);
}

}  // namespace
}  // namespace tidebook
