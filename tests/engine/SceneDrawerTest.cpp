/*
 * Checks the path from object transforms through scene drawing to finished pixels, and back from a
 * canvas point to the object under it. Scenes are drawn by a software renderer into a 1920 by 1080
 * surface whose pixels are then read, or into a log of names where only the order matters.
 * Expected positions are worked out from the canvas centre, (960, 540), which is where an object
 * placed at (0, 0) with default anchor and pivot has its middle.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/ObjectSpace.h"
#include "engine/core/World.h"
#include "engine/render/DrawLayer.h"
#include "engine/render/Drawable.h"
#include "engine/render/Mask.h"
#include "engine/render/OpacityGroup.h"
#include "engine/render/Renderer.h"
#include "engine/render/SceneDrawer.h"

namespace tidebook {
namespace {

// A software renderer drawing into a canvas-sized surface, so pixels can be read back.
class SoftwareCanvas {
 public:
  // The renderer is made from the surface and the wrapper from the renderer, so the members must
  // stay declared in this order, which is the order they are initialised in.
  SoftwareCanvas()
      : surface_(SDL_CreateRGBSurfaceWithFormat(0, 1920, 1080, 32, SDL_PIXELFORMAT_ARGB8888)),
        native_(SDL_CreateSoftwareRenderer(surface_)),
        renderer_(native_) {}
  ~SoftwareCanvas() {
    SDL_DestroyRenderer(native_);
    SDL_FreeSurface(surface_);
  }
  Renderer& renderer() { return renderer_; }
  Color PixelAt(int x, int y) const {
    // The pitch is the length of a row in bytes and may include padding, so the row is found on a
    // byte pointer before the cast to 32-bit pixels.
    const auto* row = static_cast<const std::uint8_t*>(surface_->pixels) + y * surface_->pitch;
    const Uint32 pixel = reinterpret_cast<const Uint32*>(row)[x];
    Color color;
    SDL_GetRGBA(pixel, surface_->format, &color.r, &color.g, &color.b, &color.a);
    return color;
  }

 private:
  SDL_Surface* surface_;
  SDL_Renderer* native_;
  Renderer renderer_;
};

class Swatch : public Drawable {
 public:
  // The log is optional: tests of order pass one, tests of pixels and hits leave it null.
  explicit Swatch(Color color, std::vector<std::string>* log = nullptr) : color_(color), log_(log) {}
  void Draw(const DrawContext& context) override {
    if (log_) log_->push_back(gameObject().name());
    // The alpha handed down in the context has to be applied here for an opacity group to show in
    // the pixels.
    context.renderer.FillRect(context.rect, color_.WithAlpha(context.alpha), context.transform);
  }

 private:
  Color color_;
  std::vector<std::string>* log_;
};

// Leaves anchor and pivot alone, so the position is the offset between the parent's centre and the
// object's own.
GameObject& Place(GameObject& object, Vector2 position, Vector2 size) {
  object.transform().position = position;
  object.transform().size = size;
  return object;
}

TEST(ObjectSpace, AnchorPivotRotationAndScaleCompose) {
  World world;
  auto& panel = Place(world.CreateObject("panel"), {0, 0}, {400, 200});  // centred on the canvas
  auto& corner = Place(panel.CreateChild("corner"), {10, 20}, {50, 50});
  corner.transform().anchor = {0, 0};
  corner.transform().pivot = {0, 0};
  const RectF bounds = ObjectSpace::CanvasBounds(corner);
  EXPECT_FLOAT_EQ(bounds.x, 960 - 200 + 10);
  EXPECT_FLOAT_EQ(bounds.y, 540 - 100 + 20);

  panel.transform().rotation_degrees = 90;
  panel.transform().scale = {2, 2};
  // The panel's top-left corner (-200, -100) turns clockwise to (200, -200) times two.
  const Vector2 top_left = ObjectSpace::LocalToCanvas(panel).Apply({-200, -100});
  EXPECT_NEAR(top_left.x, 960 + 200, 1e-3);
  EXPECT_NEAR(top_left.y, 540 - 400, 1e-3);
  const Vector2 back = ObjectSpace::CanvasToLocal(panel, top_left);
  EXPECT_NEAR(back.x, -200, 1e-3);
  EXPECT_NEAR(back.y, -100, 1e-3);
}

TEST(SceneDrawer, DrawsRootsByLayerThenTreeOrder) {
  World world;
  std::vector<std::string> log;
  // Made before the page yet expected last in the log, which shows that the layer outranks the
  // order of creation.
  auto& overlay = world.CreateObject("overlay");
  overlay.AddComponent<DrawLayer>(10);
  overlay.AddComponent<Swatch>(colors::Black, &log);
  auto& page = world.CreateObject("page");
  page.AddComponent<Swatch>(colors::Black, &log);
  page.CreateChild("first").AddComponent<Swatch>(colors::Black, &log);
  page.CreateChild("second").AddComponent<Swatch>(colors::Black, &log);
  page.CreateChild("hidden").AddComponent<Swatch>(colors::Black, &log);
  page.FindChild("hidden")->SetActive(false);

  SoftwareCanvas canvas;
  SceneDrawer::Draw(world, canvas.renderer());
  EXPECT_EQ(log, (std::vector<std::string>{"page", "first", "second", "overlay"}));
}

TEST(SceneDrawer, PixelsHonourMaskAndOpacity) {
  World world;
  auto& viewport = Place(world.CreateObject("viewport"), {0, 0}, {200, 200});
  viewport.AddComponent<Mask>();
  // The content spans x 560 to 1360 but its mask only 860 to 1060, so x 1110 would be red if the
  // mask were ignored.
  Place(viewport.CreateChild("content"), {0, 0}, {800, 100}).AddComponent<Swatch>(Color{200, 0, 0, 255});
  auto& faded = Place(world.CreateObject("faded"), {-600, 0}, {100, 100});
  faded.AddComponent<OpacityGroup>().alpha = 0.5f;
  faded.AddComponent<Swatch>(Color{0, 0, 200, 255});

  SoftwareCanvas canvas;
  canvas.renderer().Clear(colors::White);
  SceneDrawer::Draw(world, canvas.renderer());
  EXPECT_EQ(canvas.PixelAt(960, 540), (Color{200, 0, 0, 255}));
  EXPECT_EQ(canvas.PixelAt(960 + 150, 540), colors::White);  // outside the mask
  const Color half = canvas.PixelAt(360, 540);
  // Half of blue 200 over white 255 gives 227.5, and half of red 0 over it 127.5; the tolerance
  // allows for rounding.
  EXPECT_NEAR(half.b, 227, 2);
  EXPECT_NEAR(half.r, 127, 2);
}

TEST(SceneDrawer, HitTestFindsTopmostAndRespectsMasksAndGroups) {
  World world;
  auto& back = Place(world.CreateObject("back"), {0, 0}, {600, 600});
  back.AddComponent<Swatch>(colors::Black);
  auto& front = Place(back.CreateChild("front"), {0, 0}, {100, 100});
  front.AddComponent<Swatch>(colors::Black);
  auto& clipped = Place(back.CreateChild("list"), {0, 0}, {100, 100});
  clipped.AddComponent<Mask>();
  // The row's middle lies at y 740, inside the back panel (240 to 840) but below its list's mask,
  // which ends at 590.
  Place(clipped.CreateChild("row"), {0, 200}, {100, 100}).AddComponent<Swatch>(colors::Black);

  EXPECT_EQ(SceneDrawer::HitTest(world, {960, 540}), &front);
  // The row lies outside its list's mask: the touch reaches the panel behind it.
  EXPECT_EQ(SceneDrawer::HitTest(world, {960, 740}), &back);
  EXPECT_EQ(SceneDrawer::HitTest(world, {10, 10}), nullptr);

  // A group that takes no touches lets the hit fall through to the panel behind it.
  front.AddComponent<OpacityGroup>().interactable = false;
  EXPECT_EQ(SceneDrawer::HitTest(world, {960, 540}), &back);
  back.transform().rotation_degrees = 45;
  // Rotated by 45 degrees, the 600-wide panel reaches about 424 along the diagonal axis.
  EXPECT_EQ(SceneDrawer::HitTest(world, {960 + 400, 540}), &back);
  // This point would be inside the unturned panel, being 290 from the centre each way against a
  // half width of 300. Along the turned panel's axis it is about 410 out, so it misses.
  EXPECT_EQ(SceneDrawer::HitTest(world, {960 + 290, 540 - 290}), nullptr);
}

TEST(Renderer, TintsTexturesAndDrawsRotatedThroughGeometry) {
  SoftwareCanvas canvas;
  Renderer& renderer = canvas.renderer();
  // White texels take on the tint exactly, so the drawn pixel can be compared with the tint
  // itself.
  SDL_Surface* white = SDL_CreateRGBSurfaceWithFormat(0, 8, 8, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_FillRect(white, nullptr, 0xFFFFFFFF);
  TexturePtr texture = Texture::FromSurface(renderer.native(), white);
  // Freed before anything is drawn, as the texture holds its own copy of the pixels.
  SDL_FreeSurface(white);
  ASSERT_TRUE(texture);
  renderer.Clear(colors::Black);
  renderer.DrawTexture(*texture, {100, 100, 50, 50}, {}, Color{10, 200, 30, 255});
  EXPECT_EQ(canvas.PixelAt(120, 120), (Color{10, 200, 30, 255}));
  const Affine2D turned = Affine2D::Translation({500, 500}) * Affine2D::Rotation(45);
  renderer.DrawTexture(*texture, {-50, -50, 100, 100}, turned, Color{0, 0, 250, 255});
  // The turned square's corner reaches 50 times the root of 2, about 70.7, above the centre, so 65
  // is inside. The next point is about 63.6 out towards a flat side only 50 away, so it stays
  // black, though an unturned square would cover it.
  EXPECT_EQ(canvas.PixelAt(500, 500 - 65), (Color{0, 0, 250, 255}));  // a corner turned upwards
  EXPECT_EQ(canvas.PixelAt(500 - 45, 500 - 45), colors::Black);
}

// A figure turned to face the other way is copied mirrored: the same rectangle, its corners
// swapped, across and up and down.
TEST(Renderer, MirroredTexturesLandInTheirRectangleTurnedOver) {
  SoftwareCanvas canvas;
  Renderer& renderer = canvas.renderer();
  // Red, with its top right quarter blue.
  SDL_Surface* marked = SDL_CreateRGBSurfaceWithFormat(0, 8, 8, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_FillRect(marked, nullptr, 0xFFFF0000);
  const SDL_Rect quarter{4, 0, 4, 4};
  SDL_FillRect(marked, &quarter, 0xFF0000FF);
  TexturePtr texture = Texture::FromSurface(renderer.native(), marked);
  SDL_FreeSurface(marked);
  ASSERT_TRUE(texture);
  const Color red{255, 0, 0, 255}, blue{0, 0, 255, 255};
  struct Case {
    Vector2 scale;
    Color top_left, top_right;
    Color bottom_left;
  };
  // Three corners are compared in each case. With only y flipped the blue quarter lands at the
  // bottom right, the corner not sampled, so red is expected at the other three.
  for (const Case& turned : {Case{{1, 1}, red, blue, red}, Case{{-1, 1}, blue, red, red},
                             Case{{1, -1}, red, red, red}, Case{{-1, -1}, red, red, blue}}) {
    renderer.Clear(colors::Black);
    // Turned about the middle of the rectangle (300, 300) to (400, 400).
    const Affine2D map = Affine2D::Translation({350, 350}) * Affine2D::Scaling(turned.scale);
    renderer.DrawTexture(*texture, {-50, -50, 100, 100}, map);
    EXPECT_EQ(canvas.PixelAt(310, 310), turned.top_left) << turned.scale.x << " " << turned.scale.y;
    EXPECT_EQ(canvas.PixelAt(390, 310), turned.top_right) << turned.scale.x << " " << turned.scale.y;
    EXPECT_EQ(canvas.PixelAt(310, 390), turned.bottom_left) << turned.scale.x << " " << turned.scale.y;
    // The rectangle covers pixels 300 to 399, so these two are its nearest neighbours and catch a
    // mirrored copy that slips sideways by one.
    EXPECT_EQ(canvas.PixelAt(299, 350), colors::Black);
    EXPECT_EQ(canvas.PixelAt(400, 350), colors::Black);
  }
}

// Large textured triangles (a turning page) must sample where their corners say, on the
// software renderer too.
TEST(Renderer, LargeTexturedMeshesSampleTheRightTexels) {
  SoftwareCanvas canvas;
  Renderer& renderer = canvas.renderer();
  TexturePtr target = Texture::CreateTarget(renderer.native(), 1832, 1024);
  ASSERT_TRUE(target);
  renderer.BeginTarget(*target);
  renderer.Clear(colors::Black);
  // Eight pairs of 64-pixel stripes, red above blue, fill the target's 1024 rows exactly.
  for (int band = 0; band < 8; ++band) {
    renderer.FillRect({0, band * 128.0f, 1832, 64}, Color{250, 20, 20, 255});
    renderer.FillRect({0, band * 128.0f + 64, 1832, 64}, Color{20, 20, 250, 255});
  }
  renderer.EndTarget();
  // A long thin fan across the canvas, as the uncovered part of a turning page is.
  const MeshVertex fan[4] = {{{960, 20}, colors::White, {0.5f, 0}},
                             {{1872, 20}, colors::White, {1, 0}},
                             {{1872, 1044}, colors::White, {1, 1}},
                             {{1100, 1044}, colors::White, {0.55f, 1}}};
  // Two triangles share the edge from corner 0 to corner 2. At x 1300 that edge passes near y 402,
  // so the samples down that column fall in both.
  const int indices[6] = {0, 1, 2, 0, 2, 3};
  renderer.Clear(colors::White);
  renderer.DrawMesh(target.get(), fan, indices);
  for (int band = 0; band < 8; ++band) {
    for (int x : {1300, 1600, 1850}) {
      // The mesh is 1024 high, as is the texture, so texture row v appears at canvas row 20 + v.
      // Offsets 32 and 96 are the middles of the red and blue stripes, far from their blended
      // edges.
      EXPECT_GT(canvas.PixelAt(x, 20 + band * 128 + 32).r, 200) << "band " << band << " x " << x;
      EXPECT_GT(canvas.PixelAt(x, 20 + band * 128 + 96).b, 200) << "band " << band << " x " << x;
    }
  }
}

}  // namespace
}  // namespace tidebook
