/*
 * Builds and fills one row of the guide's topic list. ScrollCellIndex ties the row to a line of
 * the l_Guide table by index, and a touch passes that line's category to the owning popup, which
 * is why OnClick does nothing until both are known.
 */
#include "ui/items/Item_GuideList.h"

#include "engine/core/GameObject.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "tables/l_Guide.h"
#include "tables/l_Language.h"
#include "ui/frame/ViewBuilder.h"
#include "ui/popups/Popup_Guide.h"

namespace tidebook {

namespace {
constexpr float kArrowSize = 48.0f;
}  // namespace

Item_GuideList& Item_GuideList::Build(GameObject& cell, float width) {
  cell.transform().size = {width, kHeight};
  Button& button = cell.AddComponent<Button>(Button::Look::Parchment);
  Item_GuideList& item = cell.AddComponent<Item_GuideList>();
  button.onClick = [&item] { item.OnClick(); };
  ViewBuilder::Icon(cell, "Book", "open-book", palette::Brass, 32, (kHeight - 56) / 2, 56);
  TextStyle name = ViewBuilder::LineStyle(type_size::Body, FontFace::SerifBold);
  name.vertical_align = TextVerticalAlign::Middle;
  // The name starts at 112 and is width - 216 wide, so it ends at width - 104, 24 short of the
  // arrow at width - 80.
  const float text_x = 32 + 56 + 24;
  item.text_name = &ViewBuilder::Text(cell, "Name", "", name, text_x, 0, width - text_x - kArrowSize - 56, kHeight);
  ViewBuilder::Icon(cell, "Arrow", "play-button", palette::FadedInk, width - kArrowSize - 32, (kHeight - kArrowSize) / 2,
                    kArrowSize);
  return item;
}

void Item_GuideList::ScrollCellIndex(int idx) {
  Item_Base::ScrollCellIndex(idx);
  parent_popup = dynamic_cast<Popup_Guide*>(parent);
  const auto& rows = l_Guide::Rows();
  // An index outside the table leaves the row blank and its touch without effect.
  t_guide = idx >= 0 && idx < static_cast<int>(rows.size()) ? &rows[static_cast<std::size_t>(idx)] : nullptr;
  text_name->SetText(t_guide ? l_Language::GetLanguage(t_guide->GuideTypeTitleLID()) : "");
}

void Item_GuideList::OnClick() {
  if (t_guide && parent_popup) parent_popup->OnClick_Guide(t_guide->GuideCategory());
}

}  // namespace tidebook
