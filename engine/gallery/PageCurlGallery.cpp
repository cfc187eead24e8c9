#include "engine/gallery/PageCurlGallery.h"

#include <cmath>

#include "engine/GameObject.h"
#include "engine/PageCurlView.h"
#include "engine/World.h"
#include "engine/widgets/Image.h"

namespace tidebook {

namespace {

// Where the gallery's two pages lie on the canvas.
constexpr float kBookX = 44.0f;
constexpr float kBookY = 28.0f;
constexpr float kBookWidth = 1832.0f;
constexpr float kBookHeight = 1024.0f;
constexpr int kPathFrames = 40;

// A gallery page made into one paper object, placed so that it lies where it was built.
GameObject& MakePaper(World& world, const std::string& page, WidgetGallery::Language language,
                      const std::string& name) {
  WidgetGallery::Build(world, page, language);
  GameObject& paper = *world.Find("Book");
  paper.SetName(name);
  paper.transform().anchor = {0.0f, 0.0f};
  paper.transform().pivot = {0.0f, 0.0f};
  paper.transform().position = {-kBookX, -kBookY};
  // Hidden while the next page is built, so that page finds its own book.
  paper.SetActive(false);
  return paper;
}

// The corner on the turn path after `frame` steps: a parabola from one bottom corner (90 % of
// the way out) up to the middle of the spine's height and down to the other.
Vector2 PathPoint(const PageCurlView& book, bool forward, int frame) {
  const Vector2 right = book.BottomRight();
  const Vector2 left = book.BottomLeft();
  const float centre = (right.x + left.x) * 0.5f;
  const float half_width = (right.x - left.x) * 0.5f * 0.9f;
  const float depth = std::fabs(right.y) * 0.9f;
  const float step = 2.0f * half_width / kPathFrames;
  const float x = forward ? centre + half_width - frame * step : centre - half_width + frame * step;
  const float offset = x - centre;
  return {x, -(depth / (half_width * half_width)) * offset * offset};
}

}  // namespace

std::vector<PageCurlGallery::Step> PageCurlGallery::Steps() {
  return {{"curl_1_lift", true, 3},    {"curl_2_rise", true, 12}, {"curl_3_middle", true, 20},
          {"curl_4_fall", true, 29},   {"curl_5_land", true, 38}, {"curl_6_back", false, 16}};
}

PageCurlView& PageCurlGallery::Build(World& world, const Step& step, WidgetGallery::Language language) {
  // The page block's edge stays put under the turning sheets.
  GameObject& edge = world.CreateObject("BookEdge");
  edge.transform().anchor = {0.0f, 0.0f};
  edge.transform().pivot = {0.0f, 0.0f};
  edge.transform().position = {kBookX - 8.0f, kBookY + 6.0f};
  edge.transform().size = {kBookWidth + 16.0f, kBookHeight + 8.0f};
  edge.AddComponent<Image>().color = Color{0x8C, 0x76, 0x52, 255};

  GameObject& book_object = world.CreateObject("CurlBook");
  book_object.transform().anchor = {0.0f, 0.0f};
  book_object.transform().pivot = {0.0f, 0.0f};
  book_object.transform().position = {kBookX, kBookY};
  book_object.transform().size = {kBookWidth, kBookHeight};
  auto& book = book_object.AddComponent<PageCurlView>();

  GameObject& before = MakePaper(world, step.forward ? "type" : "buttons", language, "PaperBefore");
  GameObject& after = MakePaper(world, step.forward ? "buttons" : "type", language, "PaperAfter");
  before.SetActive(true);
  after.SetActive(true);
  book.SetCurrentPaper(before);
  book.UpdatePages();
  const TurnDirection direction = step.forward ? TurnDirection::Forward : TurnDirection::Backward;
  book.BeginDrag(direction, after, PathPoint(book, step.forward, 0));
  book.MoveCornerTo(PathPoint(book, step.forward, step.frame));
  return book;
}

}  // namespace tidebook
