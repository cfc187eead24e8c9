/*
 * Shows the gift of the current pet and pays it once an advert has been watched. setup_base has to
 * run before setup_ui, because it creates the event and stores the pet that setup_ui draws.
 * OnClick_Ad asks for the advert and leaves a callback behind; when that runs, it either goes
 * through callback_ad, which pays and closes, or pays directly if the popup is no longer open.
 */
#include "ui/popups/Popup_PetEvent.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "frame/ConstField.h"
#include "frame/GameManager.h"
#include "frame/InGameManager.h"
#include "platform/TextFormat.h"
#include "records/d_Pet.h"
#include "records/d_Story.h"
#include "rules/DataController.h"
#include "tables/l_Language.h"
#include "tables/l_Pet.h"
#include "ui/frame/ResourceHelper.h"
#include "ui/frame/ViewBuilder.h"

namespace tidebook {

namespace {
constexpr float kWidth = 900.0f;
constexpr float kHeight = 660.0f;
constexpr float kIconSize = 120.0f;
}  // namespace

void Popup_PetEvent::BuildView(GameObject& view) {
  Popup_PetEvent& popup = view.AddComponent<Popup_PetEvent>();
  GameObject& card = popup.BuildCard(kWidth, kHeight);
  TextStyle heading = ViewBuilder::LineStyle(type_size::Heading, FontFace::SerifBold, TextAlign::Center);
  ViewBuilder::LidText(card, "Title", e_Language::Title_RandomEvent, heading, 140, 44, kWidth - 280, 60);
  ViewBuilder::Rule(card, 64, 114, kWidth - 128);
  Button& close = ViewBuilder::CloseButton(card, kWidth);
  close.onClick = [&popup] { popup.OnClose(); };

  popup.image_pet = &ViewBuilder::Node(card, "Pet", 120, 160, 240, 240).AddComponent<Image>();
  popup.image_pet->preserve_aspect = true;
  popup.image_pet->SetRaycastTarget(false);
  const std::array<const char*, 4> icons = {ViewBuilder::kGoldIcon, "meat", "sparkles", "hammer-nails"};
  const std::array<Color, 4> tints = {palette::Brass, palette::SignalRed, palette::Sea, palette::Ink};
  // All four icons are built on the same spot, and setup_ui leaves the one for the current gift
  // active. The order of the names and tints has to match the values of ePetEvent, since the index
  // is compared with them.
  for (std::size_t i = 0; i < icons.size(); ++i) {
    popup.obj_icons[i] =
        &ViewBuilder::Icon(card, "Gift" + std::to_string(i), icons[i], tints[i], 480, 180, kIconSize).gameObject();
  }
  TextStyle amount = ViewBuilder::Style(type_size::Heading, FontFace::GothicBold, TextAlign::Center);
  amount.vertical_align = TextVerticalAlign::Middle;
  amount.shrink_to_fit = true;
  popup.text_amount = &ViewBuilder::Text(card, "Amount", "", amount, 400, 320, 400, 70);

  Button& watch = ViewBuilder::LidButton(card, "Watch", kWatchAdvert, Button::Look::Ink, (kWidth - 440) / 2,
                                         kHeight - 56 - layout::TouchTarget, 440, "film-projector");
  watch.onClick = [&popup] { popup.OnClick_Ad(); };
}

// The event is created first, so that the pet fetched afterwards can be drawn with it. Without a
// story the pet is null.
void Popup_PetEvent::setup_base() {
  InGameManager::I()->CreatePetEvent();
  d_Story* story = GameManager::I()->DataController()->cur_story();
  pet = story ? story->Cur_Pet() : nullptr;
}

void Popup_PetEvent::setup_ui() {
  // Without a pet or its table row, the picture, icons and amount stay as they are.
  if (!pet || !pet->l_table) return;
  const l_Pet& row = *pet->l_table;
  image_pet->SetPicture(ResourceHelper::Load_PetIcon(row.PetAssetName()));
  // The event type is used as an index: a value of 2 shows obj_icons[2] and hides the other three.
  for (std::size_t i = 0; i < obj_icons.size(); ++i) {
    obj_icons[i]->SetActive(static_cast<int>(i) == static_cast<int>(pet->event_type));
  }
  // Gold and food are formatted as bare numbers, while morale and ship repair are put into a
  // translated sentence.
  switch (pet->event_type) {
    case ePetEvent::Gold: text_amount->SetText(TextFormat::Format(ConstField::FORMAT_3_DOT, row.Gold())); break;
    case ePetEvent::Food: text_amount->SetText(TextFormat::Format(ConstField::FORMAT_3_DOT, row.Food())); break;
    case ePetEvent::Morale:
      text_amount->SetText(TextFormat::Format(l_Language::GetLanguage(e_Language::EventMorale), row.Morale()));
      break;
    case ePetEvent::Ship:
      text_amount->SetText(TextFormat::Format(l_Language::GetLanguage(e_Language::EventShipHP), row.ShipHp()));
      break;
  }
}

void Popup_PetEvent::OnClick_Ad() {
  // A watched advert pays even when the popup went away meanwhile.
  Popup_PetEvent* self = this;
  // The callback may run long after the tap, so it holds the popup's address and makes no
  // assumption that the popup still exists.
  InGameManager::I()->OnPayment(
      ePayment_Type::AD, 0,
      [self] {
        const auto& open = Popup_Base::list_popup();
        // The address is just compared with those of the open popups and is not followed until it
        // is found there. Calling callback_ad without this test could reach a popup that has been
        // destroyed.
        if (std::find(open.begin(), open.end(), self) != open.end()) {
          self->callback_ad();
        } else {
          InGameManager::I()->RewardPetEvent();
        }
      },
      eAdsDisplacement::RandomEvent);
}

// Pays before closing; it expects the popup to be open still.
void Popup_PetEvent::callback_ad() {
  InGameManager::I()->RewardPetEvent();
  OnClose();
}

}  // namespace tidebook
