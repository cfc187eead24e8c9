/*
 * Shows one story slot and opens the selection popup when it is clicked. Build lays two full-size
 * layers over each other, one for a story in use and one for an empty or locked slot, and
 * Initialize decides which is visible. In a list, ScrollCellIndex finds the story for the index
 * and hands it to Initialize; a copy outside the list can be filled through Initialize directly.
 */
#include "ui/items/Item_Story.h"

#include "engine/core/GameObject.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Panel.h"
#include "frame/GameManager.h"
#include "platform/TextFormat.h"
#include "records/d_Story.h"
#include "rules/DataController.h"
#include "services/LocalText.h"
#include "services/utility/EnumNames.h"
#include "tables/l_Language.h"
#include "ui/frame/ResourceHelper.h"
#include "ui/frame/UIManager.h"
#include "ui/frame/ViewBuilder.h"
#include "ui/pages/Paper_Story.h"
#include "ui/popups/Popup_SelectStory.h"

namespace tidebook {

Item_Story& Item_Story::Build(GameObject& node) {
  node.transform().size = {kWidth, kHeight};
  Button& button = node.AddComponent<Button>(Button::Look::Parchment);
  Item_Story& item = node.AddComponent<Item_Story>();
  item.button = &button;
  button.onClick = [&item] { item.OnClickSelect(); };

  GameObject& unlock = ViewBuilder::Node(node, "Story", 0, 0, kWidth, kHeight);
  GameObject& frame = ViewBuilder::Node(unlock, "Portrait", 24, 20, 128, 128);
  frame.AddComponent<Panel>(Panel::Look::Inset);
  item.image_icon = &ViewBuilder::Node(frame, "Icon", 14, 14, 100, 100).AddComponent<Image>();
  item.image_icon->preserve_aspect = true;
  // The picture ignores the pointer so that a press on it reaches the button covering the whole
  // row.
  item.image_icon->SetRaycastTarget(false);
  TextStyle name = ViewBuilder::LineStyle(type_size::Heading, FontFace::SerifBold);
  item.text_name = &ViewBuilder::Text(unlock, "Name", "", name, 184, 30, 600, 60);
  TextStyle sail = ViewBuilder::LineStyle(type_size::Body, FontFace::Serif, TextAlign::Left, palette::Sea);
  item.text_sail = &ViewBuilder::Text(unlock, "Sail", "", sail, 184, 100, 600, 42);
  item.obj_unlock = &unlock;

  GameObject& lock = ViewBuilder::Node(node, "Lock", 0, 0, kWidth, kHeight);
  TextStyle empty = ViewBuilder::Style(type_size::Heading, FontFace::Serif, TextAlign::Center, palette::FadedInk);
  empty.vertical_align = TextVerticalAlign::Middle;
  // The text keeps 160 free on both sides, leaving 820 - 320 = 500; the padlock ends at 40 + 100 =
  // 140 and so stays clear of it.
  ViewBuilder::LidText(lock, "Empty", e_Language::Empty, empty, 160, 0, kWidth - 320, kHeight);
  item.obj_lock = &lock;
  item.obj_lock_image = &ViewBuilder::Icon(lock, "Padlock", "padlock", palette::FadedInk, 40, 34, 100).gameObject();
  return item;
}

void Item_Story::ScrollCellIndex(int idx) {
  Item_Base::ScrollCellIndex(idx);
  auto& stories = GameManager::I()->DataController()->list_story();
  // Any index past the end of the list is a locked slot: with three entries, 0 to 2 are slots and
  // 3 is locked. An entry inside the list may hold a null pointer, which Initialize shows as
  // empty.
  const bool locked = idx >= static_cast<int>(stories.size());
  Initialize(locked ? nullptr : stories[idx].get(), locked);
}

void Item_Story::Initialize(d_Story* data, bool _lock) {
  story_data = data;
  is_lock = _lock;
  auto* page = dynamic_cast<Paper_Story*>(parent);
  // Without a Paper_Story as parent the item counts as continuing, has no temporary captain and
  // takes no clicks.
  is_continue = page ? page->Is_Continue() : true;
  temp_captain = page ? page->Temp_Captain : nullptr;
  button->SetInteractable(page != nullptr);
  // A copy shown on its own (the title, the slot popup) is not a button at all.
  button->look = page ? Button::Look::Parchment : Button::Look::Bare;
  // Data outweighs the lock flag: a story that is present is shown as activated even if _lock is
  // true.
  state = data ? eStoryState::Activated : (_lock ? eStoryState::Lock : eStoryState::Empty);
  obj_lock->SetActive(state != eStoryState::Activated);
  // The layer with the empty text serves both other states; only the padlock tells a locked slot
  // from an empty one.
  obj_lock_image->SetActive(state == eStoryState::Lock);
  obj_unlock->SetActive(state == eStoryState::Activated);
  // The lines below dereference data, which is non-null only in the activated state. Old texts may
  // stay in the labels, but their layer is hidden.
  if (state != eStoryState::Activated) return;
  text_name->SetText(TextFormat::Format(l_Language::GetLanguage(e_Language::CapainName), data->data_captain.name));
  std::string sail = LocalText::VoyageCount(data->total_sail_count);
  // The days at sea are added after the voyage count only while a voyage is under way.
  if (data->Is_Sailing()) {
    sail.push_back(' ');
    sail += TextFormat::Format(l_Language::GetLanguage(e_Language::DaysCount), data->data_sail.sail_days);
  }
  text_sail->SetText(sail);
  image_icon->SetPicture(ResourceHelper::Load_SailorIcon(EnumName(data->data_captain.Type())));
}

void Item_Story::OnClickSelect() {
  // When continuing, an empty slot holds nothing to open, so the click is dropped. A locked slot
  // still opens the popup, which is told about the lock.
  if (is_continue && state == eStoryState::Empty) return;
  if (auto* popup = UIManager::I()->Show_Popup<Popup_SelectStory>(eUI_Popup::Popup_SelectStory)) {
    popup->Initialize(story_data, temp_captain, is_lock, is_continue, index);
  }
}

}  // namespace tidebook
