#pragma once

#include <functional>
#include <utility>
#include <vector>

#include "engine/anim/Tweener.h"
#include "engine/render/Color.h"
#include "engine/render/CurlCompositor.h"
#include "engine/render/Drawable.h"
#include "engine/render/PageCurlGeometry.h"
#include "engine/render/PixelGrid.h"
#include "engine/render/Palette.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"

namespace tidebook {

class GameObject;

// An open book whose papers (whole spreads, child objects of the book) are changed by turning
// a page. It holds a current and a previous paper, at most two alive. During a turn it draws
// both papers into render targets and shows the sheet curling over along its fold: the
// previous paper on the sheet's front and under it, the current one on the sheet's back and
// on the page uncovered.
//
// Corner points are book coordinates: origin at the middle of the spine (the centre of the
// object's rectangle), x to the right, y up, so the bottom edge has negative y.
class PageCurlView : public Drawable {
 public:
  // Called when a released page has come to rest: turned true when it turned over, false when
  // it fell back to where it started.
  using FlipListener = std::function<void(bool turned)>;
  using ListenerId = int;
  static constexpr double kReleaseSeconds = 0.15;

  GameObject* CurrentPaper() const { return current_; }
  GameObject* PreviousPaper() const { return previous_; }

  // Destroys the previous paper; the current one becomes previous and paper becomes current
  // (and a child of the book).
  void SetCurrentPaper(GameObject& paper);
  // Lets the previous paper go and shows the current one as it is.
  void UpdatePages();

  // Starts a turn with paper as the new current paper, its corner at point.
  void BeginDrag(TurnDirection direction, GameObject& paper, Vector2 point);
  void MoveCornerTo(Vector2 point);
  // Lets the page go: it finishes the turn in kReleaseSeconds if the corner is nearer the side
  // it moves to, else it falls back. A turn that is already landing is finished at once.
  void Release();

  bool IsTurning() const { return phase_ != Phase::Resting; }
  bool IsDragging() const { return phase_ == Phase::Dragging; }
  TurnDirection direction() const { return direction_; }
  Vector2 Corner() const { return corner_; }
  // The ends of the bottom edge of the spread.
  Vector2 BottomRight() const { return Geometry().BottomRight(); }
  Vector2 BottomLeft() const { return Geometry().BottomLeft(); }
  // The current curl, for drawing elsewhere or inspecting.
  CurlShape Shape() const { return Geometry().Build(direction_, corner_); }

  ListenerId AddFlipListener(FlipListener listener);
  void RemoveFlipListener(ListenerId id);

  // The paper colour behind the papers' own drawing (and for a side with no paper).
  void SetPageColour(Color colour) {
    page_colour_ = colour;
    Invalidate();
  }

  void Draw(const DrawContext& context) override;
  std::uint64_t StateHash() const override;
  bool DrawsChildren() const override { return true; }
  RectF DrawBounds(const RectF& rect) const override;
  bool HitTest(Vector2, const RectF&) const override { return false; }
  void OnDestroy() override;

 private:
  class PaperWatch;
  enum class Phase { Resting, Dragging, Landing };

  PageCurlGeometry Geometry() const;
  void Watch(GameObject& paper);
  void PaperGone(GameObject& paper);
  void Land(bool turned);
  void FinishNow();
  // A paper as drawn for the curl, made again only when the paper's drawing changes; with the
  // software renderer its pixels are kept instead of the target.
  struct PaperImage {
    TexturePtr target;
    PixelGrid pixels;
    std::uint64_t fingerprint = 0;
    bool made = false;
  };

  bool RenderPapers(const DrawContext& context);
  void RenderInto(PaperImage& image, GameObject* paper, const DrawContext& context, int width, int height);
  // The flap's soft shadow: a few offset copies of it, each this faint.
  std::vector<CurlPolygon> DropShadows(const CurlShape& shape, float& layer_alpha) const;
  static float WashAlpha(const CurlShape& shape);
  void DrawCurl(const DrawContext& context);
  // The same curl painted on the CPU into one streamed picture (software renderer).
  void ComposeCurl(const DrawContext& context);
  void DrawPolygon(const DrawContext& context, const Texture* texture, const CurlPolygon& polygon,
                   Color colour, bool shade_is_alpha);

  GameObject* current_ = nullptr;
  GameObject* previous_ = nullptr;
  Phase phase_ = Phase::Resting;
  TurnDirection direction_ = TurnDirection::Forward;
  Vector2 corner_;
  bool landing_turns_ = false;
  Tweener::TweenId landing_tween_ = 0;
  Color page_colour_ = palette::Parchment;
  PaperImage previous_image_;
  PaperImage current_image_;
  TexturePtr composed_;
  // What composed_ holds besides the previous paper: the previous paper's fingerprint and the
  // area last painted over it (a new picture holds nothing, so all of it is to be made).
  std::uint64_t composed_paper_ = 0;
  CurlCompositor::Area composed_stale_;
  ListenerId next_listener_id_ = 1;
  std::vector<std::pair<ListenerId, FlipListener>> listeners_;
  std::vector<MeshVertex> scratch_vertices_;
};

}  // namespace tidebook
