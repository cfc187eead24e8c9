/*
 * Fills one row of the sailor popup's stat list. ScrollCellIndex takes a copy of the message at
 * its index and falls back to a default message with an empty value when the parent is another
 * type or the index is out of range.
 */
#include "ui/items/Item_StatSmall.h"

#include "engine/core/GameObject.h"
#include "engine/widgets/Label.h"
#include "frame/ConstField.h"
#include "platform/TextFormat.h"
#include "ui/frame/ViewBuilder.h"

namespace tidebook {

Item_StatSmall& Item_StatSmall::Build(GameObject& cell, float width) {
  cell.transform().size = {width, kHeight};
  Item_StatSmall& item = cell.AddComponent<Item_StatSmall>();
  const ViewBuilder::NameValueLabels labels = ViewBuilder::NameValueRow(cell, width, kHeight, 20, 140.0f, type_size::Body);
  item.text_name = labels.name;
  item.text_value = labels.value;
  return item;
}

void Item_StatSmall::ScrollCellIndex(int idx) {
  Item_Base::ScrollCellIndex(idx);
  parent_popup = dynamic_cast<Popup_SailorInfo*>(parent);
  const bool listed = parent_popup && idx >= 0 && idx < static_cast<int>(parent_popup->list_stat.size());
  message = listed ? parent_popup->list_stat[static_cast<std::size_t>(idx)] : Popup_SailorInfo::StatMessage{};
  text_name->SetText(message.name);
  text_value->SetText(listed ? TextFormat::Format(message.is_percent ? ConstField::FORMAT_PERCENT : "{0}", message.value)
                             : "");
  // An increase wins if both flags are set, and neither flag gives the default colour. The colour
  // is set on every call, because a reused row would otherwise keep that of its last stat.
  const Color color = message.is_increased ? color_increase : message.is_decreased ? color_decrease : color_default;
  text_name->SetColor(color);
  text_value->SetColor(color);
}

}  // namespace tidebook
