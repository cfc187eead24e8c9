/*
 * Registers a view template for each ship type and fills it with drawn art or, if that art is a
 * placeholder, with an icon over waves. Both paths name the picture node "Figure", which ShowLevel
 * looks up later to swap in another level's art. Build itself asks for level 1, so ShowLevel has
 * to come after it.
 */
#include "ui/port/ShipFigure.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/ViewRegistry.h"
#include "engine/widgets/Image.h"
#include "services/utility/EnumNames.h"
#include "tables/e_ShipType.h"
#include "ui/frame/ResourceHelper.h"
#include "ui/frame/ViewBuilder.h"

namespace tidebook {

namespace {
constexpr float kSize = 520.0f;
}  // namespace

void ShipFigure::RegisterAll() {
  for (const auto& entry : EnumNames<e_ShipType>::entries) {
    const std::string name(entry.name);
    // The lambda keeps its own copy of the name, because the loop's string is gone once the
    // iteration ends.
    ViewRegistry::Instance().Register("Prefabs/UI/Ship/" + name, [name](GameObject& view) { Build(view, name); });
  }
}

void ShipFigure::Build(GameObject& view, const std::string& ship_name) {
  ViewBuilder::Fill(view, kSize, kSize);
  // The drawn ship brings its own water; the level is the opener's to set (ShowLevel).
  if (Picture drawn = ResourceHelper::Load_ShipArt(ship_name, 1); !drawn.placeholder) {
    Image& ship = ViewBuilder::Node(view, "Figure", 0, 0, kSize, kSize).AddComponent<Image>(drawn);
    ship.preserve_aspect = true;
    ship.SetRaycastTarget(false);
    return;
  }
  // A row of small waves under the hull, all inside the figure's square.
  constexpr int kWaves = 3;
  // 520 / 3 is about 173.3, so waves start at 0, 173.3 and 346.7; placed at 343.2, they end near
  // 516.5.
  constexpr float kWave = kSize / kWaves;
  for (int i = 0; i < kWaves; ++i) {
    ViewBuilder::Icon(view, "Water" + std::to_string(i), "big-wave", palette::Sea, i * kWave, kSize * 0.66f, kWave)
        .color.a = 110;
  }
  Image& ship = ViewBuilder::Node(view, "Figure", kSize * 0.1f, 0, kSize * 0.8f, kSize * 0.8f).AddComponent<Image>();
  ship.SetPicture(ResourceHelper::Load_ShipIconTexture(ship_name, false));
  ship.preserve_aspect = true;
  ship.SetRaycastTarget(false);
}

void ShipFigure::ShowLevel(GameObject& view, const std::string& ship_name, int level) {
  GameObject* figure = view.FindChild("Figure");
  Image* picture = figure ? figure->GetComponent<Image>() : nullptr;
  Picture drawn = ResourceHelper::Load_ShipArt(ship_name, level);
  // Placeholder art is ignored, so the figure keeps the picture it already shows.
  if (picture && !drawn.placeholder) picture->SetPicture(drawn);
}

}  // namespace tidebook
