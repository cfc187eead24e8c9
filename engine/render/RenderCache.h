#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Affine2D.h"
#include "engine/core/Component.h"
#include "engine/render/LayerPicture.h"
#include "engine/render/SceneDrawer.h"

namespace tidebook {

class GameObject;
class Renderer;

// Keeps its object's subtree (a page, a popup) as a picture while nothing in it changes, so a
// frame that must be drawn for a change elsewhere copies one texture instead of drawing every
// widget again. A subtree that changes from one frame to the next is drawn as usual; once it
// has held still for kRestFrames frames it is drawn into the picture, which serves until its fingerprint
// (what it shows, and every mark of a change in it) moves again. An opaque page and a layer
// keep their still objects when the few that move (a bobbing ship, a rolling die) have nothing
// still drawn over them, and draw those over their picture. Drawing into another picture (a page
// being turned, an outer cache) always draws the subtree itself.
class RenderCache : public Component {
 public:
  enum class Kind {
    // Covers its rectangle with opaque paint (a spread of parchment): copied without blending
    // and made without reading it back. Only what lies inside the rectangle is kept.
    Opaque,
    // A modal layer over the whole screen (a popup and its dimmed night): kept together with
    // what lay beneath it, so it is copied without blending; a change anywhere in the world
    // makes it again.
    OverWhatLiesBeneath,
    // Laid over a world that may move beneath it (a log sheet on the page where the ship
    // bobs): keeps only its own still objects, with their alpha, wherever they draw, and lays
    // them over what is drawn beneath it each frame.
    Layer,
  };

  // How many frames a subtree must show the same before it is kept.
  static constexpr std::uint64_t kRestFrames = 10;

  explicit RenderCache(Kind kind) : kind_(kind) {}

  // Draws the object from its picture, making it first if the subtree has settled; false when
  // the subtree should be drawn as usual this frame.
  bool Draw(GameObject& object, Renderer& renderer, const Affine2D& parent_map, float alpha);

  bool cached() const { return !picture_.empty(); }
  void OnDisable() override;

 private:
  bool DrawStillParts(GameObject& object, Renderer& renderer, const Affine2D& parent_map, float alpha, const RectF& bounds);
  void DrawPicture(Renderer& renderer) const;
  // Adds to the objects drawn live every other one drawn after one of them that it overlaps, so
  // the picture beneath holds only what lies under them; true when any was added.
  bool DrawnOverLive(std::vector<bool>& live) const;
  // bounds: what the picture covers in output pixels; chosen: which objects in draw order go
  // in (all when null).
  bool Make(GameObject& object, Renderer& renderer, const Affine2D& parent_map, float alpha, const RectF& bounds,
            const std::vector<bool>* chosen);

  Kind kind_;
  // In pieces for a layer, its opaque middle apart; one piece for the other kinds.
  std::vector<LayerPicture::Piece> picture_;
  std::uint64_t picture_fingerprint_ = 0;
  // Opaque pages and layers, by the objects' places in draw order: this frame's looks, the last frame's,
  // since when each has looked the same, which move now, and the picture's.
  std::vector<SceneDrawer::DrawnLook> looks_;
  std::vector<std::uint64_t> last_looks_;
  std::vector<std::uint64_t> resting_since_;
  std::vector<bool> moving_now_;
  std::uint64_t last_seed_ = 0;
  std::vector<bool> picture_moving_;
  std::vector<std::uint64_t> picture_looks_;
  std::uint64_t picture_frame_ = 0;
  std::uint64_t last_fingerprint_ = 0;
  std::uint64_t last_frame_ = 0;  // when last_fingerprint_ was first seen
};

}  // namespace tidebook
