/*
 * Builds the credits spread, with a section about the icons on the left page and one about the
 * fonts on the right. BuildView lays out both through the same helper, so they line up across the
 * two pages, and wires the back button, which returns to the settings page.
 */
#include "ui/pages/Paper_Credits.h"

#include "engine/core/GameObject.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "ui/frame/UIManager.h"
#include "ui/frame/ViewBuilder.h"

namespace tidebook {

namespace {

constexpr float kSectionY = 170.0f;
constexpr float kIconSize = 120.0f;

// A section: an icon beside its heading, and the text below.
void Section(GameObject& page, const char* name, const char* icon, e_Language heading, e_Language text) {
  // The height is what remains below 170 once the button row and two margins are taken off, so the
  // section ends one margin above the back button. The left page has no button but keeps the same
  // height.
  GameObject& section = ViewBuilder::Node(page, name, layout::PageMargin, kSectionY, ViewBuilder::kContentWidth,
                                          ViewBuilder::kPageHeight - kSectionY - 2 * layout::PageMargin -
                                              layout::TouchTarget);
  ViewBuilder::Icon(section, "Icon", icon, palette::Sea, 0, 0, kIconSize);
  TextStyle heading_style = ViewBuilder::LineStyle(type_size::Heading, FontFace::SerifBold, TextAlign::Left, palette::Sea);
  heading_style.vertical_align = TextVerticalAlign::Middle;
  ViewBuilder::LidText(section, "Heading", heading, heading_style, kIconSize + 32, 0,
                       ViewBuilder::kContentWidth - kIconSize - 32, kIconSize);
  TextStyle body = ViewBuilder::Style(type_size::Body);
  // The text gets the section's height less 120 + 32 = 152 for the icon and the gap; a longer text
  // shrinks to fit instead of reaching the button.
  body.shrink_to_fit = true;
  ViewBuilder::LidText(section, "Text", text, body, 0, kIconSize + 32, ViewBuilder::kContentWidth,
                       section.transform().size.y - kIconSize - 32);
}

}  // namespace

void Paper_Credits::BuildView(GameObject& view) {
  Paper_Credits& paper = view.AddComponent<Paper_Credits>();
  paper.BuildSpread();
  GameObject& left = paper.LeftPage();
  ViewBuilder::PageHeading(left, kTitle, 0);
  Section(left, "Icons", "pencil-brush", kIconsHeading, kIconsText);

  GameObject& right = paper.RightPage();
  Section(right, "Fonts", "quill-ink", kFontsHeading, kFontsText);
  // Set against the right margin: its left edge is the page width less the margin and the button's
  // own 320.
  Button& back = ViewBuilder::LidButton(right, "Back", e_Language::Back, Button::Look::Parchment,
                                        ViewBuilder::kPageWidth - layout::PageMargin - 320,
                                        ViewBuilder::kPageHeight - layout::PageMargin - layout::TouchTarget, 320,
                                        "return-arrow");
  back.onClick = [&paper] { paper.OnClick_Back(); };
}

void Paper_Credits::OnClick_Back() { UIManager::I()->Show_Paper(false, eUI_Paper::Page_Setting); }

}  // namespace tidebook
