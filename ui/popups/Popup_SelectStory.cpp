/*
 * Asks for confirmation of what a press on a story slot will do, and then does it. Initialize
 * stores the slot's state and picks the matching title, and OnClick_OK later branches on the same
 * stored flags: unlock by advert, continue, or create a story with the chosen captain. Initialize
 * must therefore run before OK can be pressed.
 */
#include "ui/popups/Popup_SelectStory.h"

#include "engine/core/GameObject.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "frame/InGameManager.h"
#include "platform/TextFormat.h"
#include "records/d_Sailor.h"
#include "services/AnalysisManager.h"
#include "tables/l_Language.h"
#include "ui/frame/Paper_Base.h"
#include "ui/frame/UIManager.h"
#include "ui/frame/ViewBuilder.h"
#include "ui/items/Item_Story.h"
#include "ui/port/PortLook.h"

namespace tidebook {

namespace {
constexpr float kWidth = 960.0f;
constexpr float kHeight = 560.0f;
}  // namespace

void Popup_SelectStory::BuildView(GameObject& view) {
  Popup_SelectStory& popup = view.AddComponent<Popup_SelectStory>();
  GameObject& card = popup.BuildCard(kWidth, kHeight);
  TextStyle heading = ViewBuilder::Style(type_size::Heading, FontFace::SerifBold, TextAlign::Center);
  heading.shrink_to_fit = true;
  // The four titles share one rectangle, so Initialize must not show more than one.
  auto title = [&](const char* name, e_Language lid) {
    return &ViewBuilder::LidText(card, name, lid, heading, 60, 48, kWidth - 120, 110).gameObject();
  };
  popup.obj_title_overwrite = title("TitleOverwrite", e_Language::OverwriteStoryMsg);
  popup.obj_title_new = title("TitleNew", e_Language::NewStoryMsg);
  popup.obj_title_play = title("TitlePlay", e_Language::ContinueStoryMsg);
  popup.obj_title_unlock = title("TitleUnlock", e_Language::UnlockStoryMsg);
  ViewBuilder::Rule(card, 60, 170, kWidth - 120);
  GameObject& slot = ViewBuilder::Node(card, "Slot", (kWidth - Item_Story::kWidth) / 2, 196, Item_Story::kWidth,
                                       Item_Story::kHeight);
  popup.item_story = &Item_Story::Build(slot);
  // A new story's page is blank: it says whose story will fill it rather than "Empty".
  TextStyle blank = ViewBuilder::Style(type_size::Body, FontFace::Serif, TextAlign::Center, palette::Ink);
  blank.vertical_align = TextVerticalAlign::Middle;
  popup.text_blank = &ViewBuilder::Text(card, "Blank", "", blank, 80, 196, kWidth - 160, Item_Story::kHeight);
  Button& close = ViewBuilder::CloseButton(card, kWidth);
  close.onClick = [&popup] { popup.OnClose(); };
  Button& ok = ViewBuilder::LidButton(card, "OK", e_Language::OK, Button::Look::Ink, (kWidth - 360) / 2, 420, 360);
  ok.onClick = [&popup] { popup.OnClick_OK(); };
  // The advert mark is a child of the OK button and shows only for a locked slot.
  popup.obj_Ads = &ViewBuilder::Icon(ok.gameObject(), "Ads", "film-projector", palette::Brass, 24, 16, 56).gameObject();
}

// The arguments choose the case. A record without _continue means overwriting, and with it playing
// on; no record means unlocking if _lock is set, otherwise a new story unless _continue is set.
// These conditions exclude one another.
void Popup_SelectStory::Initialize(d_Story* data, d_Sailor* _captain, bool _lock, bool _continue, int _index) {
  s_data = data;
  temp_cap = _captain;
  is_locked = _lock;
  is_continue = _continue;
  index = _index;
  obj_title_overwrite->SetActive(data && !_continue);
  obj_title_new->SetActive(!data && !_continue && !_lock);
  obj_title_play->SetActive(data && _continue);
  obj_title_unlock->SetActive(!data && _lock);
  obj_Ads->SetActive(!data && _lock);
  item_story->Initialize(data, _lock);
  // The same condition as for the new story title: the slot item gives way to the text page on the
  // same spot.
  const bool blank = !data && !_continue && !_lock;
  item_story->gameObject().SetActive(!blank);
  text_blank->gameObject().SetActive(blank);
  // Without a captain the page is formatted with an empty name.
  const std::string captain = _captain ? _captain->name : std::string();
  text_blank->SetText(TextFormat::Format(l_Language::GetLanguage(PortLook::Text(PortText::BlankStoryPage)), captain));
}

void Popup_SelectStory::OnClick_OK() {
  InGameManager& game = *InGameManager::I();
  // The lock is tested first, so a locked slot never reaches the calls that select or create a
  // story.
  if (is_locked) {
    // The advert ends after this popup has gone, so the reward touches only the records and
    // whichever paper is showing then. It opens the next free slot, whichever lock was touched.
    game.OnPayment(
        ePayment_Type::AD, 0,
        [] {
          InGameManager::I()->AddStorySlot();
          if (Paper_Base* paper = UIManager::I()->Get_Current_Paper()) paper->RefreshPaper();
        },
        eAdsDisplacement::SaveSlotUnlock);
    OnClose();
    return;
  }
  if (is_continue) {
    // The game view opens only if the story could be selected; the popup closes either way.
    if (game.SelectStory(index)) UIManager::I()->Show_InGame();
    OnClose();
    return;
  }
  // With no captain to start with, the press does nothing and the popup stays open.
  if (!temp_cap) return;
  // Serves both a new story and an overwritten one, as both go by the slot index. The game view
  // and the analysis event depend on success, the closing does not.
  if (game.CreateStory(index, *temp_cap)) {
    UIManager::I()->Show_InGame();
    AnalysisManager::I()->SendEvent(eAnalysisCode::Save_Slot_Select_00);
  }
  OnClose();
}

}  // namespace tidebook
