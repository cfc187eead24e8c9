/*
 * Builds a list row for an achievement and fills it for a given index. Build creates the widgets
 * once and must run first, because ScrollCellIndex writes to them unchecked. The data comes from
 * the popup that owns the list, and each call sets every shown part again, so a reused row keeps
 * nothing of its former entry.
 */
#include "ui/items/Item_Achievement.h"

#include "engine/core/GameObject.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/ProgressBar.h"
#include "frame/ConstField.h"
#include "platform/TextFormat.h"
#include "records/d_Achievement.h"
#include "tables/l_Achievement.h"
#include "tables/l_Language.h"
#include "ui/frame/ViewBuilder.h"
#include "ui/popups/Popup_Achievement.h"

namespace tidebook {

namespace {
// Everything stays inside the card's brass frame.
constexpr float kInset = 32.0f;
constexpr float kMarkSize = 64.0f;
constexpr float kProgressWidth = 180.0f;
}  // namespace

Item_Achievement& Item_Achievement::Build(GameObject& cell, float width) {
  cell.transform().size = {width, kHeight};
  cell.AddComponent<Panel>(Panel::Look::Card);
  Item_Achievement& item = cell.AddComponent<Item_Achievement>();
  item.obj_complete = &ViewBuilder::Icon(cell, "Complete", "check-mark", palette::Moss, kInset, (kHeight - kMarkSize) / 2,
                                         kMarkSize)
                           .gameObject();
  const float text_x = kInset + kMarkSize + 20;
  const float text_w = width - text_x - kInset;
  TextStyle name = ViewBuilder::LineStyle(type_size::Body, FontFace::SerifBold);
  item.text_achi_name = &ViewBuilder::Text(cell, "Name", "", name, text_x, 18, text_w, 42);
  // The bar gives up the count's width and a gap of 24. In a row 900 wide the texts start at 116
  // and have 752: the bar runs from 116 to 664 and the count from 688 to 868, which is the inset
  // from the right edge.
  GameObject& bar = ViewBuilder::Node(cell, "Progress", text_x, 70, text_w - kProgressWidth - 24, 20);
  item.slider = &bar.AddComponent<ProgressBar>(0.0f, palette::Sea);
  TextStyle count = ViewBuilder::LineStyle(type_size::Small, FontFace::GothicBold, TextAlign::Right);
  count.vertical_align = TextVerticalAlign::Middle;
  item.text_progress =
      &ViewBuilder::Text(cell, "ProgressText", "", count, text_x + text_w - kProgressWidth, 62, kProgressWidth, 36);
  return item;
}

void Item_Achievement::ScrollCellIndex(int idx) {
  Item_Base::ScrollCellIndex(idx);
  parent_popup = dynamic_cast<Popup_Achievement*>(parent);
  // With another kind of parent, or a popup without data, the row goes blank: no mark, empty texts
  // and a bar at zero.
  d_achi = parent_popup ? parent_popup->d_achi : nullptr;
  const bool listed = d_achi && idx >= 0 && idx < static_cast<int>(d_achi->list_achievement.size());
  t_achi = listed ? d_achi->list_achievement[static_cast<std::size_t>(idx)] : nullptr;
  // The goals are a separate list with its own length check, so an achievement without an entry
  // there counts as not reached.
  is_complete = listed && idx < static_cast<int>(d_achi->list_goal.size()) &&
                d_achi->list_goal[static_cast<std::size_t>(idx)];
  progress = t_achi ? d_achi->GetAchievement_Progress(t_achi) : 0.0f;
  obj_complete->SetActive(is_complete);
  text_achi_name->SetText(t_achi ? l_Language::GetLanguage(t_achi->AchievementLID()) : "");
  slider->SetValue(progress);
  text_progress->SetText(t_achi ? TextFormat::Format(ConstField::FORMAT_COUNT_2, d_achi->GetAchievement_Value(*t_achi),
                                                     t_achi->AchievementGoal())
                                : "");
}

}  // namespace tidebook
