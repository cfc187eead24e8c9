/*
 * Lays a captain's card out as a tree of child nodes, then fills it from a sailor table row. Build
 * has to run first, because Initialize writes through the widget pointers it stores without
 * checking them. Initialize keeps the row, has a captain record created from it and shows that
 * record's name, while the class name and story come from the class row with the same class id.
 */
#include "ui/items/Item_Captain.h"

#include "engine/core/GameObject.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Panel.h"
#include "frame/InGameManager.h"
#include "tables/l_Class.h"
#include "tables/l_Sailor.h"
#include "ui/frame/ResourceHelper.h"
#include "ui/frame/Translation.h"
#include "ui/frame/ViewBuilder.h"

namespace tidebook {

namespace {
constexpr float kPortraitSize = 440.0f;
// Centres the square frame on the left page by splitting the leftover width equally between its
// two sides.
constexpr float kPortraitX = (ViewBuilder::kPageWidth - kPortraitSize) / 2;
// The story column leaves room at the page's outer edge for the carousel's next button.
constexpr float kStoryX = ViewBuilder::kPageWidth + layout::PageMargin;
constexpr float kStoryWidth = ViewBuilder::kContentWidth - 150;
}  // namespace

Item_Captain& Item_Captain::Build(GameObject& node) {
  node.transform().size = {kWidth, kHeight};
  Item_Captain& item = node.AddComponent<Item_Captain>();

  GameObject& frame = ViewBuilder::Node(node, "Portrait", kPortraitX, 24, kPortraitSize, kPortraitSize);
  frame.AddComponent<Panel>(Panel::Look::Inset);
  item.image_captain = &ViewBuilder::Node(frame, "Picture", 40, 40, kPortraitSize - 80, kPortraitSize - 80)
                            .AddComponent<Image>();
  item.image_captain->preserve_aspect = true;
  item.image_captain->SetRaycastTarget(false);
  TextStyle class_style = ViewBuilder::LineStyle(type_size::Heading, FontFace::SerifBold, TextAlign::Center, palette::Sea);
  Label& class_name = ViewBuilder::Text(node, "ClassName", "", class_style, kPortraitX - 100, 500, kPortraitSize + 200, 60);
  // The Translation sits on the label's own node, so Initialize hands it a language code instead
  // of finished text.
  item.text_class = &class_name.gameObject().AddComponent<Translation>();

  TextStyle caption = ViewBuilder::Style(type_size::Small, FontFace::Serif, TextAlign::Left, palette::FadedInk);
  caption.wrap = false;
  ViewBuilder::LidText(node, "Caption", e_Language::Captain, caption, kStoryX, 24, kStoryWidth, 34);
  TextStyle name = ViewBuilder::LineStyle(type_size::Title, FontFace::SerifBold);
  name.min_size = type_size::Heading;
  item.text_name = &ViewBuilder::Text(node, "CaptainName", "", name, kStoryX, 60, kStoryWidth, 84);
  ViewBuilder::Rule(node, kStoryX, 156, kStoryWidth);
  TextStyle story = ViewBuilder::Style(type_size::Body);
  story.shrink_to_fit = true;
  // The story gets what is left below its top, 700 - 184 = 516 units, and is allowed to shrink
  // when it is longer.
  Label& story_text = ViewBuilder::Text(node, "Story", "", story, kStoryX, 184, kStoryWidth, kHeight - 184);
  item.text_story = &story_text.gameObject().AddComponent<Translation>();
  return item;
}

void Item_Captain::Initialize(const l_Sailor& data) {
  table_ = &data;
  // The card holds this record by value and Captain() gives out a reference to it, so initialising
  // again replaces what earlier callers see.
  captain_ = InGameManager::I()->CreateCaptain(data);
  const e_ClassType type = data.ClassID();
  // A class id without a row leaves the pointer null, and both texts then get language code 0.
  const l_Class* row = l_Class::First([type](const l_Class& candidate) { return candidate.ClassID() == type; });
  text_class->SetCode(e_Language(row ? row->ClassNameLID() : 0));
  text_story->SetCode(e_Language(row ? row->ShortStoryLID() : 0));
  text_name->SetText(captain_.name);
  image_captain->SetPicture(ResourceHelper::Load_CaptainTexture(data.ClassID()));
}

}  // namespace tidebook
