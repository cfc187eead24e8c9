/*
 * Shows one candidate for a morale cure in the crew picker. The common row comes from
 * SailorPickRow, and Build adds two morale icons with an arrow between them to its detail area.
 * The sailor and the slot both come from the parent popup, and a click hands the row's index back
 * to it.
 */
#include "ui/items/Item_TavernCrew.h"

#include "engine/core/GameObject.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "records/d_Sailor.h"
#include "records/d_Story.h"
#include "tables/l_Port.h"
#include "ui/frame/ResourceHelper.h"
#include "ui/frame/ViewBuilder.h"
#include "ui/popups/Popup_TavernCrew.h"
#include "ui/port/PortLook.h"

namespace tidebook {

Item_TavernCrew& Item_TavernCrew::Build(GameObject& node) {
  Item_TavernCrew& item = node.AddComponent<Item_TavernCrew>();
  item.row = SailorPickRow::Build(node);
  item.row.button->onClick = [&item] { item.OnClick(); };
  GameObject& detail = *item.row.obj_detail;
  // Makes both icons alike, with the pointer ignored so that presses reach the row's button. They
  // span 110 to 190 and 270 to 350, and the arrow from 210 to 250 leaves 20 on each side.
  auto morale = [&detail](const char* name, float x) {
    Image& image = ViewBuilder::Node(detail, name, x, 10, 80, 80).AddComponent<Image>();
    image.preserve_aspect = true;
    image.SetRaycastTarget(false);
    return &image;
  };
  item.image_morale_now = morale("MoraleNow", 110);
  ViewBuilder::Icon(detail, "Arrow", "fast-forward-button", palette::Brass, 210, 30, 40);
  item.image_morale_next = morale("MoraleNext", 270);
  return item;
}

void Item_TavernCrew::ScrollCellIndex(int idx) {
  Item_Base::ScrollCellIndex(idx);
  auto* picker = dynamic_cast<Popup_TavernCrew*>(parent);
  // Without a picker, or past the end of its list, the row keeps its former content.
  if (!picker || idx >= static_cast<int>(picker->list_sailor.size())) return;
  d_Sailor& sailor = *picker->list_sailor[idx];
  row.ShowSailor(sailor);
  const d_TavernSlot& slot = PortLook::Story().data_tavern.list_slot.at(picker->slot_index);
  image_morale_now->SetPicture(ResourceHelper::Load_MoraleIcon(sailor.GetMoraleLevel()));
  // The slot works out a morale value from the sailor's present one, and GetMoraleLevel turns that
  // value into the level for the second icon.
  const std::int32_t cure = slot.GetCureMorale(sailor.GetFinalStat(e_EffectType::Morale));
  image_morale_next->SetPicture(ResourceHelper::Load_MoraleIcon(sailor.GetMoraleLevel(cure)));
  row.text_time->SetText(PortLook::Seconds(slot.l_table->Time()));
}

void Item_TavernCrew::OnClick() {
  if (auto* picker = dynamic_cast<Popup_TavernCrew*>(parent)) picker->Choose(index);
}

}  // namespace tidebook
