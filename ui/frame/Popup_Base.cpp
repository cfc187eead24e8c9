#include "ui/frame/Popup_Base.h"

#include <algorithm>
#include <string>

#include "engine/anim/Easing.h"
#include "engine/anim/Tweener.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjectSpace.h"
#include "engine/core/World.h"
#include "engine/input/InputLock.h"
#include "engine/render/OpacityGroup.h"
#include "engine/render/RenderCache.h"
#include "engine/widgets/Panel.h"
#include "ui/frame/ViewBuilder.h"

namespace tidebook {

namespace {
constexpr double kOpenSeconds = 0.12;
constexpr float kOpenScale = 0.92f;
// A log sheet drops onto the page from a little above rather than growing.
constexpr float kLayDownDrop = 24.0f;

// The popup's root over the whole canvas, swallowing the taps that miss what lies on it. It
// dims nothing, so the page beneath shows as it moves (the ship bobs), while the popup's
// still parts are kept as a picture laid over it.
void CatchTaps(GameObject& view) {
  ViewBuilder::Fill(view, ObjectSpace::kCanvasWidth, ObjectSpace::kCanvasHeight);
  view.AddComponent<InputLock>();
  view.AddComponent<RenderCache>(RenderCache::Kind::Layer);
}

void FadeIn(GameObject& view) {
  OpacityGroup& fade = view.AddComponent<OpacityGroup>();
  fade.alpha = 0.0f;
  Tweener::On(view).Play<float>(0.0f, 1.0f, TweenOptions{kOpenSeconds, Ease::OutQuad},
                                [&fade](const float& alpha) { fade.alpha = alpha; });
}

GameObject& OnRightPage(GameObject& view, const std::string& name, float w, float h) {
  const float page_x = ViewBuilder::kBookX + ViewBuilder::kPageWidth;
  return ViewBuilder::Node(view, name, page_x + (ViewBuilder::kPageWidth - w) / 2,
                           ViewBuilder::kBookY + (ViewBuilder::kPageHeight - h) / 2, w, h);
}

}  // namespace

std::vector<Popup_Base*>& Popup_Base::List() {
  static std::vector<Popup_Base*> list;
  return list;
}

void Popup_Base::AllClose() {
  const std::vector<Popup_Base*> open = List();
  for (Popup_Base* popup : open) {
    // A clean-up may close another popup of the copy first.
    if (std::find(List().begin(), List().end(), popup) != List().end()) popup->OnClose();
  }
}

void Popup_Base::OnClose() {
  if (closing_) return;
  closing_ = true;
  gameObject().world().Destroy(gameObject());
}

void Popup_Base::OnEnable() {
  if (listed_) return;
  listed_ = true;
  List().push_back(this);
}

void Popup_Base::Deactivated() {
  if (!listed_) return;
  listed_ = false;
  std::erase(List(), this);
  if (CloseHandler) {
    std::function<void()> handler = CloseHandler;
    handler();
  }
}

void Popup_Base::OnDisable() { Deactivated(); }
void Popup_Base::OnDestroy() { Deactivated(); }

GameObject& Popup_Base::BuildCard(float w, float h) {
  GameObject& view = gameObject();
  ViewBuilder::Fill(view, ObjectSpace::kCanvasWidth, ObjectSpace::kCanvasHeight);
  view.AddComponent<Panel>(Panel::Look::Overlay);
  // Once it has opened and the screen holds still, the popup and what it dims are one picture.
  view.AddComponent<RenderCache>(RenderCache::Kind::OverWhatLiesBeneath);
  GameObject& card = view.CreateChild("Card");
  card.transform().size = {w, h};
  card.AddComponent<Panel>(Panel::Look::Card);

  FadeIn(view);
  Tweener::On(card).Play<float>(kOpenScale, 1.0f, TweenOptions{kOpenSeconds, Ease::OutQuad},
                                [&card](const float& scale) { card.transform().scale = {scale, scale}; });
  return card;
}

GameObject& Popup_Base::BuildLogPage() {
  GameObject& view = gameObject();
  CatchTaps(view);
  GameObject& sheet = OnRightPage(view, "Card", kLogPageWidth, kLogPageHeight);
  sheet.AddComponent<Panel>(Panel::Look::LogPage);
  FadeIn(view);
  const float resting_y = sheet.transform().position.y;
  Tweener::On(sheet).Play<float>(resting_y - kLayDownDrop, resting_y, TweenOptions{kOpenSeconds, Ease::OutQuad},
                                 [&sheet](const float& y) { sheet.transform().position.y = y; });
  return sheet;
}

GameObject& Popup_Base::BuildLogCard(float w, float h) {
  GameObject& view = gameObject();
  CatchTaps(view);
  GameObject& card = OnRightPage(view, "Card", w, h);
  card.AddComponent<Panel>(Panel::Look::Card);
  FadeIn(view);
  return card;
}

}  // namespace tidebook
