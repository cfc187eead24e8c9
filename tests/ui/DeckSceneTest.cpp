/*
 * Plays sail pages in clean, stormy and foggy weather and checks which overlays, tints and damage
 * pieces they show. SailPage starts a voyage, writes language and weather into the records, opens
 * the game and waits for the page to finish turning. The tests then change those records and
 * either show a new page or refresh the current one. The storm test stays in the same voyage to
 * roll the dice and end the day homeward.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "VoyageFixture.h"
#include "engine/core/ObjectSpace.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "frame/GameManager.h"
#include "rules/DataController.h"
#include "ui/deck/DeckController.h"
#include "ui/deck/WeatherController.h"
#include "ui/pages/Paper_NextDay.h"
#include "ui/pages/Paper_Sail.h"
#include "ui/popups/Popup_Dice.h"
#include "ui/popups/Popup_FinishDay.h"

namespace tidebook::testing {
namespace {

class DeckScene : public VoyageFixture, public ::testing::WithParamInterface<const char*> {
 protected:
  std::string language() const { return GetParam(); }

  // At sea on the given weather, on a freshly turned sail page.
  Paper_Sail& SailPage(e_WeatherType weather) {
    StartVoyage();
    DataController& game = *GameManager::I()->DataController();
    game.FinishTutorial();
    // Any other parameter keeps the language the voyage started in.
    if (language() == "ko") game.Set_Language(eLanguage::Korean);
    // Written before the game is shown, so the first sail page is already built on this weather.
    voyage().data_weather.cur_weather = weather;
    ui().Show_InGame();
    // The cast gives null for other kinds of page, so the wait ends on a settled sail page. An
    // EXPECT_ is used because ASSERT_ needs a function that returns void.
    EXPECT_TRUE(RunUntil([this] { return !ui().IsTurning() && dynamic_cast<Paper_Sail*>(ui().Get_Current_Paper()); }));
    return *dynamic_cast<Paper_Sail*>(ui().Get_Current_Paper());
  }
};

TEST_P(DeckScene, AStormyDayBringsTheStormSeaWithDarknessThunderAndRain) {
  Paper_Sail& clear = SailPage(e_WeatherType::Clean);
  ASSERT_NE(clear.weather_ctrl, nullptr);
  EXPECT_TRUE(clear.weather_ctrl->Is_ThisWeather(e_WeatherType::Clean));
  EXPECT_FALSE(clear.obj_darkness->activeSelf());
  EXPECT_FALSE(clear.obj_rain->activeSelf());
  // With no darkness on the page the ship carries no tint; the storm half below checks the
  // opposite.
  EXPECT_EQ(clear.weather_ctrl->image_ship->shade, colors::Clear);
  Shot(language() + "_deck_clean");

  // The next day's page is a new one, on the new weather.
  voyage().data_weather.cur_weather = e_WeatherType::Storm;
  ui().Show_Paper(true, eUI_Paper::Page_Sail);
  ASSERT_TRUE(RunUntil([this, &clear] {
    // Both pages are a Paper_Sail, so the type alone could be met by the old one; comparing
    // addresses tells them apart. After this only the new page is used.
    return !ui().IsTurning() && ui().Get_Current_Paper() != &clear && dynamic_cast<Paper_Sail*>(ui().Get_Current_Paper());
  }));
  Paper_Sail& storm = *dynamic_cast<Paper_Sail*>(ui().Get_Current_Paper());
  ASSERT_NE(storm.weather_ctrl, nullptr);
  EXPECT_TRUE(storm.weather_ctrl->Is_ThisWeather(e_WeatherType::Storm));
  EXPECT_FALSE(storm.weather_ctrl->Is_ThisWeather(e_WeatherType::Clean));
  EXPECT_TRUE(storm.obj_darkness->activeSelf());
  EXPECT_TRUE(storm.obj_thunder->activeSelf());
  EXPECT_TRUE(storm.obj_rain->activeSelf());
  EXPECT_FALSE(storm.obj_fog->activeSelf());
  // The darkness comes in pieces that cover the page once over: those beneath the swaying ship
  // and event lie in the weather view under them (the ship and the event seen through the same
  // shade), the rest over the page, so nothing over the moving things is drawn again.
  auto on_canvas = [](const GameObject& object) {
    return ObjectSpace::LocalToCanvas(object).MapBounds(ObjectSpace::LocalRect(object.transform()));
  };
  const RectF page = on_canvas(*storm.obj_darkness);
  // Canvas units for one layout unit, used for both axes. At a scale of 0.5, a swept area at x 100
  // and 40 wide starts 50 right of the page's edge and is 20 wide.
  const float scale = page.w / DeckLayout::kWidth;
  const GameObject* beneath = storm.weather_ctrl->gameObject().FindChild("Darkness");
  ASSERT_NE(beneath, nullptr);
  std::vector<const GameObject*> pieces;
  // The cast gives both entries the same const pointer type, without which the braced list has no
  // single type to loop over.
  for (const GameObject* layer : {static_cast<const GameObject*>(storm.obj_darkness), beneath}) {
    for (const auto& piece : layer->children()) {
      if (piece->activeSelf()) pieces.push_back(piece.get());
    }
  }
  float covered = 0.0f;
  // No two pieces may overlap and their areas must add up to the page's, which together stand for
  // covering it once. Starting j at i + 1 compares each pair once: three pieces give 0-1, 0-2 and
  // 1-2.
  for (std::size_t i = 0; i < pieces.size(); ++i) {
    const RectF piece = on_canvas(*pieces[i]);
    covered += piece.w * piece.h;
    for (std::size_t j = i + 1; j < pieces.size(); ++j) {
      EXPECT_TRUE(piece.Intersect(on_canvas(*pieces[j])).Empty()) << pieces[i]->name() << " overlaps " << pieces[j]->name();
    }
    for (const RectF& area : WeatherController::SweptAreas(false)) {
      const RectF swept{page.x + area.x * scale, page.y + area.y * scale, area.w * scale, area.h * scale};
      // A piece lies within the area when cutting it to the area takes nothing off its width or
      // height, give or take 0.01 for rounding.
      const bool within = std::abs(piece.Intersect(swept).w - piece.w) < 0.01f &&
                          std::abs(piece.Intersect(swept).h - piece.h) < 0.01f;
      // Over the page only outside the swept areas, under the ship only within them.
      EXPECT_TRUE(pieces[i]->parent() == beneath ? within || piece.Intersect(swept).Empty()
                                                 : piece.Intersect(swept).Empty())
          << pieces[i]->name();
    }
  }
  // The tolerance is one square canvas unit, for the rounding gathered over the sum.
  EXPECT_NEAR(covered, page.w * page.h, 1.0f);
  EXPECT_GT(storm.weather_ctrl->image_ship->shade.a, 0);
  EXPECT_EQ(storm.weather_ctrl->event_object->shade, storm.weather_ctrl->image_ship->shade);
  Shot(language() + "_deck_storm");

  // The dice rolling over the deck, then its rows.
  auto* dice = ui().Show_Popup<Popup_Dice>(eUI_Popup::Popup_Dice);
  ASSERT_NE(dice, nullptr);
  dice->Play(5, false, 3, 2, 1, 0);
  Frames(10);
  Shot(language() + "_dice_rolling");
  ASSERT_TRUE(RunUntil([dice] { return dice->Is_Finish; }, 240));
  Shot(language() + "_dice_rows");
  dice->OnClose();
  Frames(20);

  // Homeward at the day's end.
  voyage().is_returning = true;
  auto* day_end = ui().Show_Popup<Popup_FinishDay>(eUI_Popup::Popup_FinishDay);
  ASSERT_NE(day_end, nullptr);
  day_end->Initialize();
  day_end->OnClick_Right();
  EXPECT_TRUE(day_end->obj_return_button->activeSelf());
  EXPECT_FALSE(day_end->obj_sailing_button->activeSelf());
  Frames(30);
  Shot(language() + "_day_end_homeward");
}

TEST_P(DeckScene, AFoggyDayKeepsTheClearSeaUnderTheFogAndABatteredHullShowsItsDamage) {
  Paper_Sail& page = SailPage(e_WeatherType::Fog);
  d_Ship& ship = *story().Cur_Ship();
  // Integer division leaves a fifth of the hull: 100 becomes 20. That puts the ship at damage
  // level 4, checked below.
  ship.durability = ship.max_durability / 5;
  // The page was built while the hull was still whole, so it has to read the ship again.
  page.RefreshPaper();
  ASSERT_NE(page.deck_ctrl, nullptr);
  for (std::size_t level = 0; level < page.deck_ctrl->list_deck_damage.size(); ++level) {
    // The list is indexed by damage level and one entry shows at a time: at level 4 entry 4 is
    // active and entries 0 to 3 are hidden.
    EXPECT_EQ(page.deck_ctrl->list_deck_damage[level]->activeSelf(), static_cast<int>(level) == ship.GetDamageLevel());
  }
  EXPECT_EQ(ship.GetDamageLevel(), 4);
  ASSERT_NE(page.weather_ctrl, nullptr);
  // The voyage's weather is Fog, yet the sea view answers Clean: fog is a layer over the clear
  // sea, not a sea of its own.
  EXPECT_TRUE(page.weather_ctrl->Is_ThisWeather(e_WeatherType::Clean));
  EXPECT_TRUE(page.obj_fog->activeSelf());
  EXPECT_FALSE(page.obj_rain->activeSelf());
  Shot(language() + "_deck_fog");
}

// The strings serve twice, as the value compared with "ko" and as the prefix that keeps the two
// runs' shots apart.
INSTANTIATE_TEST_SUITE_P(Languages, DeckScene, ::testing::Values("en", "ko"));

}  // namespace
}  // namespace tidebook::testing
