#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "engine/core/Affine2D.h"
#include "engine/core/RectF.h"
#include "engine/core/Transform.h"

namespace tidebook {

class GameObject;
class Renderer;
class World;

// Walks the active object tree in draw order: roots by DrawLayer order, then depth-first,
// parent before children. Masks clip their subtrees, OpacityGroups fade them.
class SceneDrawer {
 public:
  // world_fingerprint: the world's Fingerprint when the caller has just taken it; a cache that
  // keeps what lies beneath it asks for it during the pass, which then walks the world once.
  static void Draw(const World& world, Renderer& renderer, std::optional<std::uint64_t> world_fingerprint = {});
  // One subtree where it lies on the canvas, or under another map from its parent's space (a
  // page drawn into a render target for the book's curl).
  static void DrawSubtree(GameObject& root, Renderer& renderer);
  static void DrawSubtree(GameObject& root, Renderer& renderer, const Affine2D& parent_map,
                          float alpha = 1.0f);
  // One object of a subtree as drawn: everything that places it and its look, and where on the
  // canvas its drawing may fall.
  struct DrawnLook {
    std::uint64_t look = 0;
    RectF bounds;
  };
  // The subtree's objects in draw order (parent before children) as DrawSubtree would visit them.
  static void Looks(const GameObject& root, const Affine2D& parent_map, float alpha, std::vector<DrawnLook>& looks);
  // Only the chosen objects, by their place in that order, with no cache consulted: a picture of
  // the still ones, then the moving ones drawn over it.
  static void DrawChosen(GameObject& root, Renderer& renderer, const Affine2D& parent_map, float alpha,
                         const std::vector<bool>& chosen);

  // The object whose Drawable catches the pointer at this canvas point and is drawn last, or
  // none. Masked-away parts and non-interactable groups catch nothing.
  static GameObject* HitTest(const World& world, Vector2 canvas_point);
  // Every catching object under the point, topmost first.
  static std::vector<GameObject*> HitTestAll(const World& world, Vector2 canvas_point);

  // A hash of everything drawing would look at: which objects are active, in which order, where
  // they lie, their components' enabled flags and opacity, their drawables' plain state and the
  // marks of what changed (GameObject::MarkChanged). The same number means the same picture.
  static std::uint64_t Fingerprint(const World& world);
  static std::uint64_t Fingerprint(const GameObject& root);

  // Whether any active object has an enabled drawable: false for a world of bare managers.
  static bool DrawsAnything(const World& world);

  // Roots in draw order.
  static std::vector<GameObject*> OrderedRoots(const World& world);
};

}  // namespace tidebook
