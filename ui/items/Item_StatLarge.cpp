/*
 * Fills one row of the level popup's stat list. ScrollCellIndex copies the message at its index
 * from the parent popup, then writes the name, the formatted value and the colour.
 */
#include "ui/items/Item_StatLarge.h"

#include "engine/core/GameObject.h"
#include "engine/widgets/Label.h"
#include "frame/ConstField.h"
#include "platform/TextFormat.h"
#include "ui/frame/ViewBuilder.h"

namespace tidebook {

Item_StatLarge& Item_StatLarge::Build(GameObject& cell, float width) {
  cell.transform().size = {width, kHeight};
  Item_StatLarge& item = cell.AddComponent<Item_StatLarge>();
  const ViewBuilder::NameValueLabels labels = ViewBuilder::NameValueRow(cell, width, kHeight, 24, 180.0f, type_size::Heading);
  item.text_name = labels.name;
  item.text_value = labels.value;
  return item;
}

std::string Item_StatLarge::FormatValue(const Popup_Level::StatMessage& row) {
  // Only an increase takes the plus format. A decrease is printed as it is, so its minus sign has
  // to come from the value: -3 with is_percent set gives "-3%".
  std::string text = TextFormat::Format(row.is_increased ? ConstField::FORMAT_PLUS : "{0}", row.value);
  if (row.is_percent) text += "%";
  return text;
}

void Item_StatLarge::ScrollCellIndex(int idx) {
  Item_Base::ScrollCellIndex(idx);
  parent_popup = dynamic_cast<Popup_Level*>(parent);
  // A parent of another type or an index outside the list gives a default message and an empty
  // value.
  const bool listed = parent_popup && idx >= 0 && idx < static_cast<int>(parent_popup->list_stat.size());
  message = listed ? parent_popup->list_stat[static_cast<std::size_t>(idx)] : Popup_Level::StatMessage{};
  text_name->SetText(message.name);
  text_value->SetText(listed ? FormatValue(message) : "");
  text_value->SetColor(message.is_increased ? color_increase : color_decrease);
}

}  // namespace tidebook
