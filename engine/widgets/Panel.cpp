/*
 * Paints one of several surfaces, picked by look, from plain shapes and textures the art library
 * generates. Each is built back to front, with the opacity of its colours scaled by context.alpha
 * so the whole panel fades together. Without a texture, pages fall back to flat parchment and the
 * card keeps its plain fill. Every case returns by itself, and a new look needs its own case or
 * nothing is drawn. StateHash carries look because it is a public field that can change without an
 * Invalidate.
 */
#include "engine/widgets/Panel.h"

#include "engine/app/Application.h"
#include "engine/core/Fingerprint.h"
#include "engine/render/ArtLibrary.h"
#include "engine/render/Palette.h"
#include "engine/render/Renderer.h"

namespace tidebook {

namespace {

constexpr float kLogRuleGap = 64.0f;
constexpr float kLogMargin = 40.0f;

// A fresh sheet laid on the right-hand page: the page's parchment, a shadow along the spine
// where it lies on the book, faint ruled lines and the red margin of a ledger.
void DrawLogPage(Renderer& renderer, const RectF& rect, float alpha, const Affine2D& transform) {
  // This strip lies left of rect, so it paints outside the panel's own rectangle.
  renderer.FillRect({rect.x - 10, rect.y, 10, rect.h}, Color{0, 0, 0, 30}.WithAlpha(alpha), transform);
  Application* application = Application::Current();
  TexturePtr page = application ? application->art().GeneratedTexture(ArtLibrary::Generated::PageRight) : nullptr;
  if (page) {
    renderer.DrawTexture(*page, rect, transform, colors::White.WithAlpha(alpha));
  } else {
    renderer.FillRect(rect, palette::Parchment.WithAlpha(alpha), transform);
  }
  // The first rule is two gaps down and the last stays more than half a gap off the bottom: a
  // sheet 400 high gets rules at 128, 192, 256 and 320, but none at 384.
  for (float y = rect.y + 2 * kLogRuleGap; y < rect.Bottom() - kLogRuleGap / 2; y += kLogRuleGap) {
    renderer.DrawLine({rect.x + kLogMargin / 2, y}, {rect.Right() - kLogMargin / 2, y}, 1,
                      palette::Sea.WithAlpha(0.12f * alpha), transform);
  }
  renderer.DrawLine({rect.x + kLogMargin, rect.y}, {rect.x + kLogMargin, rect.Bottom()}, 2,
                    palette::SignalRed.WithAlpha(0.28f * alpha), transform);
}

}  // namespace

void Panel::Draw(const DrawContext& context) {
  Renderer& renderer = context.renderer;
  const RectF& rect = context.rect;
  const float alpha = context.alpha;
  Application* application = Application::Current();
  switch (look) {
    case Look::Overlay:
      renderer.FillRect(rect, palette::NightOverlay.WithAlpha(alpha), context.transform);
      return;
    case Look::Badge:
      renderer.FillEllipse(rect, palette::Parchment.WithAlpha(alpha), context.transform);
      // Three units smaller on each side, which leaves the parchment beneath as a rim.
      renderer.FillEllipse(rect.Inset(3, 3, 3, 3), palette::SignalRed.WithAlpha(alpha), context.transform);
      return;
    case Look::Inset:
      renderer.FillRoundedRect(rect, 10, palette::Panel.WithAlpha(alpha), context.transform);
      // Cuts the height down to 4 units, a thin dark line that makes the surface look sunken.
      renderer.FillRoundedRect(rect.Inset(0, 0, 0, rect.h - 4), 2, palette::FadedInk.WithAlpha(0.25f * alpha),
                               context.transform);
      return;
    case Look::Picked:
      renderer.FillRoundedRect(rect, 12, palette::Brass.WithAlpha(0.16f * alpha), context.transform);
      renderer.StrokeRect(rect.Inset(2, 2, 2, 2), 4, palette::Brass.WithAlpha(alpha), context.transform);
      return;
    case Look::LogPage:
      DrawLogPage(renderer, rect, alpha, context.transform);
      return;
    case Look::PageLeft:
    case Look::PageRight: {
      const auto which = look == Look::PageLeft ? ArtLibrary::Generated::PageLeft : ArtLibrary::Generated::PageRight;
      if (application) {
        if (TexturePtr page = application->art().GeneratedTexture(which)) {
          renderer.DrawTexture(*page, rect, context.transform, colors::White.WithAlpha(alpha));
          return;
        }
      }
      renderer.FillRect(rect, palette::Parchment.WithAlpha(alpha), context.transform);
      return;
    }
    case Look::Card: {
      // A soft shadow a little below, as if the card lay on the page.
      renderer.FillRoundedRect({rect.x - 6, rect.y + 4, rect.w + 12, rect.h + 14}, 22, Color{0, 0, 0, 28}.WithAlpha(alpha),
                               context.transform);
      renderer.FillRoundedRect({rect.x - 2, rect.y + 2, rect.w + 4, rect.h + 6}, 16, Color{0, 0, 0, 34}.WithAlpha(alpha),
                               context.transform);
      renderer.FillRoundedRect(rect, 14, palette::Panel.WithAlpha(alpha), context.transform);
      if (application) {
        // The 6-unit inset leaves an edge of the plain fill showing around the texture.
        if (TexturePtr card = application->art().GeneratedTexture(ArtLibrary::Generated::Card)) {
          renderer.DrawTexture(*card, rect.Inset(6, 6, 6, 6), context.transform, colors::White.WithAlpha(alpha));
        }
      }
      // The thick rule sits 14 units in, the thin one 21.
      const RectF rule = rect.Inset(14, 14, 14, 14);
      renderer.StrokeRect(rule, 3, palette::Brass.WithAlpha(alpha), context.transform);
      renderer.StrokeRect(rule.Inset(7, 7, 7, 7), 1, palette::Brass.WithAlpha(0.7f * alpha), context.transform);
      return;
    }
  }
}

std::uint64_t Panel::StateHash() const {
  return Fingerprint().Add(static_cast<int>(look)).value();
}

}  // namespace tidebook
