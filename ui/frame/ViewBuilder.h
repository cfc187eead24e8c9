#pragma once

#include <string>

#include "engine/core/RectF.h"
#include "engine/render/Palette.h"
#include "engine/text/TextStyle.h"
#include "engine/widgets/Button.h"
#include "tables/e_Language.h"

namespace tidebook {

class GameObject;
class Image;
class Label;

// The shared pieces every page and popup is laid out with, so all screens read as one book.
// Positions are from the parent's top-left corner in canvas units.
class ViewBuilder {
 public:
  // The book as a paper sees it: two pages side by side.
  static constexpr float kBookX = 44.0f;
  static constexpr float kBookY = 28.0f;
  static constexpr float kPageWidth = 916.0f;
  static constexpr float kPageHeight = 1024.0f;
  static constexpr float kContentWidth = kPageWidth - 2 * layout::PageMargin;
  // Both pages on the canvas.
  static constexpr RectF BookRect() { return {kBookX, kBookY, 2 * kPageWidth, kPageHeight}; }
  // Gold is drawn with this one icon wherever it is shown: wallets, prices, pay-outs, sales.
  static constexpr const char* kGoldIcon = "two-coins";
  // The close button every closable card shares: one size, one place in the top-right corner.
  static constexpr float kCloseSize = 100.0f;
  static constexpr float kCloseInset = 24.0f;
  static constexpr float kCloseTop = 12.0f;

  static GameObject& Node(GameObject& parent, const std::string& name, float x, float y, float w, float h);
  // Makes an object cover its parent's rectangle exactly.
  static void Fill(GameObject& node, float w, float h);

  static TextStyle Style(float size, FontFace face = FontFace::Serif, TextAlign align = TextAlign::Left,
                         Color color = palette::Ink);
  // One line that shrinks to fit rather than wrapping: names, values, captions.
  static TextStyle LineStyle(float size, FontFace face = FontFace::Serif, TextAlign align = TextAlign::Left,
                             Color color = palette::Ink);
  static Label& Text(GameObject& parent, const std::string& name, const std::string& text, const TextStyle& style,
                     float x, float y, float w, float h);
  // A stat line of a list cell: the name on the left, the value on the right, a rule beneath.
  struct NameValueLabels {
    Label* name = nullptr;
    Label* value = nullptr;
  };
  static NameValueLabels NameValueRow(GameObject& cell, float width, float height, float margin, float value_width,
                                      float value_size);
  // A label that shows a text of the table and follows language changes.
  static Label& LidText(GameObject& parent, const std::string& name, e_Language lid, const TextStyle& style,
                        float x, float y, float w, float h);
  // A button one touch target high with a caption from the table (and an optional icon).
  static Button& LidButton(GameObject& parent, const std::string& name, e_Language lid, Button::Look look, float x,
                           float y, float w, const std::string& icon = "");
  // A square button with only an icon.
  static Button& IconButton(GameObject& parent, const std::string& name, const std::string& icon, Button::Look look,
                            float x, float y, float size = 112.0f);
  static Image& Icon(GameObject& parent, const std::string& name, const std::string& icon, Color tint, float x,
                     float y, float size);
  static Image& GoldIcon(GameObject& parent, const std::string& name, float x, float y, float size);
  // The card's close button, named "Close", in the top-right corner of a card card_width wide.
  static Button& CloseButton(GameObject& card, float card_width);
  // Where the close button's left edge lies, for a heading or rule that must stop short of it.
  static constexpr float CloseButtonX(float card_width) { return card_width - kCloseInset - kCloseSize; }
  // An outcome in words, the same for every check, duel, search and voyage: success in moss,
  // failure in signal red, both in the same face and size.
  static Label& Outcome(GameObject& parent, const std::string& name, e_Language lid, bool success, TextAlign align,
                        float x, float y, float w, float h, float size = type_size::Title);
  // The brass rule under a heading.
  static void Rule(GameObject& parent, float x, float y, float w);
  // A flat block of colour that never catches the pointer.
  static Image& Block(GameObject& parent, const std::string& name, float x, float y, float w, float h, Color color);
  // The same in a see-through colour drawn again on most frames (over or under something that
  // moves): a small picture of the colour, which software rendering blends, once stretched to
  // the block, for less than it fills the rectangle. Each shade keeps one stretched copy.
  static Image& Shade(GameObject& parent, const std::string& name, float x, float y, float w, float h, Color color);
  // Gives a block its colour as such a picture (as a plain colour where no picture can be made).
  static void SetShade(Image& block, Color color);
  // A page's heading with its rule, inside the margins of a page starting at page_x.
  static Label& PageHeading(GameObject& parent, e_Language lid, float page_x);

 private:
  static Label& ButtonCaption(GameObject& button_node, Button& button, float w, bool has_icon);
};

}  // namespace tidebook
