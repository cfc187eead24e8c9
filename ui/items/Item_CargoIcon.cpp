/*
 * Shows one entry of the current ship's hold as an icon in a card. Build fits the picture to the
 * cell, and ScrollCellIndex picks the cargo by index each time the cell is given a new place.
 */
#include "ui/items/Item_CargoIcon.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Panel.h"
#include "frame/GameManager.h"
#include "records/d_Story.h"
#include "rules/DataController.h"
#include "tables/l_Cargo.h"
#include "ui/frame/ResourceHelper.h"
#include "ui/frame/ViewBuilder.h"

namespace tidebook {

namespace {
// Inside the card's brass frame.
constexpr float kInset = 20.0f;
}  // namespace

Item_CargoIcon& Item_CargoIcon::Build(GameObject& cell, float width, float height) {
  cell.transform().size = {width, height};
  cell.AddComponent<Panel>(Panel::Look::Card);
  Item_CargoIcon& item = cell.AddComponent<Item_CargoIcon>();
  // The shorter side decides, so the icon stays square: a cell of 160 by 120 gives 120 - 40 = 80,
  // placed at 40, 20.
  const float size = std::min(width, height) - 2 * kInset;
  item.image_icon =
      &ViewBuilder::Node(cell, "Icon", (width - size) / 2, (height - size) / 2, size, size).AddComponent<Image>();
  item.image_icon->preserve_aspect = true;
  item.image_icon->SetRaycastTarget(false);
  return item;
}

void Item_CargoIcon::ScrollCellIndex(int idx) {
  Item_Base::ScrollCellIndex(idx);
  d_Story* story = GameManager::I()->DataController()->cur_story();
  const d_Ship* ship = story ? story->Cur_Ship() : nullptr;
  // No story, no ship or an index outside the hold leaves this null, and the cell then gets an
  // empty picture.
  t_cargo = ship && idx >= 0 && idx < static_cast<int>(ship->list_cargo.size())
                ? ship->list_cargo[static_cast<std::size_t>(idx)]
                : nullptr;
  image_icon->SetPicture(t_cargo ? ResourceHelper::Load_CargoIcon(t_cargo->CargoIcon()) : Picture{});
}

}  // namespace tidebook
