/*
 * Lays a spread out as two page nodes, side by side on the paper's own object, and finds them
 * again by name so that subclasses can draw on them.
 */
#include "ui/frame/Paper_Base.h"

#include "engine/core/GameObject.h"
#include "engine/render/RenderCache.h"
#include "engine/widgets/Panel.h"
#include "ui/frame/ViewBuilder.h"

namespace tidebook {

void Paper_Base::BuildSpread() {
  GameObject& paper = gameObject();
  ViewBuilder::Fill(paper, 2 * ViewBuilder::kPageWidth, ViewBuilder::kPageHeight);
  // At rest a spread is one picture: a change elsewhere on the screen copies it whole.
  paper.AddComponent<RenderCache>(RenderCache::Kind::Opaque);
  ViewBuilder::Node(paper, "PageLeft", 0, 0, ViewBuilder::kPageWidth, ViewBuilder::kPageHeight)
      .AddComponent<Panel>(Panel::Look::PageLeft);
  ViewBuilder::Node(paper, "PageRight", ViewBuilder::kPageWidth, 0, ViewBuilder::kPageWidth, ViewBuilder::kPageHeight)
      .AddComponent<Panel>(Panel::Look::PageRight);
}

// Both lookups dereference the child they find by name, so BuildSpread must have run first and its
// node names must match these.
GameObject& Paper_Base::LeftPage() const { return *gameObject().FindChild("PageLeft"); }
GameObject& Paper_Base::RightPage() const { return *gameObject().FindChild("PageRight"); }

}  // namespace tidebook
