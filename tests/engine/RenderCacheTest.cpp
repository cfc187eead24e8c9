#include <gtest/gtest.h>

#include <SDL.h>

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/Drawable.h"
#include "engine/render/RenderCache.h"
#include "engine/render/Renderer.h"
#include "engine/render/SceneDrawer.h"
#include "engine/render/Texture.h"

namespace tidebook {
namespace {

// A translucent square and an opaque bar over it, counting its draws.
class Sticker : public Drawable {
 public:
  void Draw(const DrawContext& context) override {
    ++draws;
    const RectF& r = context.rect;
    context.renderer.FillRect(r, colour.WithAlpha(0.55f * context.alpha), context.transform);
    context.renderer.FillRect({r.x + 10, r.y + 10, r.w * 0.5f, 12}, Color{20, 120, 60, 255}, context.transform);
  }
  std::uint64_t StateHash() const override { return colour.Packed(); }
  Color colour{200, 40, 30, 255};
  int draws = 0;
};

class RenderCacheTest : public testing::Test {
 protected:
  void SetUp() override {
    surface = SDL_CreateRGBSurfaceWithFormat(0, 320, 240, 32, SDL_PIXELFORMAT_ARGB8888);
    native = SDL_CreateSoftwareRenderer(surface);
    renderer = std::make_unique<Renderer>(native);
    GameObject& object = world.CreateObject("Sticker");
    object.transform().anchor = {0.0f, 0.0f};
    object.transform().pivot = {0.0f, 0.0f};
    object.transform().position = {40.0f, 30.0f};
    object.transform().size = {120.0f, 90.0f};
    sticker = &object.AddComponent<Sticker>();
    cache = &object.AddComponent<RenderCache>(RenderCache::Kind::OverWhatLiesBeneath);
  }
  void TearDown() override {
    renderer.reset();
    SDL_DestroyRenderer(native);
    SDL_FreeSurface(surface);
  }
  // Frames that draw nothing, long enough for a still subtree to count as at rest.
  void Rest() {
    for (std::uint64_t i = 0; i < RenderCache::kRestFrames; ++i) world.Tick(1.0 / 60.0);
  }
  // The next frame over a patterned background, its pixels.
  std::vector<std::uint32_t> Frame() {
    world.Tick(1.0 / 60.0);
    renderer->Clear(Color{240, 230, 200, 255});
    renderer->FillRect({0, 0, 100, 240}, Color{30, 30, 90, 255});
    SceneDrawer::Draw(world, *renderer);
    const auto* pixels = static_cast<const std::uint32_t*>(surface->pixels);
    return {pixels, pixels + 320 * 240};
  }
  static int LargestDifference(const std::vector<std::uint32_t>& a, const std::vector<std::uint32_t>& b) {
    int largest = 0;
    for (std::size_t i = 0; i < a.size(); ++i) {
      for (int shift : {0, 8, 16}) {
        largest = std::max(largest, std::abs(static_cast<int>((a[i] >> shift) & 0xFF) - static_cast<int>((b[i] >> shift) & 0xFF)));
      }
    }
    return largest;
  }

  World world;
  SDL_Surface* surface = nullptr;
  SDL_Renderer* native = nullptr;
  std::unique_ptr<Renderer> renderer;
  Sticker* sticker = nullptr;
  RenderCache* cache = nullptr;
};

TEST_F(RenderCacheTest, AStillSubtreeIsCopiedFromItsPictureAndLooksTheSame) {
  const std::vector<std::uint32_t> live = Frame();
  EXPECT_FALSE(cache->cached()) << "a subtree just seen is drawn as usual";
  Frame();
  EXPECT_FALSE(cache->cached()) << "a subtree kept after a single frame of rest";
  Rest();
  Frame();
  EXPECT_TRUE(cache->cached()) << "a subtree that held still for a frame was not kept";
  const int draws = sticker->draws;
  const std::vector<std::uint32_t> copied = Frame();
  EXPECT_EQ(sticker->draws, draws) << "the kept picture was drawn again";
  // Translucent paint comes out as it would straight on the background, to rounding.
  EXPECT_LE(LargestDifference(live, copied), 2);
}

TEST_F(RenderCacheTest, AChangeIsDrawnAtOnceAndKeptOnceStill) {
  Frame();
  Rest();
  Frame();
  sticker->colour = Color{30, 60, 200, 255};
  const int draws = sticker->draws;
  const std::vector<std::uint32_t> changed = Frame();
  EXPECT_EQ(sticker->draws, draws + 1);
  EXPECT_FALSE(cache->cached());
  const auto pixel = changed[static_cast<std::size_t>(100) * 320 + 150];
  EXPECT_GT(pixel & 0xFF, (pixel >> 16) & 0xFF) << "the old picture showed after the change";
  Rest();
  Frame();
  EXPECT_TRUE(cache->cached());
}

TEST_F(RenderCacheTest, AModalLayerKeepsWhatLiesBeneathAndSeesItChange) {
  GameObject& under = world.CreateObject("Under");
  under.transform().anchor = {0.0f, 0.0f};
  under.transform().pivot = {0.0f, 0.0f};
  under.transform().size = {320.0f, 240.0f};
  Sticker& beneath = under.AddComponent<Sticker>();
  beneath.colour = Color{10, 200, 10, 255};
  // Made after it, so drawn over it, as a popup over the book.
  GameObject& modal = world.CreateObject("Modal");
  modal.transform().anchor = {0.0f, 0.0f};
  modal.transform().pivot = {0.0f, 0.0f};
  modal.transform().size = {320.0f, 240.0f};
  Sticker& dim = modal.AddComponent<Sticker>();
  RenderCache& modal_cache = modal.AddComponent<RenderCache>(RenderCache::Kind::OverWhatLiesBeneath);

  const std::vector<std::uint32_t> live = Frame();
  Rest();
  Frame();
  ASSERT_TRUE(modal_cache.cached());
  const int draws = dim.draws;
  EXPECT_EQ(LargestDifference(live, Frame()), 0) << "the kept picture differs from drawing it";
  EXPECT_EQ(dim.draws, draws);

  beneath.colour = Color{200, 200, 10, 255};
  Frame();
  EXPECT_FALSE(modal_cache.cached()) << "a change beneath the layer kept its old picture";
}

// Opaque paint over its whole rectangle, counting its draws.
class Fill : public Drawable {
 public:
  void Draw(const DrawContext& context) override {
    ++draws;
    context.renderer.FillRect(context.rect, colour, context.transform);
  }
  std::uint64_t StateHash() const override { return colour.Packed(); }
  Color colour{90, 140, 200, 255};
  int draws = 0;
};

GameObject& Place(GameObject& object, float x, float y, float w, float h) {
  object.transform().anchor = {0.0f, 0.0f};
  object.transform().pivot = {0.0f, 0.0f};
  object.transform().position = {x, y};
  object.transform().size = {w, h};
  return object;
}

// A page with a sea, a ship that moves every frame and a badge: the still parts are kept in
// the picture and the ship drawn over it, unless something still is drawn over the ship.
TEST_F(RenderCacheTest, AnOpaquePageKeepsItsStillPartsWhileOneMoves) {
  struct Case {
    const char* name;
    float badge_x;
    bool badge_drawn_live;
  };
  for (const Case& c : {Case{"the badge far from the ship", 220.0f, false}, Case{"the badge over the ship", 50.0f, true}}) {
    SCOPED_TRACE(c.name);
    World page_world;
    GameObject& page = Place(page_world.CreateObject("Page"), 0, 0, 320, 240);
    Fill& paper = page.AddComponent<Fill>();
    RenderCache& page_cache = page.AddComponent<RenderCache>(RenderCache::Kind::Opaque);
    GameObject& ship = Place(page.CreateChild("Ship"), 20, 40, 80, 60);
    ship.AddComponent<Sticker>();
    GameObject& badge = Place(page.CreateChild("Badge"), c.badge_x, 50, 60, 40);
    Sticker& badge_sticker = badge.AddComponent<Sticker>();
    badge_sticker.colour = Color{250, 220, 20, 255};

    auto draw = [&] {
      renderer->Clear(Color{0, 0, 0, 255});
      SceneDrawer::Draw(page_world, *renderer);
      const auto* pixels = static_cast<const std::uint32_t*>(surface->pixels);
      return std::vector<std::uint32_t>(pixels, pixels + 320 * 240);
    };
    auto frame = [&] {
      ship.transform().position.x += 1.0f;
      page_world.Tick(1.0 / 60.0);
      return draw();
    };
    for (std::uint64_t i = 0; i <= RenderCache::kRestFrames + 1; ++i) frame();
    ASSERT_TRUE(page_cache.cached()) << "a page with one moving part was not kept";
    const int paper_draws = paper.draws, badge_draws = badge_sticker.draws;
    // Long enough for the page to be made again if it took a badge kept out for one settling.
    const int frames = 3 * static_cast<int>(RenderCache::kRestFrames);
    std::vector<std::uint32_t> kept;
    for (int i = 0; i < frames; ++i) kept = frame();
    EXPECT_EQ(paper.draws, paper_draws) << "the still paper was drawn again";
    EXPECT_EQ(badge_sticker.draws, badge_draws + (c.badge_drawn_live ? frames : 0));
    page_cache.SetEnabled(false);
    EXPECT_EQ(LargestDifference(kept, draw()), 0) << "the kept page differs from drawing it";
  }
}

// A popup laid over a world whose ship sails on beneath it: a translucent sheet, an opaque card
// on it and a die on the card. Its own still parts are kept and laid over the live world, the
// die drawn live while it rolls, and every frame shows what drawing it all would.
TEST_F(RenderCacheTest, ALayerKeepsItsOwnStillPartsOverAMovingWorld) {
  World sea_world;
  Place(sea_world.CreateObject("Sea"), 0, 0, 320, 240).AddComponent<Fill>();
  GameObject& ship = Place(sea_world.CreateObject("Ship"), 100, 40, 80, 60);
  ship.AddComponent<Sticker>();
  GameObject& popup = Place(sea_world.CreateObject("Popup"), 0, 0, 320, 240);
  RenderCache& layer = popup.AddComponent<RenderCache>(RenderCache::Kind::Layer);
  Sticker& sheet = Place(popup.CreateChild("Sheet"), 150, 20, 150, 200).AddComponent<Sticker>();
  sheet.colour = Color{240, 230, 210, 255};
  GameObject& card_object = Place(popup.CreateChild("Card"), 170, 60, 100, 120);
  Fill& card = card_object.AddComponent<Fill>();
  Sticker& die = Place(card_object.CreateChild("Die"), 10, 10, 30, 30).AddComponent<Sticker>();

  auto shown = [&] {
    renderer->Clear(Color{0, 0, 0, 255});
    SceneDrawer::Draw(sea_world, *renderer);
    const auto* pixels = static_cast<const std::uint32_t*>(surface->pixels);
    return std::vector<std::uint32_t>(pixels, pixels + 320 * 240);
  };
  // The same scene drawn whole into a picture of its own, where no cache is consulted.
  auto drawn_whole = [&] {
    TexturePtr target = Texture::CreateTarget(native, 320, 240);
    renderer->BeginTarget(*target);
    renderer->Clear(Color{0, 0, 0, 255});
    SceneDrawer::Draw(sea_world, *renderer);
    renderer->EndTarget();
    PixelGrid grid;
    renderer->ReadPixels(*target, grid);
    return grid.pixels;
  };
  auto frame = [&] {
    ship.transform().position.x += 1.0f;
    sea_world.Tick(1.0 / 60.0);
    return shown();
  };
  auto rest = [&] {
    for (std::uint64_t i = 0; i <= 2 * RenderCache::kRestFrames; ++i) frame();
  };

  rest();
  ASSERT_TRUE(layer.cached()) << "a still popup over a moving world was not kept";
  int sheet_draws = sheet.draws;
  std::vector<std::uint32_t> kept = frame();
  EXPECT_LE(LargestDifference(kept, drawn_whole()), 2) << "the kept popup differs from drawing it over the moved ship";
  EXPECT_TRUE(std::all_of(kept.begin(), kept.end(), [](std::uint32_t pixel) { return pixel >> 24 == 255; }))
      << "laying the popup over the world wore the output's alpha down";
  EXPECT_EQ(sheet.draws, sheet_draws + 1) << "the popup was drawn again as the world moved beneath it";

  // The die rolls: drawn live over the kept sheet and card.
  for (int roll = 0; roll <= static_cast<int>(RenderCache::kRestFrames); ++roll) {
    die.colour = Color{static_cast<std::uint8_t>(40 + 20 * roll), 60, 200, 255};
    frame();
  }
  ASSERT_TRUE(layer.cached());
  sheet_draws = sheet.draws;
  const int die_draws = die.draws;
  die.colour = Color{250, 250, 20, 255};
  kept = frame();
  EXPECT_LE(LargestDifference(kept, drawn_whole()), 2) << "a rolling die over the kept popup";
  EXPECT_EQ(sheet.draws, sheet_draws + 1) << "the sheet was drawn again while the die rolled";
  EXPECT_EQ(die.draws, die_draws + 2) << "the rolling die was not drawn live";

  // The card turns once and the popup is kept again with its new face.
  card.colour = Color{120, 30, 30, 255};
  kept = frame();
  EXPECT_LE(LargestDifference(kept, drawn_whole()), 2) << "the turned card";
  rest();
  ASSERT_TRUE(layer.cached());
  const int card_draws = card.draws;
  kept = frame();
  EXPECT_LE(LargestDifference(kept, drawn_whole()), 2) << "the popup kept again after the card turned";
  EXPECT_EQ(card.draws, card_draws + 1) << "the turned card was not kept again";
}

}  // namespace
}  // namespace tidebook
