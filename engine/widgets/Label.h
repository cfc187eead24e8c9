#pragma once

#include <memory>
#include <string>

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
  // The font size the last drawing used (smaller than the style's when shrunk).
  float DrawnFontSize() const;

  void Draw(const DrawContext& context) override;
  // The style may be changed in place (mutableStyle).
  std::uint64_t StateHash() const override;

 private:
  std::shared_ptr<const TextImage> Block(Vector2 box);

  std::string text_;
  TextStyle style_;
  std::shared_ptr<const TextImage> block_;
};

}  // namespace tidebook
