#pragma once

#include <cstdint>

#include "engine/core/Affine2D.h"
#include "engine/core/Component.h"
#include "engine/render/Texture.h"

namespace tidebook {

class GameObject;
class Renderer;

// Keeps its object's subtree (a page, a popup) as a picture while nothing in it changes, so a
// frame that must be drawn for a change elsewhere copies one texture instead of drawing every
// widget again. A subtree that changes from one frame to the next is drawn as usual; once it
// has held still for kRestFrames frames it is drawn into the picture, which serves until its fingerprint
// (what it shows, and every mark of a change in it) moves again. Only what lies inside the
// object's rectangle is kept. Drawing into another picture (a page being turned, an outer
// cache) always draws the subtree itself.
class RenderCache : public Component {
 public:
  enum class Kind {
    // Covers its rectangle with opaque paint (a spread of parchment): copied without blending
    // and made without reading it back.
    Opaque,
    // A modal layer over the whole screen (a popup and its dimmed night): kept together with
    // what lay beneath it, so it is copied without blending; a change anywhere in the world
    // makes it again.
    OverWhatLiesBeneath,
  };

  // How many frames a subtree must show the same before it is kept.
  static constexpr std::uint64_t kRestFrames = 10;

  explicit RenderCache(Kind kind) : kind_(kind) {}

  // Draws the object from its picture, making it first if the subtree has settled; false when
  // the subtree should be drawn as usual this frame.
  bool Draw(GameObject& object, Renderer& renderer, const Affine2D& parent_map, float alpha);

  bool cached() const { return picture_ != nullptr; }
  void OnDisable() override;

 private:
  // bounds: the object's rectangle in output pixels.
  bool Make(GameObject& object, Renderer& renderer, const Affine2D& parent_map, float alpha, const RectF& bounds);

  Kind kind_;
  TexturePtr picture_;
  std::uint64_t picture_fingerprint_ = 0;
  std::uint64_t last_fingerprint_ = 0;
  std::uint64_t last_frame_ = 0;  // when last_fingerprint_ was first seen
  int picture_x_ = 0;
  int picture_y_ = 0;
};

}  // namespace tidebook
