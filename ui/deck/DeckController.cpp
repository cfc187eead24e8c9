/*
 * Builds one deck as a fixed set of nodes and afterwards just switches them on and off. BuildView
 * makes the planks, cannons, damage views and splashes, and keeps pointers to those that change.
 * Initialize then shows as many cannons as the ship's table row gives, and Initialize_Daily picks
 * the damage view and the wet planks for the day. BuildView has to run first, as the damage and
 * splash pointers are null until then.
 */
#include "ui/deck/DeckController.h"

#include "engine/core/GameObject.h"
#include "engine/widgets/Image.h"
#include "records/d_Ship.h"
#include "records/d_Weather.h"
#include "tables/l_Ship.h"
#include "ui/deck/DeckLayout.h"
#include "ui/frame/ViewBuilder.h"

namespace tidebook {

namespace {

Color PlankTone(int deck_id) {
  Color tone = palette::FadedInk;
  tone.a = deck_id == 4 ? 150 : 70;
  return tone;
}

// Cracks spread over the planks as the hull weakens: level n shows n of them, on the boards in
// front of the crew's feet so that they never cover a figure and stay on the page.
void BuildDamage(GameObject& deck, std::array<GameObject*, DeckController::kDamageLevels>& levels) {
  static constexpr float kCrackX[] = {90, 640, 370, 230, 790};
  constexpr float kCrackSize = 96.0f;
  // Counted from the deck's top: 900 - 560 + 12 = 352, so the cracks end at 448 on a deck 464
  // high.
  constexpr float kCrackY = DeckLayout::kFeetY - DeckLayout::kDeckY + 12;
  static_assert(kCrackY + kCrackSize <= DeckLayout::kDeckHeight, "the cracks stay on the deck");
  for (int level = 0; level < DeckController::kDamageLevels; ++level) {
    GameObject& view = ViewBuilder::Node(deck, "Damage" + std::to_string(level), 0, 0, DeckLayout::kWidth,
                                         DeckLayout::kDeckHeight);
    // Each view holds its own full set, so one view is enough to show a level: view 3 has the
    // cracks at 90, 640 and 370, view 0 has none.
    for (int crack = 0; crack < level; ++crack) {
      Color tint = palette::SignalRed;
      tint.a = 200;
      ViewBuilder::Icon(view, "Crack" + std::to_string(crack), crack % 2 ? "earth-crack" : "cracked-glass", tint,
                        kCrackX[crack] - kCrackSize / 2, kCrackY, kCrackSize);
    }
    levels[level] = &view;
  }
}

}  // namespace

void DeckController::BuildView(GameObject& view, int deck_id) {
  ViewBuilder::Fill(view, DeckLayout::kWidth, DeckLayout::kDeckHeight);
  DeckController& deck = view.AddComponent<DeckController>();
  Color wood = palette::Panel;
  if (deck_id == 4) wood = Color{0xB9, 0xB4, 0xA4, 255};
  ViewBuilder::Block(view, "Planks", 0, 0, DeckLayout::kWidth, DeckLayout::kDeckHeight, wood);
  for (int line = 1; line < 6; ++line) {
    ViewBuilder::Block(view, "Seam", 0, line * DeckLayout::kDeckHeight / 6, DeckLayout::kWidth, 2, PlankTone(deck_id));
  }
  ViewBuilder::Block(view, "Rail", 0, 0, DeckLayout::kWidth, 14, palette::Ink);
  const float spacing = DeckLayout::kWidth / kCannonPlaces;
  for (int i = 0; i < kCannonPlaces; ++i) {
    // Each cannon is centred in a sixth of the width, about 153 units. They are stored from left
    // to right, the order in which Initialize fills them.
    deck.list_canon.push_back(&ViewBuilder::Icon(view, "Cannon" + std::to_string(i), "pirate-cannon", palette::Ink,
                                                 spacing * i + (spacing - 76) / 2, 18, 76)
                                   .gameObject());
  }
  BuildDamage(view, deck.list_deck_damage);
  GameObject& splash = ViewBuilder::Node(view, "RainSplash", 0, 0, DeckLayout::kWidth, DeckLayout::kDeckHeight);
  Color water = palette::Sea;
  water.a = 170;
  for (int i = 0; i < 5; ++i) {
    ViewBuilder::Icon(splash, "Splash" + std::to_string(i), "droplet-splash", water, 60 + i * 170.0f,
                      i % 2 ? 330 : 390, 64);
  }
  deck.obj_rain_splash = &splash;
}

void DeckController::Initialize(const d_Ship& ship) {
  const int cannons = ship.l_cur_table ? ship.l_cur_table->Cannon() : 0;
  // A count of 4 shows the four places on the left; a count above the six places shows all six,
  // and a ship without a table row shows none.
  for (std::size_t i = 0; i < list_canon.size(); ++i) list_canon[i]->SetActive(static_cast<int>(i) < cannons);
}

void DeckController::Initialize_Daily(const d_Ship& ship, const d_Weather& weather) {
  const int level = ship.GetDamageLevel();
  // The views exclude each other. A level outside 0 to 4 matches none and leaves the deck without
  // cracks.
  for (int i = 0; i < kDamageLevels; ++i) list_deck_damage[i]->SetActive(i == level);
  const bool wet = weather.cur_weather == e_WeatherType::Rain || weather.cur_weather == e_WeatherType::Storm;
  obj_rain_splash->SetActive(wet);
}

}  // namespace tidebook
