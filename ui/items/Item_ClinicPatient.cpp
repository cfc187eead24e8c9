/*
 * Shows one sailor from the patient popup's list with the curable conditions and the time the cure
 * takes. Build adds a condition label to a shared pick row, ScrollCellIndex fills it by index, and
 * a press reports the index back to the popup.
 */
#include "ui/items/Item_ClinicPatient.h"

#include "engine/core/GameObject.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "records/d_Sailor.h"
#include "rules/CrewCalculator.h"
#include "tables/l_ItemBuff.h"
#include "tables/l_Language.h"
#include "ui/frame/ViewBuilder.h"
#include "ui/popups/Popup_ClinicPatient.h"
#include "ui/port/PortLook.h"

namespace tidebook {

Item_ClinicPatient& Item_ClinicPatient::Build(GameObject& node) {
  Item_ClinicPatient& item = node.AddComponent<Item_ClinicPatient>();
  item.row = SailorPickRow::Build(node);
  item.row.button->onClick = [&item] { item.OnClick(); };
  TextStyle debuff = ViewBuilder::Style(type_size::Small, FontFace::Serif, TextAlign::Right, palette::SignalRed);
  debuff.shrink_to_fit = true;
  item.text_debuff = &ViewBuilder::Text(*item.row.obj_detail, "Debuff", "", debuff, 0, 10, SailorPickRow::kWidth - 620, 96);
  return item;
}

void Item_ClinicPatient::ScrollCellIndex(int idx) {
  Item_Base::ScrollCellIndex(idx);
  auto* picker = dynamic_cast<Popup_ClinicPatient*>(parent);
  // Under another parent, or past the end of the list, the row is left as it was.
  if (!picker || idx >= static_cast<int>(picker->list_sailor.size())) return;
  d_Sailor& sailor = *picker->list_sailor[idx];
  row.ShowSailor(sailor);
  std::string names;
  for (const d_Item& item : sailor.list_debuff_curable) {
    if (!item.l_table) continue;
    // Conditions without a table row are skipped before this, so separators stand only between
    // real names: two of them read as "A, B".
    if (!names.empty()) names += ", ";
    names += l_Language::GetLanguage(item.l_table->BuffNameLID());
  }
  text_debuff->SetText(names);
  // The calculator gives the cost for this very sailor, of which only the time is shown here.
  row.text_time->SetText(PortLook::Seconds(CrewCalculator::Calc_ClinicCureCost(sailor).time));
}

void Item_ClinicPatient::OnClick() {
  // The popup gets the position, not the sailor, so it is the one to look the sailor up.
  if (auto* picker = dynamic_cast<Popup_ClinicPatient*>(parent)) picker->Choose(index);
}

}  // namespace tidebook
