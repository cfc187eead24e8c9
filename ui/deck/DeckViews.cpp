/*
 * Ties resource paths to the functions that build the deck scene's views, so that a view can be
 * made later from its path alone. RegisterAll may run more than once, as RegisterOnce leaves a
 * path that is already taken as it is.
 */
#include "ui/deck/DeckViews.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/ViewRegistry.h"
#include "engine/widgets/Image.h"
#include "tables/e_ClassType.h"
#include "tables/e_ShipType.h"
#include "ui/deck/DeckController.h"
#include "ui/deck/SailorController.h"
#include "ui/deck/WeatherController.h"
#include "ui/frame/ResourceHelper.h"

namespace tidebook {

namespace {

void RegisterOnce(const std::string& path, ViewRegistry::Builder builder) {
  if (!ViewRegistry::Instance().Has(path)) ViewRegistry::Instance().Register(path, std::move(builder));
}

}  // namespace

void DeckViews::RegisterAll() {
  static constexpr const char* kDecks[] = {"Deck_Small", "Deck_Medium", "Deck_Large", "Deck_Ghost"};
  for (int deck = 1; deck <= 4; ++deck) {
    // The id starts at 1 while the names start at 0, so id 4 is Deck_Ghost, the one DeckController
    // gives its paler planks.
    RegisterOnce(std::string("Prefabs/Sail/Deck/") + kDecks[deck - 1],
                 [deck](GameObject& view) { DeckController::BuildView(view, deck); });
  }
  RegisterOnce("Prefabs/Sail/Environment/Clean", [](GameObject& view) { WeatherController::BuildView(view, true); });
  RegisterOnce("Prefabs/Sail/Environment/Storm", [](GameObject& view) { WeatherController::BuildView(view, false); });
  for (const auto& entry : EnumNames<e_ClassType>::entries) {
    // The classes share one builder; the figure gets its class's look later, from
    // SailorController's Initialize.
    RegisterOnce("Prefabs/Sailor/" + std::string(entry.name), SailorController::BuildView);
  }
  // The ship as a picture of its type, in the popups that show it.
  for (const auto& entry : EnumNames<e_ShipType>::entries) {
    const std::string name(entry.name);
    // The name is captured as a copy because the builder runs after this loop has ended.
    RegisterOnce("Prefabs/UI/Ship/" + name, [name](GameObject& view) {
      Image& picture = view.AddComponent<Image>(ResourceHelper::Load_ShipIconTexture(name, false));
      picture.preserve_aspect = true;
      picture.SetRaycastTarget(false);
    });
  }
}

}  // namespace tidebook
