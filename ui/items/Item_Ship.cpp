/*
 * Builds a ship badge and fills it from a ship record. Build creates the child nodes and stores
 * pointers to their widgets in the component, so it has to run before Initialize, which only
 * writes through those pointers. Initialize sets every changing part again, so one badge can be
 * filled repeatedly.
 */
#include "ui/items/Item_Ship.h"

#include "engine/core/GameObject.h"
#include "engine/render/Palette.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "records/d_Ship.h"
#include "services/utility/EnumNames.h"
#include "tables/l_Ship.h"
#include "ui/frame/ResourceHelper.h"
#include "ui/frame/ViewBuilder.h"
#include "ui/port/PortLook.h"

namespace tidebook {

namespace {
constexpr float kLevelHeight = 48.0f;
constexpr float kMarkSize = 160.0f;
}  // namespace

Item_Ship& Item_Ship::Build(GameObject& node) {
  node.transform().size = {kWidth, kHeight};
  Item_Ship& item = node.AddComponent<Item_Ship>();
  GameObject& picture = ViewBuilder::Node(node, "Picture", 0, 0, kWidth, kHeight - kLevelHeight);
  item.image_ship = &picture.AddComponent<Image>();
  item.image_ship->preserve_aspect = true;
  item.image_ship->SetRaycastTarget(false);
  TextStyle level = ViewBuilder::LineStyle(type_size::Body, FontFace::SerifBold, TextAlign::Center, palette::FadedInk);
  item.text_level = &ViewBuilder::Text(node, "Level", "", level, 0, kHeight - kLevelHeight, kWidth, kLevelHeight);
  // The mark is centred on the picture area, not on the whole badge: x is (520 - 160) / 2 = 180
  // and y is (320 - 48 - 160) / 2 = 56.
  item.obj_sunken = &ViewBuilder::Icon(node, "Sunken", "sinking-ship", palette::SignalRed, (kWidth - kMarkSize) / 2,
                                       (kHeight - kLevelHeight - kMarkSize) / 2, kMarkSize)
                         .gameObject();
  return item;
}

void Item_Ship::Initialize(const d_Ship& ship) {
  // A ship with no table row gives an empty type name instead of dereferencing a null pointer.
  const std::string type = ship.l_cur_table ? EnumName(ship.l_cur_table->ShipType()) : "";
  image_ship->SetPicture(ResourceHelper::Load_ShipArt(type, ship.lv));
  // A sunken hull is drawn faded under its mark.
  image_ship->color = ship.Is_Sunken() ? palette::FadedInk.WithAlpha(0.45f) : colors::White;
  text_level->SetText(PortLook::Level(ship.lv));
  obj_sunken->SetActive(ship.Is_Sunken());
}

}  // namespace tidebook
