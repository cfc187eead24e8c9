#include "engine/render/PageCurlView.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Fingerprint.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjectSpace.h"
#include "engine/core/World.h"
#include "engine/render/CurlCompositor.h"
#include "engine/render/Palette.h"
#include "engine/render/SceneDrawer.h"

namespace tidebook {

namespace {

// Render targets larger than this are not asked of the GPU.
constexpr float kMaxTargetSide = 4096.0f;
// Paper seen from behind with light through it: a little paler.
const Color kBackWash = Color::FromHex("#FBF5E6");
constexpr float kBackWashAlpha = 0.22f;
constexpr float kDropShadowAlpha = 0.24f;
constexpr float kDropShadowReach = 0.03f;  // of the page width
constexpr int kDropShadowLayers = 4;
// How far past the book's edges a turning sheet is painted, of the book's height.
constexpr float kOverhang = 0.3f;

float Distance(Vector2 a, Vector2 b) { return std::hypot(a.x - b.x, a.y - b.y); }

}  // namespace

// Tells the view when one of its papers is destroyed by someone else.
class PageCurlView::PaperWatch : public Component {
 public:
  explicit PaperWatch(PageCurlView* view) : view_(view) {}
  void Forget() { view_ = nullptr; }
  void OnDestroy() override {
    if (view_) view_->PaperGone(gameObject());
  }

 private:
  PageCurlView* view_;
};

PageCurlGeometry PageCurlView::Geometry() const {
  const RectF rect = ObjectSpace::LocalRect(gameObject().transform());
  return PageCurlGeometry(rect.w * 0.5f, rect.h);
}

void PageCurlView::Watch(GameObject& paper) {
  if (auto* watch = paper.GetComponent<PaperWatch>()) watch->Forget();
  paper.AddComponent<PaperWatch>(this);
}

void PageCurlView::PaperGone(GameObject& paper) {
  if (current_ == &paper) current_ = nullptr;
  if (previous_ == &paper) previous_ = nullptr;
}

void PageCurlView::SetCurrentPaper(GameObject& paper) {
  if (&paper == current_) return;
  if (previous_ && previous_ != &paper) gameObject().world().Destroy(*previous_);
  previous_ = current_;
  current_ = &paper;
  if (paper.parent() != &gameObject()) paper.SetParent(&gameObject());
  Watch(paper);
}

void PageCurlView::UpdatePages() {
  if (previous_) {
    GameObject* leaving = std::exchange(previous_, nullptr);
    gameObject().world().Destroy(*leaving);
  }
  if (current_ && !current_->activeSelf()) current_->SetActive(true);
}

void PageCurlView::BeginDrag(TurnDirection direction, GameObject& paper, Vector2 point) {
  if (IsTurning()) FinishNow();
  SetCurrentPaper(paper);
  direction_ = direction;
  phase_ = Phase::Dragging;
  corner_ = Geometry().ClampCorner(direction_, point);
}

void PageCurlView::MoveCornerTo(Vector2 point) {
  if (phase_ != Phase::Dragging) return;
  corner_ = Geometry().ClampCorner(direction_, point);
}

void PageCurlView::Release() {
  if (phase_ == Phase::Landing) {
    FinishNow();
    return;
  }
  if (phase_ != Phase::Dragging) return;
  const PageCurlGeometry geometry = Geometry();
  const Vector2 start = geometry.StartCorner(direction_);
  const Vector2 end = geometry.EndCorner(direction_);
  landing_turns_ = Distance(corner_, end) < Distance(corner_, start);
  phase_ = Phase::Landing;
  TweenOptions options{kReleaseSeconds, Ease::OutQuad};
  options.on_complete = [this] { Land(landing_turns_); };
  landing_tween_ = Tweener::On(gameObject()).Play<Vector2>(
      corner_, landing_turns_ ? end : start, std::move(options),
      [this](const Vector2& corner) { corner_ = corner; });
}

void PageCurlView::FinishNow() {
  if (phase_ == Phase::Dragging) {
    const PageCurlGeometry geometry = Geometry();
    landing_turns_ = Distance(corner_, geometry.EndCorner(direction_)) <
                     Distance(corner_, geometry.StartCorner(direction_));
  }
  Tweener::On(gameObject()).Cancel(landing_tween_);
  Land(landing_turns_);
}

void PageCurlView::Land(bool turned) {
  // A page that falls back leaves the book as it was: the old paper is current again.
  if (!turned) std::swap(current_, previous_);
  phase_ = Phase::Resting;
  corner_ = Geometry().StartCorner(direction_);
  // Two book-sized pictures are a lot of memory on a phone; a resting book needs none.
  previous_image_ = PaperImage{};
  current_image_ = PaperImage{};
  composed_.reset();
  UpdatePages();
  const auto listeners = listeners_;
  for (const auto& [id, listener] : listeners) listener(turned);
}

PageCurlView::ListenerId PageCurlView::AddFlipListener(FlipListener listener) {
  listeners_.emplace_back(next_listener_id_, std::move(listener));
  return next_listener_id_++;
}

void PageCurlView::RemoveFlipListener(ListenerId id) {
  std::erase_if(listeners_, [id](const auto& entry) { return entry.first == id; });
}

void PageCurlView::OnDestroy() {
  for (GameObject* paper : {current_, previous_}) {
    if (!paper) continue;
    if (auto* watch = paper->GetComponent<PaperWatch>()) watch->Forget();
  }
  current_ = previous_ = nullptr;
  previous_image_ = PaperImage{};
  current_image_ = PaperImage{};
  composed_.reset();
}

std::uint64_t PageCurlView::StateHash() const {
  return Fingerprint().Add(static_cast<int>(phase_)).Add(corner_.x).Add(corner_.y).Add(page_colour_.Packed()).value();
}

RectF PageCurlView::DrawBounds(const RectF& rect) const {
  if (!IsTurning()) return rect;
  const float overhang = rect.h * kOverhang;
  return rect.Inset(-overhang, -overhang, -overhang, -overhang);
}

void PageCurlView::Draw(const DrawContext& context) {
  const bool curling = IsTurning() && RenderPapers(context);
  if (curling && context.renderer.software()) {
    ComposeCurl(context);
  } else if (curling) {
    DrawCurl(context);
  } else if (current_) {
    SceneDrawer::DrawSubtree(*current_, context.renderer, context.transform, context.alpha);
  }
  // Whatever else lives in the book (markers, overlays) is drawn over the pages as usual.
  for (const auto& child : gameObject().children()) {
    if (child.get() == current_ || child.get() == previous_) continue;
    SceneDrawer::DrawSubtree(*child, context.renderer, context.transform, context.alpha);
  }
}

bool PageCurlView::RenderPapers(const DrawContext& context) {
  const float scale = context.renderer.PixelScale() * context.transform.ScaleFactor();
  const int width = static_cast<int>(std::min(kMaxTargetSide, std::ceil(context.rect.w * scale)));
  const int height = static_cast<int>(std::min(kMaxTargetSide, std::ceil(context.rect.h * scale)));
  if (width <= 0 || height <= 0) return false;
  RenderInto(previous_image_, previous_, context, width, height);
  RenderInto(current_image_, current_, context, width, height);
  if (context.renderer.software()) return !previous_image_.pixels.Empty() && !current_image_.pixels.Empty();
  return previous_image_.target && current_image_.target;
}

void PageCurlView::RenderInto(PaperImage& image, GameObject* paper, const DrawContext& context, int width,
                              int height) {
  Renderer& renderer = context.renderer;
  // A turn lasts many frames and the papers rarely change during it: each is drawn once.
  const std::uint64_t fingerprint =
      Fingerprint().Add(paper ? SceneDrawer::Fingerprint(*paper) : 0).Add(page_colour_.Packed()).Add(width).Add(height).value();
  if (image.made && image.fingerprint == fingerprint) return;
  image.made = false;
  if (!image.target || image.target->width() != width || image.target->height() != height) {
    image.target = Texture::CreateTarget(renderer.native(), width, height);
    if (!image.target) return;
  }
  const RectF& rect = context.rect;
  // Text and icons on the paper rasterise at the scale the page shows them at, so the turn
  // reuses the blocks the page at rest made rather than making a second set.
  renderer.BeginTarget(*image.target, static_cast<float>(width) / rect.w);
  renderer.Clear(page_colour_);
  if (paper) {
    const Affine2D book_to_target =
        Affine2D::Scaling({width / rect.w, height / rect.h}) * Affine2D::Translation({-rect.x, -rect.y});
    SceneDrawer::DrawSubtree(*paper, renderer, book_to_target);
  }
  renderer.EndTarget();
  if (renderer.software()) {
    if (!renderer.ReadPixels(*image.target, image.pixels)) return;
    // The pixels are what the curl paints from; the target would only double the memory.
    image.target.reset();
  }
  image.fingerprint = fingerprint;
  image.made = true;
}

std::vector<CurlPolygon> PageCurlView::DropShadows(const CurlShape& shape, float& layer_alpha) const {
  std::vector<CurlPolygon> layers;
  const PageCurlGeometry geometry = Geometry();
  const float strength = std::clamp(std::min(shape.progress, 1.0f - shape.progress) * 6.0f, 0.0f, 1.0f);
  layer_alpha = kDropShadowAlpha * strength / kDropShadowLayers;
  if (strength <= 0.0f) return layers;
  const Vector2 start = geometry.StartCorner(direction_);
  const Vector2 lift{start.x - shape.corner.x, start.y - shape.corner.y};
  const float lift_length = std::max(1e-3f, std::hypot(lift.x, lift.y));
  for (int layer = 1; layer <= kDropShadowLayers; ++layer) {
    const float offset = kDropShadowReach * geometry.page_width() * strength * layer / kDropShadowLayers;
    CurlPolygon drop = shape.back;
    for (CurlVertex& vertex : drop.vertices) {
      vertex.position.x -= lift.x / lift_length * offset;
      vertex.position.y -= lift.y / lift_length * offset;
      vertex.shade = layer_alpha;
    }
    layers.push_back(std::move(drop));
  }
  return layers;
}

void PageCurlView::DrawPolygon(const DrawContext& context, const Texture* texture,
                               const CurlPolygon& polygon, Color colour, bool shade_is_alpha) {
  if (polygon.Empty()) return;
  const Vector2 centre = context.rect.Center();
  auto corner = [&](const CurlVertex& vertex) {
    const float alpha = (shade_is_alpha ? vertex.shade : 1.0f) * context.alpha;
    return MeshVertex{{centre.x + vertex.position.x, centre.y - vertex.position.y},
                      colour.WithAlpha(alpha), vertex.uv};
  };
  scratch_vertices_.clear();
  for (const CurlVertex& vertex : polygon.vertices) scratch_vertices_.push_back(corner(vertex));
  context.renderer.DrawMesh(texture, scratch_vertices_, polygon.FanIndices(), context.transform);
}

float PageCurlView::WashAlpha(const CurlShape& shape) {
  return kBackWashAlpha * std::clamp(std::min(shape.progress, 1.0f - shape.progress) * 6.0f, 0.0f, 1.0f);
}

void PageCurlView::DrawCurl(const DrawContext& context) {
  const CurlShape shape = Geometry().Build(direction_, corner_);
  const Texture* before = previous_image_.target.get();
  const Texture* after = current_image_.target.get();

  // The old paper lies under everything and shows wherever the sheet has not lifted: drawn
  // whole as one picture, it stays as sharp as the page at rest.
  context.renderer.DrawTexture(*before, context.rect, context.transform, colors::White.WithAlpha(context.alpha));
  if (!shape.folded) return;
  DrawPolygon(context, after, shape.revealed, colors::White, false);
  DrawPolygon(context, nullptr, shape.crease, palette::Ink, true);
  DrawPolygon(context, nullptr, shape.fold_shadow, palette::Ink, true);
  // The lifted flap throws a soft shadow away from the fold onto what lies beneath it, made of
  // a few offset layers so that its edge is blurred.
  float layer_alpha = 0.0f;
  for (const CurlPolygon& drop : DropShadows(shape, layer_alpha)) DrawPolygon(context, nullptr, drop, palette::Ink, true);
  DrawPolygon(context, after, shape.back, colors::White, false);
  CurlPolygon wash = shape.back;
  for (CurlVertex& vertex : wash.vertices) vertex.shade = WashAlpha(shape);
  DrawPolygon(context, nullptr, wash, kBackWash, true);
  DrawPolygon(context, nullptr, shape.back_shading, palette::Ink, true);
}

void PageCurlView::ComposeCurl(const DrawContext& context) {
  const int width = previous_image_.pixels.width, height = previous_image_.pixels.height;
  // The lifted sheet and its shadow reach past the book's edges; the picture has room around it.
  const int margin = static_cast<int>(std::ceil(height * kOverhang));
  const int full_w = width + 2 * margin, full_h = height + 2 * margin;
  if (!composed_ || composed_->width() != full_w || composed_->height() != full_h) {
    composed_ = Texture::CreateStreaming(context.renderer.native(), full_w, full_h);
    if (!composed_) return;
    composed_stale_ = CurlCompositor::Area{0, 0, full_w, full_h};
  }
  if (composed_paper_ != previous_image_.fingerprint) composed_stale_ = CurlCompositor::Area{0, 0, full_w, full_h};
  int pitch = 0;
  // The software renderer's streaming picture is its pixels themselves: what the last frame
  // left in it is still there, and only what it painted over the paper is put back.
  std::uint32_t* pixels = composed_->Lock(pitch);
  if (!pixels) return;
  const RectF& rect = context.rect;
  const float sx = width / rect.w, sy = height / rect.h;
  const Vector2 centre = rect.Center();
  // Book coordinates (y up, from the spine's middle) to the picture's pixels.
  const Affine2D book_to_pixels{sx, 0.0f, 0.0f, -sy, (centre.x - rect.x) * sx + margin, (centre.y - rect.y) * sy + margin};
  CurlCompositor compositor(pixels, full_w, full_h, pitch, book_to_pixels);
  const CurlShape shape = Geometry().Build(direction_, corner_);
  compositor.Copy(previous_image_.pixels, margin, margin, composed_stale_);
  composed_paper_ = previous_image_.fingerprint;
  if (shape.folded) {
    const PixelGrid& after = current_image_.pixels;
    compositor.FillTextured(shape.revealed, after);
    compositor.FillShaded(shape.crease, palette::Ink);
    compositor.FillShaded(shape.fold_shadow, palette::Ink);
    float layer_alpha = 0.0f;
    for (const CurlPolygon& drop : DropShadows(shape, layer_alpha)) {
      compositor.FillShadedAround(drop, palette::Ink, layer_alpha, shape.back);
    }
    compositor.FillTextured(shape.back, after, kBackWash, WashAlpha(shape));
    compositor.FillShaded(shape.back_shading, palette::Ink);
  }
  composed_->Unlock();
  composed_stale_ = CurlCompositor::Area{};
  compositor.Painted(composed_stale_);
  // The book itself is copied whole; of the room around it, only what the sheet covers is
  // blended, a strip on each side at most.
  const Color tint = colors::White.WithAlpha(context.alpha);
  auto draw = [&](int left, int top, int right, int bottom) {
    if (right <= left || bottom <= top) return;
    const RectF source{static_cast<float>(left), static_cast<float>(top), static_cast<float>(right - left),
                       static_cast<float>(bottom - top)};
    const RectF destination{rect.x + (left - margin) / sx, rect.y + (top - margin) / sy, source.w / sx, source.h / sy};
    context.renderer.DrawTexture(*composed_, destination, context.transform, tint, source);
  };
  composed_->SetOpaque(true);
  draw(margin, margin, margin + width, margin + height);
  composed_->SetOpaque(false);
  const auto [left, top, right, bottom] = composed_stale_;
  if (right <= left || bottom <= top) return;
  draw(left, top, right, std::min(bottom, margin));
  draw(left, std::max(top, margin + height), right, bottom);
  draw(left, std::max(top, margin), std::min(right, margin), std::min(bottom, margin + height));
  draw(std::max(left, margin + width), std::max(top, margin), right, std::min(bottom, margin + height));
}

}  // namespace tidebook
