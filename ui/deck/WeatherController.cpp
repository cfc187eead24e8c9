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
#include "records/d_Weather.h"
#include "tables/l_Event.h"
#include "ui/deck/DeckLayout.h"
#include "ui/frame/ResourceHelper.h"
#include "ui/frame/ViewBuilder.h"

namespace tidebook {

namespace {

// Two rows of waves, each a little wider than the page so that it can sway without a gap.
std::vector<GameObject*> BuildWaves(GameObject& view, Color tint, const char* icon) {
  constexpr float kSize = 132.0f;
  std::vector<GameObject*> rows;
  for (int row = 0; row < 2; ++row) {
    GameObject& swell = ViewBuilder::Node(view, "Swell" + std::to_string(row), 0, DeckLayout::kSkyHeight - 200 + row * 90,
                                          DeckLayout::kWidth, kSize);
    for (int i = 0; i < 10; ++i) {
      const float x = (i - 1) * (kSize - 14) - (row ? kSize / 2 : 0);
      ViewBuilder::Icon(swell, "Wave", icon, tint, x, 0, kSize);
    }
    rows.push_back(&swell);
  }
  return rows;
}

std::string Trimmed(const std::string& text) {
  const auto first = text.find_first_not_of(" \t\r\n");
  if (first == std::string::npos) return "";
  return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}

}  // namespace

void WeatherController::BuildView(GameObject& view, bool is_clean) {
  ViewBuilder::Fill(view, DeckLayout::kWidth, DeckLayout::kSkyHeight);
  WeatherController& weather = view.AddComponent<WeatherController>();
  std::vector<GameObject*> swells;
  if (is_clean) {
    weather.weather_types = {e_WeatherType::Clean, e_WeatherType::Fog};
    ViewBuilder::Icon(view, "Sun", "sun", palette::Brass, DeckLayout::kWidth - 260, 90, 150);
    weather.Drift(ViewBuilder::Icon(view, "Cloud", "fluffy-cloud", palette::FadedInk.WithAlpha(0.5f), 120, 120, 140)
                      .gameObject(),
                  60, 14, 0, false);
    ViewBuilder::Block(view, "Sea", 0, DeckLayout::kSkyHeight - 150, DeckLayout::kWidth, 150,
                       palette::Sea.WithAlpha(0.18f));
    swells = BuildWaves(view, palette::Sea, "waves");
  } else {
    weather.weather_types = {e_WeatherType::Cloudy, e_WeatherType::Rain, e_WeatherType::Storm};
    ViewBuilder::Block(view, "Sky", 0, 0, DeckLayout::kWidth, DeckLayout::kSkyHeight, palette::Night.WithAlpha(0.22f));
    for (int i = 0; i < 3; ++i) {
      GameObject& cloud = ViewBuilder::Icon(view, "Cloud", "fluffy-cloud", palette::Night.WithAlpha(0.7f),
                                            60 + i * 280.0f, 40 + (i % 2) * 50.0f, 200)
                              .gameObject();
      weather.Drift(cloud, 40, 6 + static_cast<float>(i) * 1.5f, static_cast<float>(i), false);
    }
    ViewBuilder::Block(view, "Sea", 0, DeckLayout::kSkyHeight - 170, DeckLayout::kWidth, 170,
                       palette::Night.WithAlpha(0.35f));
    swells = BuildWaves(view, palette::Night, "big-wave");
  }
  // A rough sea swells faster.
  const float swell_period = is_clean ? 4.0f : 2.2f;
  for (std::size_t row = 0; row < swells.size(); ++row) {
    weather.Drift(*swells[row], 40, swell_period, row * 3.14159f, false);
  }
  GameObject& on_water = ViewBuilder::Node(view, "Event", 560, DeckLayout::kSkyHeight - 330, 200, 200);
  weather.Drift(on_water, 10, swell_period, 0, true);
  weather.tran_event = &on_water;
  weather.event_object = &on_water.AddComponent<Image>();
  weather.event_object->preserve_aspect = true;
  weather.event_object->SetRaycastTarget(false);
}

void WeatherController::Drift(GameObject& object, float reach, float period, float phase, bool vertical) {
  const Vector2 at = object.transform().position;
  drifting_.push_back(Drifting{&object, at.x, at.y, reach, period, phase, vertical});
}

void WeatherController::Update() {
  const double now = gameObject().world().clock().ElapsedSeconds();
  for (const Drifting& drift : drifting_) {
    const float offset = drift.reach * static_cast<float>(std::sin(now * 2 * std::numbers::pi / drift.period + drift.phase));
    Vector2& at = drift.object->transform().position;
    at = drift.vertical ? Vector2{drift.base_x, drift.base_y + offset} : Vector2{drift.base_x + offset, drift.base_y};
  }
}

bool WeatherController::Is_ThisWeather(e_WeatherType type) const {
  return std::find(weather_types.begin(), weather_types.end(), type) != weather_types.end();
}

void WeatherController::Initialize(const d_Event& event_data, const d_Weather& weatherd_data) {
  d_event = &event_data;
  d_weather = &weatherd_data;
  const std::string name = event_data.t_event ? Trimmed(event_data.t_event->EventObject()) : "";
  event_object->gameObject().SetActive(!name.empty());
  if (name.empty()) return;
  Picture picture = ResourceHelper::Load_EventObject(name);
  picture.tint = weatherd_data.Is_Clean() ? mat_clean : mat_storm;
  event_object->SetPicture(picture);
}

}  // namespace tidebook
