#pragma once

#include <memory>
#include <string>

#include "engine/core/RectF.h"
#include "engine/render/Drawable.h"
#include "engine/text/TextStyle.h"

namespace tidebook {

struct TextImage;

// Text in its object's rectangle, wrapped to its width. The rasterised block is kept until the
// text, the style, the box or the output scale changes, so a steady label costs one copy.
class Label : public Drawable {
 public:
  Label() { SetRaycastTarget(false); }
  explicit Label(std::string text, TextStyle style = {}) : text_(std::move(text)), style_(style) {
    SetRaycastTarget(false);
  }

  const std::string& text() const { return text_; }
  void SetText(std::string text);
  const TextStyle& style() const { return style_; }
  TextStyle& mutableStyle() { return style_; }
  void SetStyle(const TextStyle& style) {
    style_ = style;
    Invalidate();
  }
  void SetColor(Color color) {
    style_.color = color;
    Invalidate();
  }

  // Size the text takes at the label's width (after wrapping and shrinking).
  Vector2 PreferredSize();
  // Where the text falls in the label's local space, placed by its alignment; it may reach past
  // the label's rectangle when the text does not fit.
  RectF TextRect();
  // The font size the last drawing used (smaller than the style's when shrunk).
  float DrawnFontSize() const;

  void Draw(const DrawContext& context) override;
  // The style may be changed in place (mutableStyle).
  std::uint64_t StateHash() const override;

 private:
  std::shared_ptr<const TextImage> Block(Vector2 box);
  RectF Place(const RectF& rect, Vector2 size) const;

  std::string text_;
  TextStyle style_;
  std::shared_ptr<const TextImage> block_;
};

}  // namespace tidebook
