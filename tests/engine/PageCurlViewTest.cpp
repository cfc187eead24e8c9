#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/Drawable.h"
#include "engine/render/PageCurlView.h"
#include "engine/render/Renderer.h"
#include "engine/render/SceneDrawer.h"

namespace tidebook {
namespace {

constexpr double kFrame = 1.0 / 60.0;
constexpr int kCanvasWidth = 1200;
constexpr int kCanvasHeight = 800;

// A spread with a tinted left page and a differently tinted right page, lines of "text" and a
// heading, so a turn shows which paper lies where and which way up it is.
class TestSpread : public Drawable {
 public:
  TestSpread(Color left, Color right) : left_(left), right_(right) {}

  void Draw(const DrawContext& context) override {
    const RectF& r = context.rect;
    const float half = r.w * 0.5f;
    Renderer& renderer = context.renderer;
    renderer.FillRect({r.x, r.y, half, r.h}, left_, context.transform);
    renderer.FillRect({r.x + half, r.y, half, r.h}, right_, context.transform);
    const Color ink = Color::FromHex("#2B2118");
    for (int page = 0; page < 2; ++page) {
      const float x = r.x + page * half + 40.0f;
      renderer.FillRect({x, r.y + 40.0f, half * 0.5f, 36.0f}, ink, context.transform);
      for (int line = 0; line < 14; ++line) {
        const float width = (line % 3 == 2 ? 0.55f : 0.8f) * (half - 80.0f);
        renderer.FillRect({x, r.y + 110.0f + line * 32.0f, width, 10.0f}, ink.WithAlpha(0.6f),
                          context.transform);
      }
    }
  }

 private:
  Color left_;
  Color right_;
};

// A spread that counts how often it is drawn and can be told to look different.
class CountingSpread : public TestSpread {
 public:
  using TestSpread::TestSpread;
  void Draw(const DrawContext& context) override {
    ++draws;
    TestSpread::Draw(context);
  }
  std::uint64_t StateHash() const override { return look; }
  int draws = 0;
  std::uint64_t look = 0;
};

const Color kOldLeft = Color::FromHex("#E9DDBF");
const Color kOldRight = Color::FromHex("#BFD3CF");
const Color kNewLeft = Color::FromHex("#E6B49A");
const Color kNewRight = Color::FromHex("#CFC98E");

class PageCurlViewTest : public testing::Test {
 protected:
  void SetUp() override {
    surface = SDL_CreateRGBSurfaceWithFormat(0, kCanvasWidth, kCanvasHeight, 32,
                                             SDL_PIXELFORMAT_ARGB8888);
    ASSERT_NE(surface, nullptr);
    native = SDL_CreateSoftwareRenderer(surface);
    ASSERT_NE(native, nullptr);
    renderer = std::make_unique<Renderer>(native);

    GameObject& book_object = world.CreateObject("Book");
    book_object.transform().anchor = {0.0f, 0.0f};
    book_object.transform().position = {kCanvasWidth / 2.0f, kCanvasHeight / 2.0f};
    book_object.transform().size = {1000.0f, 600.0f};
    book = &book_object.AddComponent<PageCurlView>();
    book->AddFlipListener([this](bool turned) { flips.push_back(turned); });
    old_paper = &MakePaper("Old", kOldLeft, kOldRight);
    book->SetCurrentPaper(*old_paper);
    book->UpdatePages();
  }

  void TearDown() override {
    renderer.reset();
    if (native) SDL_DestroyRenderer(native);
    if (surface) SDL_FreeSurface(surface);
  }

  GameObject& MakePaper(const char* name, Color left, Color right) {
    GameObject& paper = world.CreateObject(name);
    paper.transform().anchor = {0.0f, 0.0f};
    paper.transform().pivot = {0.0f, 0.0f};
    paper.transform().size = {1000.0f, 600.0f};
    paper.AddComponent<TestSpread>(left, right);
    return paper;
  }

  void Render() {
    renderer->Clear(Color::FromHex("#3A2A1E"));
    SceneDrawer::Draw(world, *renderer);
  }

  // The canvas pixel at a point of book coordinates (origin at the spine's middle, y up).
  Color PixelAt(Vector2 book_point) {
    const int x = static_cast<int>(kCanvasWidth / 2.0f + book_point.x);
    const int y = static_cast<int>(kCanvasHeight / 2.0f - book_point.y);
    const Uint32 pixel = static_cast<const Uint32*>(surface->pixels)[y * surface->w + x];
    Color colour;
    SDL_GetRGBA(pixel, surface->format, &colour.r, &colour.g, &colour.b, &colour.a);
    return colour;
  }

  // Whether the pixel shows this paper colour rather than any of the others (the back of a
  // turning sheet is a little paler, shadows a little darker).
  static bool Near(Color pixel, Color expected) {
    auto distance = [pixel](Color c) {
      return std::abs(pixel.r - c.r) + std::abs(pixel.g - c.g) + std::abs(pixel.b - c.b);
    };
    if (distance(expected) > 60) return false;
    for (Color other : {kOldLeft, kOldRight, kNewLeft, kNewRight}) {
      if (distance(other) < distance(expected)) return false;
    }
    return true;
  }

  // Kept for looking at: the build folder's curl/ holds each step as a picture.
  void SaveShot(const std::string& name) {
    const char* folder = std::getenv("TIDEBOOK_TEST_BINARY_DIR");
    if (!folder) return;
    const std::filesystem::path directory = std::filesystem::path(folder) / "curl";
    std::filesystem::create_directories(directory);
    IMG_SavePNG(surface, (directory / (name + ".png")).string().c_str());
  }

  std::vector<Uint32> Pixels() const {
    std::vector<Uint32> rows;
    for (int y = 0; y < surface->h; ++y) {
      const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(surface->pixels) + y * surface->pitch);
      rows.insert(rows.end(), row, row + surface->w);
    }
    return rows;
  }

  World world;
  SDL_Surface* surface = nullptr;
  SDL_Renderer* native = nullptr;
  std::unique_ptr<Renderer> renderer;
  PageCurlView* book = nullptr;
  GameObject* old_paper = nullptr;
  std::vector<bool> flips;
};

TEST_F(PageCurlViewTest, BottomEdgeEndsAreTheSpreadsLowerCorners) {
  EXPECT_FLOAT_EQ(book->BottomRight().x, 500.0f);
  EXPECT_FLOAT_EQ(book->BottomRight().y, -300.0f);
  EXPECT_FLOAT_EQ(book->BottomLeft().x, -500.0f);
  EXPECT_FLOAT_EQ(book->BottomLeft().y, -300.0f);
}

TEST_F(PageCurlViewTest, ForwardTurnShowsBothPapersWhereABookWould) {
  Render();
  SaveShot("0_rest");
  EXPECT_TRUE(Near(PixelAt({-480, 280}), kOldLeft));
  EXPECT_TRUE(Near(PixelAt({480, 280}), kOldRight));

  GameObject& next = MakePaper("New", kNewLeft, kNewRight);
  book->BeginDrag(TurnDirection::Forward, next, {450.0f, -270.0f});
  Render();
  SaveShot("1_lifted");
  book->MoveCornerTo({0.0f, 0.0f});
  Render();
  SaveShot("2_middle");
  // Near the spine the sheet still lies flat; by the bottom right the next page shows; the
  // turned-over back shows the next paper's left page, over the old left page.
  EXPECT_TRUE(Near(PixelAt({-460, 280}), kOldLeft));
  EXPECT_TRUE(Near(PixelAt({40, 280}), kOldRight));
  EXPECT_TRUE(Near(PixelAt({480, -240}), kNewRight));
  EXPECT_TRUE(Near(PixelAt({17, -10}), kNewLeft));
  book->MoveCornerTo({-380.0f, -200.0f});
  Render();
  SaveShot("3_late");

  book->Release();
  EXPECT_TRUE(book->IsTurning());
  world.Tick(kFrame);
  Render();
  SaveShot("4_landing");
  for (int i = 0; i < 10; ++i) world.Tick(kFrame);
  EXPECT_FALSE(book->IsTurning());
  EXPECT_EQ(flips, (std::vector<bool>{true}));
  EXPECT_EQ(book->CurrentPaper(), &next);
  EXPECT_EQ(book->PreviousPaper(), nullptr);
  EXPECT_EQ(world.Find("Old"), nullptr);  // the previous paper is discarded
  Render();
  SaveShot("5_done");
  EXPECT_TRUE(Near(PixelAt({-480, 280}), kNewLeft));
  EXPECT_TRUE(Near(PixelAt({480, 280}), kNewRight));
}

TEST_F(PageCurlViewTest, BackwardTurnMirrorsTheForwardOne) {
  GameObject& back_to = MakePaper("Earlier", kNewLeft, kNewRight);
  book->BeginDrag(TurnDirection::Backward, back_to, {0.0f, 0.0f});
  Render();
  SaveShot("6_backward_middle");
  EXPECT_TRUE(Near(PixelAt({460, 280}), kOldRight));
  EXPECT_TRUE(Near(PixelAt({-480, -240}), kNewLeft));
  EXPECT_TRUE(Near(PixelAt({-17, -10}), kNewRight));
}

TEST_F(PageCurlViewTest, APageLetGoNearItsStartFallsBack) {
  GameObject& next = MakePaper("New", kNewLeft, kNewRight);
  book->BeginDrag(TurnDirection::Forward, next, {300.0f, -200.0f});
  book->Release();
  for (int i = 0; i < 10; ++i) world.Tick(kFrame);
  EXPECT_EQ(flips, (std::vector<bool>{false}));
  EXPECT_EQ(book->CurrentPaper(), old_paper);
  EXPECT_EQ(book->PreviousPaper(), nullptr);
  Render();
  EXPECT_TRUE(Near(PixelAt({480, 280}), kOldRight));
}

TEST_F(PageCurlViewTest, LandingTakesTheReleaseTweenAndAtMostTwoPapersLive) {
  GameObject& second = MakePaper("Second", kNewLeft, kNewRight);
  book->BeginDrag(TurnDirection::Forward, second, {-400.0f, -280.0f});
  book->Release();
  world.Tick(PageCurlView::kReleaseSeconds * 0.5);
  EXPECT_TRUE(book->IsTurning());
  EXPECT_TRUE(flips.empty());
  // A new turn while landing finishes the first at once.
  GameObject& third = MakePaper("Third", kOldLeft, kOldRight);
  book->BeginDrag(TurnDirection::Forward, third, {400.0f, -280.0f});
  EXPECT_EQ(flips, (std::vector<bool>{true}));
  EXPECT_EQ(book->PreviousPaper(), &second);
  EXPECT_EQ(book->CurrentPaper(), &third);
  world.Tick(kFrame);
  EXPECT_EQ(world.Find("Old"), nullptr);
}

TEST_F(PageCurlViewTest, APaperDestroyedElsewhereIsForgotten) {
  world.Destroy(*old_paper);
  EXPECT_EQ(book->CurrentPaper(), nullptr);
  world.Tick(kFrame);
  Render();  // draws an empty book without touching the freed paper
}

TEST_F(PageCurlViewTest, ATurnDrawsEachPaperOnceUnlessItChanges) {
  GameObject& next = world.CreateObject("Counted");
  next.transform().anchor = {0.0f, 0.0f};
  next.transform().pivot = {0.0f, 0.0f};
  next.transform().size = {1000.0f, 600.0f};
  CountingSpread& spread = next.AddComponent<CountingSpread>(kNewLeft, kNewRight);
  book->BeginDrag(TurnDirection::Forward, next, {450.0f, -270.0f});
  for (float x : {300.0f, 100.0f, -100.0f}) {
    book->MoveCornerTo({x, -200.0f});
    Render();
  }
  EXPECT_EQ(spread.draws, 1) << "an unchanged paper was drawn again for each frame of the turn";
  EXPECT_TRUE(Near(PixelAt({480, -240}), kNewRight));

  spread.look = 1;
  book->MoveCornerTo({-200.0f, -200.0f});
  Render();
  EXPECT_EQ(spread.draws, 2) << "a paper that changed during the turn kept its old picture";
}

// Each frame of a turn is painted over what the last one left: a corner drawn after others
// looks as it does drawn first, over the book and past its edges.
TEST_F(PageCurlViewTest, AFrameOfATurnLooksTheSameWhateverCameBefore) {
  GameObject& next = MakePaper("New", kNewLeft, kNewRight);
  book->BeginDrag(TurnDirection::Forward, next, {0.0f, 0.0f});
  Render();
  const std::vector<Uint32> first = Pixels();
  for (Vector2 corner : {Vector2{-380.0f, -200.0f}, Vector2{450.0f, -270.0f}, Vector2{-200.0f, 250.0f}, Vector2{0.0f, 0.0f}}) {
    book->MoveCornerTo(corner);
    Render();
  }
  EXPECT_TRUE(Pixels() == first) << "a frame of the turn kept some of an earlier one";
}

}  // namespace
}  // namespace tidebook
