/*
 * Rasterises text through the application's text renderer and draws the result by its alignment.
 * Draw, PreferredSize and TextRect all go through Block, which leaves its result in block_, where
 * DrawnFontSize reads the size. Text changes are announced by SetText; style changes, which can
 * happen in place, show up in StateHash.
 */
#include "engine/widgets/Label.h"

#include "engine/app/Application.h"
#include "engine/core/Fingerprint.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjectSpace.h"
#include "engine/render/Renderer.h"
#include "engine/text/TextRenderer.h"

namespace tidebook {

void Label::SetText(std::string text) {
  if (text == text_) return;
  text_ = std::move(text);
  block_.reset();
  Invalidate();
}

std::shared_ptr<const TextImage> Label::Block(Vector2 box) {
  Application* application = Application::Current();
  if (!application || text_.empty()) return nullptr;
  block_ = application->text().Render(text_, style_, box);
  return block_;
}

Vector2 Label::PreferredSize() {
  // Measures against the transform's size, and so replaces block_ just as a draw does.
  auto block = Block(gameObject().transform().size);
  return block ? block->size : Vector2{};
}

float Label::DrawnFontSize() const { return block_ ? block_->font_size : style_.size; }

RectF Label::Place(const RectF& rect, Vector2 size) const {
  float x = rect.x;
  // Text 120 wide centred in 200 starts 40 in; text 260 wide starts 30 before the left edge and
  // spills evenly.
  if (style_.align == TextAlign::Center) x += (rect.w - size.x) * 0.5f;
  if (style_.align == TextAlign::Right) x += rect.w - size.x;
  float y = rect.y;
  if (style_.vertical_align == TextVerticalAlign::Middle) y += (rect.h - size.y) * 0.5f;
  if (style_.vertical_align == TextVerticalAlign::Bottom) y += rect.h - size.y;
  return {x, y, size.x, size.y};
}

RectF Label::TextRect() {
  return Place(ObjectSpace::LocalRect(gameObject().transform()), PreferredSize());
}

void Label::Draw(const DrawContext& context) {
  auto block = Block({context.rect.w, context.rect.h});
  if (!block || !block->texture) return;
  context.renderer.DrawTexture(*block->texture, Place(context.rect, block->size), context.transform,
                               style_.color.WithAlpha(context.alpha));
}

std::uint64_t Label::StateHash() const {
  Fingerprint fingerprint;
  style_.AddTo(fingerprint);
  return fingerprint.value();
}

}  // namespace tidebook
