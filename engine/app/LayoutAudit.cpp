#include "engine/app/LayoutAudit.h"

#include <cmath>
#include <cstdio>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjectSpace.h"
#include "engine/core/World.h"
#include "engine/render/Mask.h"
#include "engine/render/OpacityGroup.h"
#include "engine/render/SceneDrawer.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/ScrollList.h"
#include "engine/widgets/SwipePager.h"
#include "engine/widgets/Toggle.h"

namespace tidebook {

namespace {

// Rounding of text blocks and hairline rules: anything smaller is not a visible fault.
constexpr float kSlack = 3.0f;
// A fading view is on its way in or out; it is judged once it has settled.
constexpr float kSettledAlpha = 0.98f;

// A clip played once and not yet at its end (a bubble popping open) is a view on its way; a
// looping clip never settles, so what it shows is judged all along.
bool IsAnimatingInOrOut(const GameObject& object) {
  const Animator* animator = object.GetComponent<Animator>();
  if (!animator || !animator->enabled()) return false;
  const AnimationClip* clip = animator->CurrentClip();
  return clip && !clip->looping() && animator->StateTime() < clip->Length();
}

struct Shown {
  const GameObject* object = nullptr;
  const GameObject* view = nullptr;  // the nearest ancestor laid over the whole canvas
  RectF rect;        // on the canvas, cut to what its masks let through
  bool text = false;
  bool surface = false;  // an opaque card, panel or picture that hides what lies under it
};

struct Walk {
  std::vector<Shown> shown;
  std::vector<std::string> problems;
};

std::string PathOf(const GameObject& object) {
  std::string path = object.name();
  for (const GameObject* node = object.parent(); node; node = node->parent()) path = node->name() + "/" + path;
  return path;
}

std::string Size(const RectF& rect) {
  char text[48];
  std::snprintf(text, sizeof text, "%.0fx%.0f at %.0f,%.0f", rect.w, rect.h, rect.x, rect.y);
  return text;
}

bool Overlaps(const RectF& a, const RectF& b) {
  const RectF both = a.Intersect(b);
  return both.w > kSlack && both.h > kSlack;
}

bool Inside(const RectF& inner, const RectF& outer, float vertical_slack = kSlack) {
  return inner.x >= outer.x - kSlack && inner.y >= outer.y - vertical_slack && inner.Right() <= outer.Right() + kSlack &&
         inner.Bottom() <= outer.Bottom() + vertical_slack;
}

bool CoversCanvas(const RectF& rect) { return Inside(ObjectSpace::CanvasRect(), rect); }

bool IsSurface(const Drawable& drawable) {
  if (auto* panel = dynamic_cast<const Panel*>(&drawable)) {
    return panel->look != Panel::Look::Overlay && panel->look != Panel::Look::Picked;
  }
  if (auto* button = dynamic_cast<const Button*>(&drawable)) return button->look != Button::Look::Bare;
  return false;
}

void CheckLabel(Label& label, const GameObject* view, const RectF& clip, bool scrolled, Walk& walk) {
  const GameObject& object = label.gameObject();
  const std::string path = PathOf(object);
  const RectF box = ObjectSpace::CanvasBounds(object);
  const RectF text = ObjectSpace::LocalToCanvas(object).MapBounds(label.TextRect());
  const float scale = box.w > 0 ? box.w / std::max(1.0f, object.transform().size.x) : 1.0f;
  const float drawn = label.DrawnFontSize() * scale;
  if (drawn + 0.5f < LayoutAudit::kMinTextSize) {
    walk.problems.push_back("text " + path + " is " + std::to_string(std::lround(drawn)) + " px, under " +
                            std::to_string(std::lround(LayoutAudit::kMinTextSize)) + ": \"" + label.text() + "\"");
  }
  // The leading above and below a line is air, not ink: a line may reach into it.
  const float leading = drawn * (label.style().line_spacing - 1.0f) / 2 + kSlack;
  if (!Inside(text, box, leading)) {
    walk.problems.push_back("text " + path + " spills out of its box (" + Size(text) + " in " + Size(box) + "): \"" +
                            label.text() + "\"");
  }
  if (!scrolled && !Inside(text, clip, leading)) {
    walk.problems.push_back("text " + path + " is cut by its parent's edge: \"" + label.text() + "\"");
  }
  if (!Inside(text, ObjectSpace::CanvasRect(), leading)) {
    walk.problems.push_back("text " + path + " reaches past the canvas (" + Size(text) + ")");
  }
  walk.shown.push_back({&object, view, text.Intersect(clip), true, false});
}

void Visit(const GameObject& object, const Affine2D& parent_map, const RectF& parent_rect, RectF clip, bool scrolled,
           const GameObject* view, Walk& walk) {
  if (object.IsDestroyed() || !object.activeSelf()) return;
  if (auto* group = object.GetComponent<OpacityGroup>(); group && group->enabled() && group->alpha < kSettledAlpha) {
    return;
  }
  // So is a page on its way in or out under the finger.
  if (auto* pager = object.GetComponent<SwipePager>(); pager && pager->enabled() && pager->IsMoving()) return;
  if (IsAnimatingInOrOut(object)) return;
  const Affine2D map = parent_map * ObjectSpace::LocalToParent(object.transform(), parent_rect);
  const RectF rect = ObjectSpace::LocalRect(object.transform());
  const RectF bounds = map.MapBounds(rect);
  if (bounds.Intersect(clip).Empty() && !bounds.Empty()) return;
  if (CoversCanvas(bounds)) view = &object;

  Drawable* drawable = object.GetComponent<Drawable>();
  if (drawable && drawable->enabled()) {
    if (CoversCanvas(bounds) && dynamic_cast<Label*>(drawable) == nullptr) {
      // The desk, the night overlay: what lies under it is out of sight.
      walk.shown.clear();
    } else if (auto* label = dynamic_cast<Label*>(drawable)) {
      if (!label->text().empty()) CheckLabel(*label, view, clip, scrolled, walk);
    } else {
      const bool touch = dynamic_cast<Button*>(drawable) || dynamic_cast<Toggle*>(drawable);
      if (touch && (bounds.w + 0.5f < LayoutAudit::kMinTouchTarget || bounds.h + 0.5f < LayoutAudit::kMinTouchTarget)) {
        walk.problems.push_back("touch target " + PathOf(object) + " is " + Size(bounds) + ", under 88x88");
      }
      if (touch && !scrolled && !Inside(bounds, ObjectSpace::CanvasRect())) {
        walk.problems.push_back("touch target " + PathOf(object) + " reaches past the canvas (" + Size(bounds) + ")");
      }
      if (IsSurface(*drawable)) walk.shown.push_back({&object, view, bounds.Intersect(clip), false, true});
    }
  }
  if (auto* mask = object.GetComponent<Mask>(); mask && mask->enabled()) clip = clip.Intersect(bounds);
  if (object.GetComponent<ScrollList>()) {
    scrolled = true;
    clip = clip.Intersect(bounds);
  }
  for (const auto& child : object.children()) Visit(*child, map, rect, clip, scrolled, view, walk);
}

}  // namespace

std::vector<std::string> LayoutAudit::Run(const World& world) {
  Walk walk;
  for (GameObject* root : SceneDrawer::OrderedRoots(world)) {
    Visit(*root, Affine2D{}, ObjectSpace::CanvasRect(), ObjectSpace::CanvasRect(), false, nullptr, walk);
  }
  auto related = [](const Shown& a, const Shown& b) {
    return a.object->IsDescendantOf(*b.object) || b.object->IsDescendantOf(*a.object);
  };
  // Later in draw order lies on top. A surface of another view (a card laid over the page) hides
  // what it covers; a surface of the text's own view lying on it is a fault.
  std::vector<bool> hidden(walk.shown.size(), false);
  for (std::size_t i = 0; i < walk.shown.size(); ++i) {
    const Shown& under = walk.shown[i];
    if (!under.text) continue;
    for (std::size_t j = i + 1; j < walk.shown.size() && !hidden[i]; ++j) {
      const Shown& over = walk.shown[j];
      if (!over.surface || related(under, over) || !Overlaps(under.rect, over.rect)) continue;
      if (over.view == under.view) {
        walk.problems.push_back("text " + PathOf(*under.object) + " is covered by " + PathOf(*over.object));
      }
      hidden[i] = true;
    }
  }
  for (std::size_t i = 0; i < walk.shown.size(); ++i) {
    if (!walk.shown[i].text || hidden[i]) continue;
    for (std::size_t j = i + 1; j < walk.shown.size(); ++j) {
      if (!walk.shown[j].text || hidden[j] || related(walk.shown[i], walk.shown[j])) continue;
      if (!Overlaps(walk.shown[i].rect, walk.shown[j].rect)) continue;
      walk.problems.push_back("texts " + PathOf(*walk.shown[i].object) + " and " + PathOf(*walk.shown[j].object) +
                              " overlap");
    }
  }
  return walk.problems;
}

}  // namespace tidebook
