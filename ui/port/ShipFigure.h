#pragma once

#include <string>

namespace tidebook {

class GameObject;

// The figure of a ship lying at the quay, one view template per ship type under
// "Prefabs/UI/Ship/": the type's ship picture over the water.
class ShipFigure {
 public:
  static void RegisterAll();
  static void Build(GameObject& view, const std::string& ship_name);
  // Draws the ship of a built figure at this level.
  static void ShowLevel(GameObject& view, const std::string& ship_name, int level);
};

}  // namespace tidebook
