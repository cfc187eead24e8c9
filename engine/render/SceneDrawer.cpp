/*
 * Turns a world's object tree into draw calls, hashes of its looks and lists of hit objects, by
 * recursive walks that leave out destroyed or inactive objects together with their subtrees. Maps
 * and rectangles are handed down from parent to child as arguments, so nothing is stored on the
 * objects. The walk that records looks and the one that draws chosen objects must count objects
 * identically, since a flag finds its object by place alone. While a world is being drawn, a
 * shared pass record lets its fingerprint be computed once for whoever asks.
 */
#include "engine/render/SceneDrawer.h"

#include <algorithm>
#include <utility>

#include "engine/core/Fingerprint.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjectSpace.h"
#include "engine/core/World.h"
#include "engine/render/DrawLayer.h"
#include "engine/render/Drawable.h"
#include "engine/render/Mask.h"
#include "engine/render/OpacityGroup.h"
#include "engine/render/RenderCache.h"
#include "engine/render/Renderer.h"

namespace tidebook {

namespace {

bool Visits(const GameObject& object) { return !object.IsDestroyed() && object.activeSelf(); }

// Opacities multiply down the tree: a group at 0.5 inside another at 0.5 gives 0.25. A disabled
// group passes the parent's value on unchanged.
float AlphaOf(const GameObject& object, float parent_alpha) {
  if (auto* group = object.GetComponent<OpacityGroup>(); group && group->enabled()) return parent_alpha * group->alpha;
  return parent_alpha;
}

// Which objects a walk draws, by their place in draw order; null draws all of them and consults
// the caches on the way.
struct DrawnSet {
  const std::vector<bool>* chosen = nullptr;
  // Shared by the whole recursion through one pointer, so a sibling goes on counting where the
  // subtree before it stopped.
  std::size_t next = 0;
};

void DrawNode(GameObject& object, Renderer& renderer, const Affine2D& parent_map, const RectF& parent_rect,
              float parent_alpha, DrawnSet* set = nullptr) {
  if (!Visits(object)) return;
  const Transform& transform = object.transform();
  const Affine2D map = parent_map * ObjectSpace::LocalToParent(transform, parent_rect);
  const RectF rect = ObjectSpace::LocalRect(transform);
  const float alpha = AlphaOf(object, parent_alpha);
  // Leaves before a place is counted, just as AddLooks leaves before it records one; counting here
  // would shift the flags of the objects that follow.
  if (alpha <= 0.0f) return;
  if (!set) {
    if (auto* cache = object.GetComponent<RenderCache>(); cache && cache->enabled()) {
      // The cache gets the parent's map and opacity, not this object's own. True ends the walk
      // here, children included; false falls through to plain drawing.
      if (cache->Draw(object, renderer, parent_map, parent_alpha)) return;
    }
  }
  const std::size_t place = set ? set->next++ : 0;
  // A place past the end of the flags is not drawn: with two flags, the third object (place 2) is
  // left out.
  const bool draws_own = !set || (place < set->chosen->size() && (*set->chosen)[place]);

  Drawable* drawable = object.GetComponent<Drawable>();
  if (drawable && !drawable->enabled()) drawable = nullptr;
  // An object not chosen loses only its own painting. Its mask and its children are still handled,
  // because a child may be chosen.
  if (!draws_own) drawable = nullptr;
  const DrawContext context{renderer, map, rect, alpha};
  if (drawable) drawable->Draw(context);

  Mask* mask = object.GetComponent<Mask>();
  const bool clips = mask && mask->enabled();
  if (clips) renderer.PushClip(rect, map);
  // Looked up again because drawable may have been nulled by the choice above. Whether children
  // are walked must not depend on that choice, or the places would no longer match those from
  // AddLooks.
  const Drawable* own = object.GetComponent<Drawable>();
  if (!own || !own->enabled() || !own->DrawsChildren()) {
    for (std::size_t i = 0; i < object.children().size(); ++i) {
      DrawNode(*object.children()[i], renderer, map, rect, alpha, set);
    }
  }
  // Popped before DrawAfterChildren, so a mask cuts only the children; the object's own drawing,
  // before and after them, is limited by outer masks alone.
  if (clips) renderer.PopClip();
  if (drawable) drawable->DrawAfterChildren(context);
}

// Collects catching objects in draw order (the last one is topmost).
void HitNode(GameObject& object, Vector2 point, const Affine2D& parent_map, const RectF& parent_rect,
             std::vector<GameObject*>& hits) {
  if (object.IsDestroyed() || !object.activeSelf()) return;
  if (auto* group = object.GetComponent<OpacityGroup>(); group && group->enabled()) {
    // Drops the whole subtree, not just this object. A disabled group blocks nothing.
    if (!group->interactable || group->alpha <= 0.0f) return;
  }
  const Transform& transform = object.transform();
  const Affine2D map = parent_map * ObjectSpace::LocalToParent(transform, parent_rect);
  const RectF rect = ObjectSpace::LocalRect(transform);
  // The point is brought into local space, so a turned or scaled object is still tested against
  // its plain rectangle.
  const Vector2 local = map.Inverse().Apply(point);
  if (auto* drawable = object.GetComponent<Drawable>(); drawable && drawable->enabled()) {
    if (drawable->HitTest(local, rect)) hits.push_back(&object);
  }
  // Comes after the object's own test, as a mask limits children only: a drawable may catch a
  // point outside its own mask rectangle.
  if (auto* mask = object.GetComponent<Mask>(); mask && mask->enabled() && !rect.Contains(local)) return;
  for (std::size_t i = 0; i < object.children().size(); ++i) {
    HitNode(*object.children()[i], point, map, rect, hits);
  }
}

// Pointers go into the hash, so the number is good only for comparing within one run. A component
// that is neither an OpacityGroup nor a Drawable adds just its pointer and enabled flag; other
// changes to it show only through the object's revision.
void AddOwnState(const GameObject& object, Fingerprint& fingerprint) {
  const Transform& t = object.transform();
  fingerprint.Add(&object).Add(object.revision());
  fingerprint.Add(t.position.x).Add(t.position.y).Add(t.scale.x).Add(t.scale.y).Add(t.rotation_degrees);
  fingerprint.Add(t.size.x).Add(t.size.y).Add(t.anchor.x).Add(t.anchor.y).Add(t.pivot.x).Add(t.pivot.y);
  for (const auto& component : object.components()) {
    fingerprint.Add(component.get()).Add(component->enabled());
    if (const auto* group = dynamic_cast<const OpacityGroup*>(component.get())) {
      fingerprint.Add(group->alpha).Add(group->interactable);
    } else if (const auto* drawable = dynamic_cast<const Drawable*>(component.get())) {
      fingerprint.Add(drawable->StateHash());
    }
  }
}

// Opacity is not checked, so fully faded objects count too. The closing child count tells shapes
// apart: A holding B holding C ends as A B C 0 1 1, while A holding both B and C gives A B 0 C 0
// 2.
void AddNode(const GameObject& object, Fingerprint& fingerprint) {
  if (!Visits(object)) return;
  AddOwnState(object, fingerprint);
  for (const auto& child : object.children()) AddNode(*child, fingerprint);
  // Where the children end, so that a move between levels is not the same sequence.
  fingerprint.Add(static_cast<std::uint64_t>(object.children().size()));
}

// Follows DrawNode's walk: the same objects in the same order. Returns what the object and
// everything it draws itself cover.
RectF AddLooks(const GameObject& object, const Affine2D& parent_map, const RectF& parent_rect, float parent_alpha,
               const RectF& clip, int depth, std::vector<SceneDrawer::DrawnLook>& looks, bool counted = true) {
  if (!Visits(object)) return {};
  const float alpha = AlphaOf(object, parent_alpha);
  if (alpha <= 0.0f) return {};
  const Transform& transform = object.transform();
  const Affine2D map = parent_map * ObjectSpace::LocalToParent(transform, parent_rect);
  const RectF rect = ObjectSpace::LocalRect(transform);
  Fingerprint look;
  // Own state knows only local numbers. The full map and opacity make a child's look change when
  // just its parent moves or fades.
  look.Add(depth).Add(alpha).Add(map.a).Add(map.b).Add(map.c).Add(map.d).Add(map.tx).Add(map.ty);
  AddOwnState(object, look);
  const Drawable* drawable = object.GetComponent<Drawable>();
  if (drawable && !drawable->enabled()) drawable = nullptr;
  RectF bounds;
  if (drawable) {
    const float spill = drawable->MaySpill() ? Drawable::kSpill : 0.0f;
    // The negative inset grows the rectangle by the spill on each side, in local units before
    // mapping. It is cut by the outer clip, not the object's own mask, which does not limit its
    // own drawing.
    bounds = map.MapBounds(drawable->DrawBounds(rect).Inset(-spill, -spill, -spill, -spill)).Intersect(clip);
  }
  RectF inner_clip = clip;
  if (const auto* mask = object.GetComponent<Mask>(); mask && mask->enabled()) {
    inner_clip = clip.Intersect(map.MapBounds(rect));
  }
  // The entry is pushed before the children to keep parent-first order, and its bounds are filled
  // in afterwards by index: the recursion may grow the vector, which would break a reference.
  const std::size_t place = looks.size();
  if (counted) looks.push_back({look.value(), bounds});
  // Children a drawable draws itself are not places of their own: they count in its cover.
  const bool draws_children = drawable && drawable->DrawsChildren();
  for (const auto& child : object.children()) {
    const RectF child_bounds =
        AddLooks(*child, map, rect, alpha, inner_clip, depth + 1, looks, counted && !draws_children);
    if (draws_children) bounds = bounds.Union(child_bounds);
  }
  if (counted) looks[place].bounds = bounds;
  return bounds;
}

// The world being drawn and its fingerprint, taken at most once per pass: drawing changes
// nothing the fingerprint reads.
struct DrawPass {
  const World* world = nullptr;
  // Empty until given by Draw's caller or first asked for; no number is set aside to mean unset.
  std::optional<std::uint64_t> world_fingerprint;
};
// Points at a local of the innermost running Draw, null outside one. It is a plain global, so
// worlds must not be drawn on two threads at once.
DrawPass* current_pass = nullptr;

// A root's layer order counts only through the sequence: changing orders 1, 2 to 1, 5 leaves the
// same walk.
std::uint64_t WalkFingerprint(const World& world) {
  Fingerprint fingerprint;
  for (const GameObject* root : SceneDrawer::OrderedRoots(world)) AddNode(*root, fingerprint);
  return fingerprint.value();
}

}  // namespace

// Only the world being drawn uses the kept number; another world, or a call outside a pass, is
// walked afresh.
std::uint64_t SceneDrawer::Fingerprint(const World& world) {
  if (!current_pass || current_pass->world != &world) return WalkFingerprint(world);
  if (!current_pass->world_fingerprint) current_pass->world_fingerprint = WalkFingerprint(world);
  return *current_pass->world_fingerprint;
}

void SceneDrawer::Looks(const GameObject& root, const Affine2D& parent_map, float alpha, std::vector<DrawnLook>& looks) {
  looks.clear();
  const GameObject* parent = root.parent();
  const RectF parent_rect = parent ? ObjectSpace::LocalRect(parent->transform()) : ObjectSpace::CanvasRect();
  // Far beyond any canvas: only masks clip.
  const RectF unclipped{-1e6f, -1e6f, 2e6f, 2e6f};
  AddLooks(root, parent_map, parent_rect, alpha, unclipped, 0, looks);
}

std::uint64_t SceneDrawer::Fingerprint(const GameObject& root) {
  // Qualified because inside this class the bare name means the static method.
  tidebook::Fingerprint fingerprint;
  AddNode(root, fingerprint);
  return fingerprint.value();
}

namespace {

bool HasDrawable(const GameObject& object) {
  if (object.IsDestroyed() || !object.activeSelf()) return false;
  for (const auto& component : object.components()) {
    if (component->enabled() && dynamic_cast<const Drawable*>(component.get())) return true;
  }
  for (const auto& child : object.children()) {
    if (HasDrawable(*child)) return true;
  }
  return false;
}

}  // namespace

bool SceneDrawer::DrawsAnything(const World& world) {
  for (const GameObject* root : world.Roots()) {
    if (HasDrawable(*root)) return true;
  }
  return false;
}

// Roots without a DrawLayer count as order 0, and the stable sort keeps equal orders in the
// world's sequence: 5, none, -1, none becomes -1, none, none, 5.
std::vector<GameObject*> SceneDrawer::OrderedRoots(const World& world) {
  std::vector<GameObject*> roots = world.Roots();
  auto order_of = [](const GameObject* root) {
    const DrawLayer* layer = root->GetComponent<DrawLayer>();
    return layer ? layer->order : 0;
  };
  std::stable_sort(roots.begin(), roots.end(),
                   [&](const GameObject* a, const GameObject* b) { return order_of(a) < order_of(b); });
  return roots;
}

void SceneDrawer::Draw(const World& world, Renderer& renderer, std::optional<std::uint64_t> world_fingerprint) {
  DrawPass pass{&world, world_fingerprint};
  // The outer pass is put back at the end, so a Draw started within another does not lose the
  // first one's fingerprint.
  DrawPass* const outer = std::exchange(current_pass, &pass);
  for (GameObject* root : OrderedRoots(world)) DrawSubtree(*root, renderer);
  current_pass = outer;
}

// Only the parent's map is taken over: opacity starts at 1, and masks or groups above root have no
// effect.
void SceneDrawer::DrawSubtree(GameObject& root, Renderer& renderer) {
  const GameObject* parent = root.parent();
  DrawSubtree(root, renderer, parent ? ObjectSpace::LocalToCanvas(*parent) : Affine2D{});
}

// The given map replaces where the parent lies, but the real parent's rectangle still lays root
// out.
void SceneDrawer::DrawSubtree(GameObject& root, Renderer& renderer, const Affine2D& parent_map, float alpha) {
  const GameObject* parent = root.parent();
  const RectF parent_rect = parent ? ObjectSpace::LocalRect(parent->transform()) : ObjectSpace::CanvasRect();
  DrawNode(root, renderer, parent_map, parent_rect, alpha);
}

// The flags must come from Looks on the same subtree with the same opacity and no change in
// between. With {false, true} root stays unpainted and the second object in that order is drawn.
void SceneDrawer::DrawChosen(GameObject& root, Renderer& renderer, const Affine2D& parent_map, float alpha,
                             const std::vector<bool>& chosen) {
  const GameObject* parent = root.parent();
  const RectF parent_rect = parent ? ObjectSpace::LocalRect(parent->transform()) : ObjectSpace::CanvasRect();
  DrawnSet set{&chosen};
  DrawNode(root, renderer, parent_map, parent_rect, alpha, &set);
}

std::vector<GameObject*> SceneDrawer::HitTestAll(const World& world, Vector2 canvas_point) {
  std::vector<GameObject*> hits;
  for (GameObject* root : OrderedRoots(world)) {
    HitNode(*root, canvas_point, Affine2D{}, ObjectSpace::CanvasRect(), hits);
  }
  // Hits were gathered in draw order, so reversing puts the topmost first, where HitTest takes it.
  std::reverse(hits.begin(), hits.end());
  return hits;
}

GameObject* SceneDrawer::HitTest(const World& world, Vector2 canvas_point) {
  const std::vector<GameObject*> hits = HitTestAll(world, canvas_point);
  return hits.empty() ? nullptr : hits.front();
}

}  // namespace tidebook
