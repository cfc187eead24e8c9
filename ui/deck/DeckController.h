#pragma once

#include <array>
#include <vector>

#include "engine/core/Component.h"

namespace tidebook {

class GameObject;
class d_Ship;
class d_Weather;

// The deck of a ship type: its cannons, the damage it shows and the rain on its planks.
class DeckController : public Component {
 public:
  static constexpr int kDamageLevels = 5;
  static constexpr int kCannonPlaces = 6;
  // The deck views; the deck id (small, medium, large, ghost) sets the planks' tone.
  static void BuildView(GameObject& view, int deck_id);

  std::vector<GameObject*> list_canon;
  GameObject* obj_rain_splash = nullptr;
  std::array<GameObject*, kDamageLevels> list_deck_damage{};

  void Initialize(const d_Ship& ship);
  void Initialize_Daily(const d_Ship& ship, const d_Weather& weather);
};

}  // namespace tidebook
