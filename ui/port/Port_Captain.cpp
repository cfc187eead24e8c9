/*
 * Lays out the captain's view once and fills it from the current story on each refresh. Build
 * places the card, class, name, pet and achievement bar on the left page and the story on the
 * right, leaving the changing texts empty and keeping pointers to them. Refresh writes through
 * those pointers, so it needs a view made by Build and a current story. A press on the pet hands
 * Refresh to the pet popup as a callback, while a press on the achievements goes to the game
 * manager.
 */
#include "ui/port/Port_Captain.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/ProgressBar.h"
#include "frame/ConstField.h"
#include "frame/InGameManager.h"
#include "platform/TextFormat.h"
#include "records/d_Story.h"
#include "tables/l_Class.h"
#include "tables/l_Language.h"
#include "tables/l_Pet.h"
#include "ui/frame/ResourceHelper.h"
#include "ui/frame/UIManager.h"
#include "ui/frame/ViewBuilder.h"
#include "ui/items/Item_Card.h"
#include "ui/popups/Popup_Pet.h"
#include "ui/port/PortLayout.h"
#include "ui/port/PortLook.h"

namespace tidebook {

Port_Captain& Port_Captain::Build(GameObject& view) {
  Port_Captain& captain = view.AddComponent<Port_Captain>();
  const float x = layout::PageMargin;
  const float top = PortLayout::kTop;
  GameObject& card = ViewBuilder::Node(view, "Card", x, top, 280, 280);
  captain.item_card = &Item_Card::Build(card, 280);
  const float text_x = x + 320;
  const float text_w = ViewBuilder::kContentWidth - 320;
  TextStyle kind = ViewBuilder::LineStyle(type_size::Body, FontFace::Serif, TextAlign::Left, palette::FadedInk);
  captain.text_class = &ViewBuilder::Text(view, "Class", "", kind, text_x, top + 10, text_w, 44);
  TextStyle name = ViewBuilder::LineStyle(type_size::Title, FontFace::SerifBold);
  captain.text_name = &ViewBuilder::Text(view, "Name", "", name, text_x, top + 60, text_w, 84);

  GameObject& pet = ViewBuilder::Node(view, "Pet", text_x, top + 170, 112, 112);
  pet.AddComponent<Button>(Button::Look::Parchment).onClick = [&captain] { captain.OnClick_Pet(); };
  // The cat stays in place throughout; Refresh switches only the picture that shares its button,
  // so the faint mark is what remains when there is no pet.
  ViewBuilder::Icon(pet, "Empty", "cat", palette::FadedInk, 26, 26, 60).color.a = 90;
  captain.image_pet = &ViewBuilder::Node(pet, "Icon", 12, 12, 88, 88).AddComponent<Image>();
  captain.image_pet->preserve_aspect = true;
  // Lets a press on the picture reach the pet button it lies on.
  captain.image_pet->SetRaycastTarget(false);

  const float achieve_y = top + 330;
  GameObject& achieve = ViewBuilder::Node(view, "Achievement", x, achieve_y, ViewBuilder::kContentWidth, 140);
  Button& achieve_button = achieve.AddComponent<Button>(Button::Look::Parchment);
  achieve_button.onClick = [&captain] { captain.OnClick_Achievement(); };
  ViewBuilder::Icon(achieve, "Icon", "trophy-cup", palette::Brass, 24, 26, 88);
  TextStyle caption = ViewBuilder::LineStyle(type_size::Body, FontFace::SerifBold);
  ViewBuilder::LidText(achieve, "Caption", PortLook::Text(PortText::Achievement), caption, 132, 20, 460, 44);
  TextStyle percent = ViewBuilder::Style(type_size::Heading, FontFace::GothicBold, TextAlign::Right, palette::Sea);
  percent.wrap = false;
  captain.text_achieve = &ViewBuilder::Text(achieve, "Percent", "", percent, ViewBuilder::kContentWidth - 200, 14, 176, 56);
  ViewBuilder::Node(achieve, "BarBack", 132, 84, ViewBuilder::kContentWidth - 156, 30).AddComponent<Panel>(Panel::Look::Inset);
  // The bar sits 3 inside its back on each side: 135 against 132, 87 against 84, and 6 less in
  // both width and height.
  captain.slider_achieve = &ViewBuilder::Node(achieve, "Bar", 135, 87, ViewBuilder::kContentWidth - 162, 24)
                                .AddComponent<ProgressBar>(0.0f, palette::Brass);

  const float story_x = ViewBuilder::kPageWidth + layout::PageMargin;
  TextStyle heading = ViewBuilder::Style(type_size::Heading, FontFace::SerifBold);
  heading.wrap = false;
  ViewBuilder::LidText(view, "StoryHeading", e_Language::Captain, heading, story_x, top, ViewBuilder::kContentWidth, 60);
  ViewBuilder::Rule(view, story_x, top + 70, ViewBuilder::kContentWidth);
  TextStyle story = ViewBuilder::Style(type_size::Body, FontFace::Serif);
  story.shrink_to_fit = true;
  // The height makes the box end exactly at kViewsBottom, and shrink_to_fit is there for a story
  // too long for it at the normal size.
  captain.text_story = &ViewBuilder::Text(view, "Story", "", story, story_x, top + 96, ViewBuilder::kContentWidth,
                                          PortLayout::kViewsBottom - top - 96);
  return captain;
}

void Port_Captain::Refresh() {
  d_Story& story = PortLook::Story();
  d_Sailor& captain = story.data_captain;
  item_card->Initialize(true, &captain);
  // Can be null, and then the class line is shown empty.
  const l_Class* type = captain.GetClassType();
  text_class->SetText(type ? l_Language::GetLanguage(type->ClassNameLID()) : "");
  text_name->SetText(captain.name);
  const d_Pet* pet = story.Cur_Pet();
  // Both the pet and its table row are needed, since the picture's name comes from the row.
  image_pet->gameObject().SetActive(pet && pet->l_table);
  if (pet && pet->l_table) image_pet->SetPicture(ResourceHelper::Load_PetIcon(pet->l_table->PetAssetName()));
  const float progress = story.data_achievement.GetProgress();
  slider_achieve->SetValue(progress);
  // Rounded down, so 0.996 shows 99 and 100 is kept for the point where the ending below takes
  // over.
  text_achieve->SetText(
      TextFormat::Format(ConstField::FORMAT_PERCENT, static_cast<int>(std::floor(progress * 100.0f))));
  if (type) text_story->SetText(l_Language::GetLanguage(progress >= 1.0f ? type->LongStoryEndingLID() : type->LongStoryLID()));
}

void Port_Captain::OnClick_Achievement() { InGameManager::I()->OpenAchievement(false); }

void Port_Captain::OnClick_Pet() {
  // The callback holds this view, so the view has to outlive the popup's use of it.
  if (auto* popup = UIManager::I()->Show_Popup<Popup_Pet>(eUI_Popup::Popup_Pet)) popup->Initialize([this] { Refresh(); });
}

}  // namespace tidebook
