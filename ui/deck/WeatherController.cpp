/*
 * Shows the sea and sky with two things swaying on the water, the crew's ship and the object of
 * the coming event. BuildView stacks the sky, the shades, the ship and the event in that order and
 * hands the last two to Drift, which notes where they rest. Update then sets their places from the
 * clock each time, while Initialize, ShowShip and Darken change the pictures and shades. The
 * resting places and reaches are shared by BuildView and SweptAreas, so the areas match the real
 * sway.
 */
#include "ui/deck/WeatherController.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

#include "engine/core/FrameClock.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/widgets/Image.h"
#include "records/d_Event.h"
#include "records/d_Ship.h"
#include "records/d_Weather.h"
#include "services/utility/EnumNames.h"
#include "tables/l_Event.h"
#include "tables/l_Ship.h"
#include "ui/deck/DeckLayout.h"
#include "ui/frame/ResourceHelper.h"
#include "ui/frame/ViewBuilder.h"

namespace tidebook {

namespace {

// The ship's drawing is 800 x 600 with its waterline at 470.
constexpr float kShipWidth = 440.0f;
// 440 x 330 keeps the drawing's 4 to 3 shape, so the picture fills its box and the waterline's
// share of the height holds.
constexpr float kShipHeight = 330.0f;
constexpr float kShipWaterline = 470.0f / 600.0f;
constexpr float kShipX = 30.0f;
// Where the water of the sky's drawing meets the hulls, in the view's units.
constexpr float kWaterline = 500.0f;

constexpr float kEventReach = 10.0f;

float ShipReach(bool is_clean) { return is_clean ? 6.0f : 12.0f; }
// The waterline lies 258.5 units down the picture, so the ship's top is at 241.5 to bring it to
// 500.
RectF ShipRest() { return {kShipX, kWaterline - kShipHeight * kShipWaterline, kShipWidth, kShipHeight}; }
RectF EventRest() { return {600.0f, kWaterline - 190.0f, 200.0f, 200.0f}; }

// The band a thing at rest covers as it sways up and down by reach, within the sky.
RectF Swept(const RectF& rest, float reach) {
  // The clean view's ship would sweep from 235.5 to 577.5. The sky ends at 560, so the band is cut
  // to a height of 324.5.
  const RectF sky{0.0f, 0.0f, DeckLayout::kWidth, DeckLayout::kSkyHeight};
  return RectF{rest.x, rest.y - reach, rest.w, rest.h + 2 * reach}.Intersect(sky);
}

std::string Trimmed(const std::string& text) {
  const auto first = text.find_first_not_of(" \t\r\n");
  if (first == std::string::npos) return "";
  // Both positions are of characters that stay, hence the + 1: two spaces, "raft" and a space give
  // 2 and 5, a length of 4.
  return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}

}  // namespace

void WeatherController::BuildView(GameObject& view, bool is_clean) {
  ViewBuilder::Fill(view, DeckLayout::kWidth, DeckLayout::kSkyHeight);
  WeatherController& weather = view.AddComponent<WeatherController>();
  weather.weather_types = is_clean ? std::vector{e_WeatherType::Clean, e_WeatherType::Fog}
                                   : std::vector{e_WeatherType::Cloudy, e_WeatherType::Rain, e_WeatherType::Storm};
  GameObject& sky = ViewBuilder::Node(view, "Sky", 0, 0, DeckLayout::kWidth, DeckLayout::kSkyHeight);
  weather.image_sky = &sky.AddComponent<Image>();
  weather.image_sky->SetRaycastTarget(false);
  GameObject& darkness = ViewBuilder::Node(view, "Darkness", 0, 0, DeckLayout::kWidth, DeckLayout::kSkyHeight);
  int piece = 0;
  for (const RectF& area : SweptAreas(is_clean)) {
    Image& shade = ViewBuilder::Block(darkness, "Piece" + std::to_string(piece++), area.x, area.y, area.w, area.h,
                                      colors::Clear);
    // The shades stay off until Darken gives them a colour that can be seen.
    shade.gameObject().SetActive(false);
    weather.darkness_.push_back(&shade);
  }
  // The crew's own ship sails on the left of the water, the coming event rides on the right.
  const RectF ship_at = ShipRest();
  GameObject& ship = ViewBuilder::Node(view, "Ship", ship_at.x, ship_at.y, ship_at.w, ship_at.h);
  weather.image_ship = &ship.AddComponent<Image>();
  weather.image_ship->preserve_aspect = true;
  weather.image_ship->SetRaycastTarget(false);
  // A rough sea tosses the ship faster.
  const float swell_period = is_clean ? 4.0f : 2.2f;
  // Drift takes the node's present place as its rest, so the node must already stand where it
  // belongs.
  weather.Drift(ship, ShipReach(is_clean), swell_period, 0, true);
  const RectF event_at = EventRest();
  GameObject& on_water = ViewBuilder::Node(view, "Event", event_at.x, event_at.y, event_at.w, event_at.h);
  // The phase of 1.5 keeps the event from rising and falling in step with the ship, which has the
  // same period.
  weather.Drift(on_water, kEventReach, swell_period, 1.5f, true);
  weather.tran_event = &on_water;
  weather.event_object = &on_water.AddComponent<Image>();
  weather.event_object->preserve_aspect = true;
  weather.event_object->SetRaycastTarget(false);
}

std::vector<RectF> WeatherController::SweptAreas(bool is_clean) {
  // A new drifting thing needs its band here as well, or Darken will leave the sky behind it
  // unshaded.
  return {Swept(ShipRest(), ShipReach(is_clean)), Swept(EventRest(), kEventReach)};
}

void WeatherController::ShowShip(const d_Ship& ship) {
  const std::string name = ship.l_cur_table ? EnumName(ship.l_cur_table->ShipType()) : "";
  image_ship->SetPicture(ResourceHelper::Load_ShipArt(name, ship.lv));
}

void WeatherController::Darken(Color shade) {
  for (Image* piece : darkness_) {
    piece->color = shade;
    // A fully clear shade switches the pieces off instead of drawing them unseen.
    piece->gameObject().SetActive(shade.a > 0);
  }
  image_ship->shade = shade;
  event_object->shade = shade;
}

void WeatherController::Drift(GameObject& object, float reach, float period, float phase, bool vertical) {
  const Vector2 at = object.transform().position;
  drifting_.push_back(Drifting{&object, at.x, at.y, reach, period, phase, vertical});
}

void WeatherController::Update() {
  const double now = gameObject().world().clock().ElapsedSeconds();
  for (const Drifting& drift : drifting_) {
    // The offset comes from the total time and the resting place, so no error builds up and the
    // frame rate doesn't matter. With a reach of 6 and a period of 4, the ship is 6 units off its
    // rest after one second and back at it after two.
    const float offset = drift.reach * static_cast<float>(std::sin(now * 2 * std::numbers::pi / drift.period + drift.phase));
    Vector2& at = drift.object->transform().position;
    at = drift.vertical ? Vector2{drift.base_x, drift.base_y + offset} : Vector2{drift.base_x + offset, drift.base_y};
  }
}

bool WeatherController::Is_ThisWeather(e_WeatherType type) const {
  return std::find(weather_types.begin(), weather_types.end(), type) != weather_types.end();
}

void WeatherController::Initialize(const d_Event& event_data, const d_Weather& weatherd_data) {
  // Just the addresses are kept, so both records have to outlive their use through these pointers.
  d_event = &event_data;
  d_weather = &weatherd_data;
  // The day's sky until its event is settled, the evening's after.
  const char* hour = event_data.Is_Finish() ? "_Dusk" : "_Day";
  image_sky->SetPicture(ResourceHelper::Load_Art("sky/" + EnumName(weatherd_data.cur_weather) + hour));
  const std::string name = event_data.t_event ? Trimmed(event_data.t_event->EventObject()) : "";
  event_object->gameObject().SetActive(!name.empty());
  // The sky is already set by now; a day without an object leaves the hidden image's old picture
  // alone.
  if (name.empty()) return;
  Picture picture = ResourceHelper::Load_EventObject(name);
  // The tint goes into the picture before it is handed over, as it is part of what SetPicture
  // receives.
  picture.tint = weatherd_data.Is_Clean() ? mat_clean : mat_storm;
  event_object->SetPicture(picture);
}

}  // namespace tidebook
