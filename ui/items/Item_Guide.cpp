/*
 * Builds and fills the cell that shows one guide page. Build stacks three complete layouts at the
 * same spot, and ScrollCellIndex later takes the page from the owning popup's list, turns on the
 * one layout its topic asks for and writes the page into it. PreferredHeight reads which layout is
 * active, so it answers for the entry filled in last. A cell can be filled again for another
 * index, so each fill overwrites or clears what the last one left.
 */
#include "ui/items/Item_Guide.h"

#include "engine/core/GameObject.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Panel.h"
#include "tables/l_Guide.h"
#include "tables/l_GuideContents.h"
#include "tables/l_Language.h"
#include "ui/frame/ResourceHelper.h"
#include "ui/frame/ViewBuilder.h"
#include "ui/popups/Popup_Guide.h"

namespace tidebook {

namespace {

constexpr float kMargin = 40.0f;
constexpr float kTitleHeight = 60.0f;
constexpr float kBandHeight = 220.0f;

TextStyle TitleStyle() {
  return ViewBuilder::LineStyle(type_size::Heading, FontFace::SerifBold);
}

// The description boxes have a fixed height and the cell does not grow with its text, so a long
// page shrinks instead.
TextStyle DescStyle() {
  TextStyle style = ViewBuilder::Style(type_size::Body);
  style.shrink_to_fit = true;
  return style;
}

// Returns the inner image, not the panel around it: callers swap the picture later while the frame
// stays as built.
Image& PictureFrame(GameObject& parent, float x, float y, float w, float h) {
  GameObject& frame = ViewBuilder::Node(parent, "Picture", x, y, w, h);
  frame.AddComponent<Panel>(Panel::Look::Inset);
  Image& image = ViewBuilder::Node(frame, "Icon", 16, 16, w - 32, h - 32).AddComponent<Image>();
  image.preserve_aspect = true;
  image.SetRaycastTarget(false);
  return image;
}

}  // namespace

Item_Guide& Item_Guide::Build(GameObject& cell, float width, float height) {
  cell.transform().size = {width, height};
  cell.AddComponent<Panel>(Panel::Look::Card);
  Item_Guide& item = cell.AddComponent<Item_Guide>();
  item.layout = &ViewBuilder::Node(cell, "Layout", 0, 0, width, height);
  // The layouts share the cell's height here, but each keeps its own field because PreferredHeight
  // answers per layout.
  item.height_type1 = height;
  item.height_type2 = height;
  item.height_type3 = height;
  const float inner = width - 2 * kMargin;

  // The picture on the left, the title and text beside it.
  GameObject& type1 = ViewBuilder::Node(*item.layout, "Type1", 0, 0, width, item.height_type1);
  // The picture is a square as high as the cell less both margins. With a height of 600 it is 520
  // wide and the text starts at 40 + 520 + 40 = 600, so the cell must be more than 40 wider than
  // it is high to leave room for text.
  const float picture = item.height_type1 - 2 * kMargin;
  item.image_icon_type1 = &PictureFrame(type1, kMargin, kMargin, picture, picture);
  const float text_x = kMargin + picture + kMargin;
  const float text_w = width - text_x - kMargin;
  item.text_name_type1 = &ViewBuilder::Text(type1, "Name", "", TitleStyle(), text_x, kMargin, text_w, kTitleHeight);
  ViewBuilder::Rule(type1, text_x, kMargin + kTitleHeight + 8, text_w);
  const float desc_y = kMargin + kTitleHeight + 32;
  item.text_desc_type1 = &ViewBuilder::Text(type1, "Desc", "", DescStyle(), text_x, desc_y, text_w,
                                            item.height_type1 - desc_y - kMargin);
  item.obj_type1 = &type1;

  // A picture band across the top, the title and text below.
  GameObject& type2 = ViewBuilder::Node(*item.layout, "Type2", 0, 0, width, item.height_type2);
  item.image_icon_type2 = &PictureFrame(type2, kMargin, kMargin, inner, kBandHeight);
  // The title lands at 40 + 220 + 24 = 284 and the text at 284 + 60 + 16 = 360. With the bottom
  // margin that leaves height - 400 for the text, so this layout needs a cell higher than 400.
  const float title2_y = kMargin + kBandHeight + 24;
  item.text_name_type2 = &ViewBuilder::Text(type2, "Name", "", TitleStyle(), kMargin, title2_y, inner, kTitleHeight);
  const float desc2_y = title2_y + kTitleHeight + 16;
  item.text_desc_type2 = &ViewBuilder::Text(type2, "Desc", "", DescStyle(), kMargin, desc2_y, inner,
                                            item.height_type2 - desc2_y - kMargin);
  item.obj_type2 = &type2;

  // The text alone.
  GameObject& type3 = ViewBuilder::Node(*item.layout, "Type3", 0, 0, width, item.height_type3);
  item.text_name_type3 = &ViewBuilder::Text(type3, "Name", "", TitleStyle(), kMargin, kMargin, inner, kTitleHeight);
  ViewBuilder::Rule(type3, kMargin, kMargin + kTitleHeight + 8, inner);
  const float desc3_y = kMargin + kTitleHeight + 32;
  item.text_desc_type3 = &ViewBuilder::Text(type3, "Desc", "", DescStyle(), kMargin, desc3_y, inner,
                                            item.height_type3 - desc3_y - kMargin);
  item.obj_type3 = &type3;
  return item;
}

void Item_Guide::ScrollCellIndex(int idx) {
  Item_Base::ScrollCellIndex(idx);
  // With any other kind of parent this is null, and the cell falls back to the text-only layout
  // with empty strings.
  parent_popup = dynamic_cast<Popup_Guide*>(parent);
  t_guide_type = parent_popup ? parent_popup->CurGuide() : nullptr;
  const auto* pages = parent_popup ? &parent_popup->list_guide_desc : nullptr;
  t_guide = pages && idx >= 0 && idx < static_cast<int>(pages->size()) ? (*pages)[static_cast<std::size_t>(idx)] : nullptr;
  const int type = t_guide_type ? t_guide_type->GuideType() : 3;
  obj_type1->SetActive(type == 1);
  obj_type2->SetActive(type == 2);
  // Takes every value except 1 and 2, so exactly one layout is on even for a type with no layout
  // of its own.
  obj_type3->SetActive(type != 1 && type != 2);
  // Must come after the SetActive calls, since PreferredHeight goes by the active flags.
  layout->transform().size.y = PreferredHeight();

  const std::string title = t_guide ? l_Language::GetLanguage(t_guide->ContentsTitleLID()) : "";
  const std::string text = t_guide ? l_Language::GetLanguage(t_guide->ContentsLID()) : "";
  for (Label* name : {text_name_type1, text_name_type2, text_name_type3}) name->SetText(title);
  for (Label* desc : {text_desc_type1, text_desc_type2, text_desc_type3}) desc->SetText(text);
  // Only the layout on show loads the page's picture; the text-only layout has none.
  Image* shown_icon = type == 1 ? image_icon_type1 : type == 2 ? image_icon_type2 : nullptr;
  // The other image gets an empty Picture, so a reused cell does not hold on to its former page's
  // picture.
  for (Image* icon : {image_icon_type1, image_icon_type2}) {
    icon->SetPicture(icon == shown_icon && t_guide ? ResourceHelper::Load_Icon(t_guide->IconName()) : Picture{});
  }
}

float Item_Guide::PreferredHeight() const {
  if (obj_type1->activeSelf()) return height_type1;
  if (obj_type2->activeSelf()) return height_type2;
  return height_type3;
}

}  // namespace tidebook
