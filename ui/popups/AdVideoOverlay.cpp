#include "ui/popups/AdVideoOverlay.h"

#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/ObjectSpace.h"
#include "engine/core/World.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/ProgressBar.h"
#include "platform/AdNetworkStandIn.h"
#include "ui/frame/ViewBuilder.h"

namespace tidebook {

AdVideoOverlay& AdVideoOverlay::BuildView(GameObject& layer) {
  // The component sits on the layer and not on the video node it switches, so hiding the video
  // leaves its own object active to notice the next showing.
  AdVideoOverlay& overlay = layer.AddComponent<AdVideoOverlay>();
  GameObject& video = ViewBuilder::Node(layer, "AdVideo", 0, 0, ObjectSpace::kCanvasWidth, ObjectSpace::kCanvasHeight);
  video.AddComponent<Panel>(Panel::Look::Overlay);
  overlay.video_ = &video;

  GameObject& screen = ViewBuilder::Node(video, "Screen", 560, 240, 800, 600);
  screen.AddComponent<Panel>(Panel::Look::Card);
  ViewBuilder::Icon(screen, "Film", "film-projector", palette::Sea, 300, 70, 200);
  TextStyle count = ViewBuilder::Style(type_size::Title, FontFace::GothicBold, TextAlign::Center);
  count.vertical_align = TextVerticalAlign::Middle;
  overlay.countdown_ = &ViewBuilder::Text(screen, "Countdown", "", count, 250, 300, 300, 100);
  overlay.progress_ = &ViewBuilder::Node(screen, "Progress", 100, 430, 600, 24).AddComponent<ProgressBar>(0.0f, palette::Brass);
  overlay.close_ = &ViewBuilder::IconButton(video, "AdClose", "cross-mark", Button::Look::Parchment, 1264, 196, 112);
  overlay.close_->onClick = [] { AdNetworkStandIn::Instance().Close(); };
  video.SetActive(false);
  return overlay;
}

void AdVideoOverlay::Update() {
  AdNetworkStandIn& network = AdNetworkStandIn::Instance();
  const bool showing = network.IsShowing();
  if (video_->activeSelf() != showing) video_->SetActive(showing);
  if (!showing) return;
  network.Advance(gameObject().world().clock().DeltaSeconds());
  const double remaining = network.RemainingSeconds();
  // Rounded up, so 4.2 seconds left reads 5 and 0 appears only once nothing is left.
  countdown_->SetText(std::to_string(static_cast<int>(std::ceil(remaining))));
  // Runs from 0 with the whole video ahead to 1 at its end.
  progress_->SetValue(static_cast<float>(1.0 - remaining / AdNetworkStandIn::kVideoSeconds));
  // Once watched to the end the close button turns to brass: closing now pays the reward.
  close_->look = remaining <= 0.0 ? Button::Look::Brass : Button::Look::Parchment;
}

}  // namespace tidebook
