/*
 * Checks that the tracker of changed areas reports just the rectangles that need drawing again,
 * and that frames drawn from such parts match a frame drawn whole. The first test moves, hides and
 * recolours blocks and looks at the reported rectangles directly. The others step the application
 * through many frames, read the output, render the whole world over it and count the pixels that
 * differ, which must be none. The tracker in the fixture belongs to the test, so asking it does
 * not affect what the application draws.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/anim/ParticleEmitter.h"
#include "engine/app/Application.h"
#include "engine/core/GameObject.h"
#include "engine/render/ChangedArea.h"
#include "engine/render/Mask.h"
#include "engine/render/PixelGrid.h"
#include "engine/render/RenderCache.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Panel.h"
#include "support/DrawingOptions.h"

namespace tidebook {
namespace {

constexpr int kWidth = 1920, kHeight = 1080;

class ChangedAreaTest : public ::testing::Test {
 protected:
  // With anchor and pivot at 0, the position is the block's top left corner, so the tests can
  // state expected edges as plain coordinates.
  GameObject& Block(const std::string& name, float x, float y, float w, float h, Color color,
                    GameObject* parent = nullptr) {
    GameObject& block = parent ? parent->CreateChild(name) : app.world().CreateObject(name);
    block.transform().anchor = {0, 0};
    block.transform().pivot = {0, 0};
    block.transform().position = {x, y};
    block.transform().size = {w, h};
    block.AddComponent<Image>().color = color;
    return block;
  }

  // Each call compares the world with what the previous call saw and then remembers the new state,
  // so asking also uses up the pending changes. Some tests call it just for that.
  const std::vector<RectF>& Changes() { return area.Update(app.world(), Affine2D{}, kWidth, kHeight); }

  PixelGrid Output() {
    PixelGrid grid;
    EXPECT_TRUE(app.renderer().ReadOutput(0, 0, kWidth, kHeight, grid));
    return grid;
  }

  // How many pixels the output as the frames left it differs from the world drawn whole.
  std::size_t DifferingFromWhole() {
    // The output has to be read first, because RenderFrame draws the whole world over what the
    // partial frames left.
    const PixelGrid in_parts = Output();
    app.RenderFrame();
    const PixelGrid whole = Output();
    EXPECT_EQ(in_parts.pixels.size(), whole.pixels.size());
    std::size_t differing = 0;
    for (std::size_t i = 0; i < whole.pixels.size() && i < in_parts.pixels.size(); ++i) {
      differing += in_parts.pixels[i] != whole.pixels[i];
    }
    return differing;
  }

  // Placed like a Block, but drawn as a panel and kept as a picture by its RenderCache. The Opaque
  // kind is what allows the desk beneath it to be left out.
  GameObject& CachedPage(const std::string& name, float x, float y, float w, float h, Panel::Look look) {
    GameObject& page = app.world().CreateObject(name);
    page.transform().anchor = {0, 0};
    page.transform().pivot = {0, 0};
    page.transform().position = {x, y};
    page.transform().size = {w, h};
    page.AddComponent<Panel>(look);
    page.AddComponent<RenderCache>(RenderCache::Kind::Opaque);
    return page;
  }

  Application app{HeadlessDrawingOptions()};
  ChangedArea area;
};

TEST_F(ChangedAreaTest, OnlyWhatMovedOrWentIsReportedWhereItWasAndWhereItIs) {
  Block("still", 100, 100, 300, 200, colors::White);
  GameObject& moving = Block("moving", 1000, 500, 100, 100, colors::White);
  GameObject& leaving = Block("leaving", 1500, 800, 50, 50, colors::White);
  ASSERT_EQ(Changes().size(), 1u) << "the first look is the whole output";
  EXPECT_TRUE(Changes().empty()) << "nothing changed";

  moving.transform().position.x += 40;
  const std::vector<RectF> moved = Changes();
  ASSERT_EQ(moved.size(), 1u);
  // The block covered 1000 to 1100 and now covers 1040 to 1140, so one rectangle has to span both
  // places. Reaching the still block, which ends at 400, would make it far wider than 250.
  EXPECT_LE(moved[0].x, 1000.0f);
  EXPECT_GE(moved[0].Right(), 1140.0f);
  EXPECT_LT(moved[0].w, 250.0f) << "the still block is not redrawn";

  // A picture lands on whole pixels: a drift within one is not redrawn, crossing one is.
  moving.transform().position.y += 0.2f;
  EXPECT_TRUE(Changes().empty());
  // The position goes from 500.2 to 500.6, which rounds to 501 instead of 500, so the block now
  // lands on another pixel row.
  moving.transform().position.y += 0.4f;
  EXPECT_EQ(Changes().size(), 1u);

  leaving.SetActive(false);
  const std::vector<RectF> gone = Changes();
  ASSERT_EQ(gone.size(), 1u);
  // The point is the middle of the hidden block, which covered 1500 to 1550 and 800 to 850.
  EXPECT_TRUE(gone[0].Contains({1525, 825})) << "its old place is drawn again";

  // A parent's fading changes every child's look.
  GameObject& group = Block("group", 0, 900, 200, 100, colors::White);
  Block("child", 10, 10, 50, 50, colors::White, &group);
  // Takes in the two new blocks, so the next call reports the colour change alone.
  Changes();
  group.GetComponent<Image>()->color = Color{10, 20, 30, 255};
  EXPECT_EQ(Changes().size(), 1u);
}

TEST_F(ChangedAreaTest, AFrameDrawnInPartsLooksLikeTheWholeFrame) {
  GameObject& page = app.world().CreateObject("page");
  page.transform().size = {900, 1000};
  page.AddComponent<Panel>(Panel::Look::PageLeft);
  GameObject& card = page.CreateChild("card");
  card.transform().size = {500, 300};
  card.AddComponent<Panel>(Panel::Look::Card);
  card.CreateChild("title").AddComponent<Label>("Harbour");
  GameObject& ship = Block("ship", 200, 150, 160, 90, Color{30, 60, 90, 200});
  GameObject& buoy = Block("buoy", 1500, 700, 40, 40, Color{200, 30, 30, 255});
  // The first frame has nothing to build on and is drawn whole; the frames in the loop then change
  // parts of it.
  app.StepFrame();
  for (int frame = 0; frame < 12; ++frame) {
    // Each pair of moves adds 14.5, so the ship also stops at half pixels, where old and new edges
    // are easiest to get wrong.
    ship.transform().position.y += (frame % 2 ? -35.5f : 50.0f);
    // After six moves the buoy stands at 1920, the right edge, so the run also covers an object
    // leaving the output.
    buoy.transform().position.x += 70.0f;
    // Changes the look without moving anything, under a title that has to be drawn again on top.
    if (frame == 6) card.GetComponent<Panel>()->look = Panel::Look::Overlay;
    ASSERT_TRUE(app.StepFrame());
  }
  EXPECT_EQ(DifferingFromWhole(), 0u);
}

// Rain over a kept page marks only its streaks, each frame is drawn in those small parts with
// the desk left out under the page, and a kept card that goes away shows the desk again.
TEST_F(ChangedAreaTest, RainOverAKeptPageIsDrawnStreakByStreakAsTheWholeFrameWouldBe) {
  GameObject& page = CachedPage("page", 40, 20, 900, 1000, Panel::Look::PageLeft);
  GameObject& sky = page.CreateChild("sky");
  sky.transform().size = {900, 600};
  // The mask clips the drops to the sky, so streaks falling past its lower edge must leave no
  // changed area there.
  sky.AddComponent<Mask>();
  GameObject& drops = sky.CreateChild("drops");
  drops.transform().anchor = {0, 0};
  drops.transform().pivot = {0, 0};
  drops.transform().size = {900, 2};
  drops.AddComponent<ParticleEmitter>(ParticleSettings::Rain(900)).Play();
  // A leaf of paper, as pages are: a kept picture holds only what lies within its rectangle.
  GameObject& card = CachedPage("card", 1300, 300, 300, 200, Panel::Look::PageRight);
  card.CreateChild("title").AddComponent<Label>("Harbour");
  float largest_share = 0.0f;
  for (int frame = 0; frame < 90; ++frame) {
    ASSERT_TRUE(app.StepFrame());
    const std::vector<RectF>& parts = Changes();
    // The first look counts as the whole output and the rain needs time to fill the sky, so the
    // share is measured from frame 30 on.
    if (frame >= 30) {
      largest_share = std::max(largest_share, area.ChangedShare());
      for (std::size_t i = 0; i < parts.size(); ++i) {
        for (std::size_t j = i + 1; j < parts.size(); ++j) {
          // A see-through picture drawn twice where two parts overlap would come out too strong.
          ASSERT_TRUE(parts[i].Intersect(parts[j]).Empty()) << "parts are drawn in one walk: none may overlap";
        }
      }
    }
  }
  EXPECT_GT(largest_share, 0.0f);
  // The sky alone is 900 × 600 of 1920 × 1080 pixels, about 26 percent, so repainting it would
  // break this limit.
  EXPECT_LT(largest_share, 0.1f) << "the streaks, not the sky they fall through";
  EXPECT_EQ(DifferingFromWhole(), 0u);

  // While the card was kept, the desk under it could be left out, so hiding it requires that area
  // to be drawn from the desk up.
  card.SetActive(false);
  ASSERT_TRUE(app.StepFrame());
  EXPECT_EQ(DifferingFromWhole(), 0u) << "where the card lay the desk shows again";
}

}  // namespace
}  // namespace tidebook
