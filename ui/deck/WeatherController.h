#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/RectF.h"
#include "engine/render/Picture.h"
#include "tables/e_WeatherType.h"

namespace tidebook {

class GameObject;
class Image;
class d_Event;
class d_Ship;
class d_Weather;

// The sea and sky of a kind of weather, with the object of the coming event on the water.
class WeatherController : public Component {
 public:
  // The clean view stands for clear and foggy days, the storm view for cloudy, rainy and
  // stormy ones.
  static void BuildView(GameObject& view, bool is_clean);
  // Where the things riding the waves reach as they sway, in the view's units (it lies at the
  // sky's place on the page): what lies over them must be drawn again as they move.
  static std::vector<RectF> SweptAreas(bool is_clean);

  GameObject* tran_event = nullptr;
  std::vector<e_WeatherType> weather_types;
  Image* event_object = nullptr;
  Image* image_sky = nullptr;
  Image* image_ship = nullptr;
  // How the object reads against a bright and a dark sea.
  Color mat_clean = Color{0x2B, 0x21, 0x18, 255};
  Color mat_storm = Color{0x1B, 0x22, 0x33, 255};
  const d_Event* d_event = nullptr;
  const d_Weather* d_weather = nullptr;

  bool Is_ThisWeather(e_WeatherType type) const;
  void Initialize(const d_Event& event_data, const d_Weather& weatherd_data);
  // The crew's ship on the water, drawn by its type and level.
  void ShowShip(const d_Ship& ship);
  // Darkens the swept areas (see-through shade, clear for none) beneath the things riding the
  // waves and those things in their own pixels: the same look as the shade laid over them all,
  // which the page lays everywhere else, but still under what moves, so kept with the sea.
  void Darken(Color shade);

  // The sea swells, the clouds drift and the object on the water rides the waves.
  void Update() override;

 private:
  struct Drifting {
    GameObject* object = nullptr;
    float base_x = 0.0f;
    float base_y = 0.0f;
    float reach = 0.0f;   // how far it sways, in layout units
    float period = 1.0f;  // seconds for one sway there and back
    float phase = 0.0f;
    bool vertical = false;
  };
  void Drift(GameObject& object, float reach, float period, float phase, bool vertical);

  std::vector<Drifting> drifting_;
  // Over the sky, under the ship and the event, one a swept area.
  std::vector<Image*> darkness_;
};

}  // namespace tidebook
