/*
 * Makes the nodes, texts, icons and buttons that screens are composed of. The pieces are layered:
 * Node places a child object, Text, Icon and Block add a widget to one, and buttons, rows and
 * headings combine those. Captions taken from the language table start empty and get a Translation
 * component, which fills them in and follows language changes. The methods keep no state, and what
 * they return belongs to the object tree under the given parent.
 */
#include "ui/frame/ViewBuilder.h"

#include "engine/app/Application.h"
#include "engine/core/GameObject.h"
#include "engine/render/PixelGrid.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "ui/frame/Translation.h"

namespace tidebook {

// Anchor and pivot are both {0, 0}, so x and y place the node's own top-left corner, and a change
// of size leaves that corner where it is.
GameObject& ViewBuilder::Node(GameObject& parent, const std::string& name, float x, float y, float w, float h) {
  GameObject& node = parent.CreateChild(name);
  node.transform().anchor = {0, 0};
  node.transform().pivot = {0, 0};
  node.transform().position = {x, y};
  node.transform().size = {w, h};
  return node;
}

// The parent's size is not read here: w and h must be that size for the node to cover it.
void ViewBuilder::Fill(GameObject& node, float w, float h) {
  node.transform().anchor = {0, 0};
  node.transform().pivot = {0, 0};
  node.transform().position = {0, 0};
  node.transform().size = {w, h};
}

TextStyle ViewBuilder::Style(float size, FontFace face, TextAlign align, Color color) {
  TextStyle style;
  style.size = size;
  style.face = face;
  style.align = align;
  style.color = color;
  return style;
}

TextStyle ViewBuilder::LineStyle(float size, FontFace face, TextAlign align, Color color) {
  TextStyle style = Style(size, face, align, color);
  style.wrap = false;
  style.shrink_to_fit = true;
  return style;
}

Label& ViewBuilder::Text(GameObject& parent, const std::string& name, const std::string& text,
                         const TextStyle& style, float x, float y, float w, float h) {
  return Node(parent, name, x, y, w, h).AddComponent<Label>(text, style);
}

ViewBuilder::NameValueLabels ViewBuilder::NameValueRow(GameObject& cell, float width, float height, float margin,
                                                       float value_width, float value_size) {
  TextStyle name = LineStyle(type_size::Body);
  name.vertical_align = TextVerticalAlign::Middle;
  TextStyle value = LineStyle(value_size, FontFace::GothicBold, TextAlign::Right);
  value.vertical_align = TextVerticalAlign::Middle;
  NameValueLabels labels;
  // Three margins come off the name's width: one on the left, one between the texts and one on the
  // right. With width 400, margin 20 and value_width 100, the name runs from 20 to 260 and the
  // value from 280 to 380.
  labels.name = &Text(cell, "Name", "", name, margin, 0, width - value_width - 3 * margin, height);
  labels.value = &Text(cell, "Value", "", value, width - value_width - margin, 0, value_width, height);
  Rule(cell, margin, height - 2, width - 2 * margin);
  return labels;
}

Label& ViewBuilder::LidText(GameObject& parent, const std::string& name, e_Language lid, const TextStyle& style,
                            float x, float y, float w, float h) {
  Label& label = Text(parent, name, "", style, x, y, w, h);
  // The Translation is given no label, so it finds this one on its own object. Text written to the
  // label by hand is replaced at the next refresh.
  label.gameObject().AddComponent<Translation>(lid);
  return label;
}

Label& ViewBuilder::ButtonCaption(GameObject& button_node, Button& button, float w, bool has_icon) {
  // The icon of LidButton ends at 24 + 56 = 80, so the caption starts just past it at 84. It keeps
  // 20 free on the right: a button 400 wide leaves it 296 with an icon and 360 without. The text
  // is centred in that space, not on the whole button.
  const float text_x = has_icon ? 84.0f : 20.0f;
  TextStyle style = LineStyle(type_size::Body, FontFace::SerifBold, TextAlign::Center, button.ContentColor());
  style.vertical_align = TextVerticalAlign::Middle;
  return Text(button_node, "Label", "", style, text_x, 0, w - text_x - 20, layout::TouchTarget - 6);
}

Button& ViewBuilder::LidButton(GameObject& parent, const std::string& name, e_Language lid, Button::Look look,
                               float x, float y, float w, const std::string& icon) {
  GameObject& node = Node(parent, name, x, y, w, layout::TouchTarget);
  // The button is added before its icon and caption because both take their colour from its
  // ContentColor.
  Button& button = node.AddComponent<Button>(look);
  if (!icon.empty()) Icon(node, "Icon", icon, button.ContentColor(), 24, 16, 56);
  ButtonCaption(node, button, w, !icon.empty()).gameObject().AddComponent<Translation>(lid);
  return button;
}

Button& ViewBuilder::IconButton(GameObject& parent, const std::string& name, const std::string& icon,
                                Button::Look look, float x, float y, float size) {
  GameObject& node = Node(parent, name, x, y, size, size);
  Button& button = node.AddComponent<Button>(look);
  // A fifth of the size stays free on each side: at the default 112 the inset is 22.4 and the icon
  // 67.2 wide.
  const float inset = size * 0.2f;
  Icon(node, "Icon", icon, button.ContentColor(), inset, inset, size - 2 * inset);
  return button;
}

Label& ViewBuilder::Outcome(GameObject& parent, const std::string& name, e_Language lid, bool success, TextAlign align,
                            float x, float y, float w, float h, float size) {
  TextStyle style = LineStyle(size, FontFace::SerifBold, align, success ? palette::Moss : palette::SignalRed);
  style.vertical_align = TextVerticalAlign::Middle;
  return LidText(parent, name, lid, style, x, y, w, h);
}

Image& ViewBuilder::GoldIcon(GameObject& parent, const std::string& name, float x, float y, float size) {
  return Icon(parent, name, kGoldIcon, palette::Brass, x, y, size);
}

// On a card 800 wide the left edge lies at 800 - 24 - 100 = 676, which leaves 24 units to the
// card's right edge.
Button& ViewBuilder::CloseButton(GameObject& card, float card_width) {
  return IconButton(card, "Close", "cross-mark", Button::Look::Parchment, CloseButtonX(card_width), kCloseTop,
                    kCloseSize);
}

Image& ViewBuilder::Icon(GameObject& parent, const std::string& name, const std::string& icon, Color tint, float x,
                         float y, float size) {
  Image& image = Node(parent, name, x, y, size, size).AddComponent<Image>();
  image.SetIcon(icon, tint);
  image.preserve_aspect = true;
  // Icons lie on top of buttons, so they must not take the pointer from the button beneath.
  image.SetRaycastTarget(false);
  return image;
}

void ViewBuilder::Rule(GameObject& parent, float x, float y, float w) {
  Block(parent, "Rule", x, y, w, 3, palette::Brass);
}

Image& ViewBuilder::Block(GameObject& parent, const std::string& name, float x, float y, float w, float h,
                          Color color) {
  Image& block = Node(parent, name, x, y, w, h).AddComponent<Image>();
  block.color = color;
  block.SetRaycastTarget(false);
  return block;
}

Image& ViewBuilder::Shade(GameObject& parent, const std::string& name, float x, float y, float w, float h,
                          Color color) {
  Image& shade = Block(parent, name, x, y, w, h, color);
  SetShade(shade, color);
  return shade;
}

void ViewBuilder::SetShade(Image& block, Color color) {
  Application* application = Application::Current();
  PixelGrid grid;
  grid.width = grid.height = 4;
  // One colour fills the 4 by 4 picture, packed with alpha in the top byte, then red, green and
  // blue. Red 255 at alpha 128 becomes 0x80FF0000.
  grid.pixels.assign(16, static_cast<std::uint32_t>(color.a) << 24 | static_cast<std::uint32_t>(color.r) << 16 |
                             static_cast<std::uint32_t>(color.g) << 8 | color.b);
  TexturePtr picture = application ? Texture::FromPixels(application->renderer().native(), grid) : nullptr;
  // The picture already holds the colour and its alpha, so the block itself turns white rather
  // than applying them a second time. This has to be decided before the next line moves the
  // picture away.
  block.color = picture ? colors::White : color;
  block.SetTexture(std::move(picture));
}

Label& ViewBuilder::PageHeading(GameObject& parent, e_Language lid, float page_x) {
  TextStyle style = Style(type_size::Heading, FontFace::SerifBold);
  style.wrap = false;
  style.shrink_to_fit = true;
  // The heading covers 56 to 116 from the top, so the rule at 124 leaves a gap of 8 beneath it.
  Label& heading = LidText(parent, "Heading", lid, style, page_x + layout::PageMargin, 56, kContentWidth, 60);
  Rule(parent, page_x + layout::PageMargin, 124, kContentWidth);
  return heading;
}

}  // namespace tidebook
