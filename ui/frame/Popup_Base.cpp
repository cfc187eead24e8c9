#include "ui/frame/Popup_Base.h"

#include <algorithm>

#include "engine/anim/Easing.h"
#include "engine/anim/Tweener.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjectSpace.h"
#include "engine/core/World.h"
#include "engine/render/OpacityGroup.h"
#include "engine/render/RenderCache.h"
#include "engine/widgets/Panel.h"
#include "ui/frame/ViewBuilder.h"

namespace tidebook {

namespace {
constexpr double kOpenSeconds = 0.12;
constexpr float kOpenScale = 0.92f;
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

  OpacityGroup& fade = view.AddComponent<OpacityGroup>();
  fade.alpha = 0.0f;
  Tweener::On(view).Play<float>(0.0f, 1.0f, TweenOptions{kOpenSeconds, Ease::OutQuad},
                                [&fade](const float& alpha) { fade.alpha = alpha; });
  Tweener::On(card).Play<float>(kOpenScale, 1.0f, TweenOptions{kOpenSeconds, Ease::OutQuad},
                                [&card](const float& scale) { card.transform().scale = {scale, scale}; });
  return card;
}

}  // namespace tidebook
