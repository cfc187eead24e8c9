#include "ui/deck/WeatherController.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/widgets/Image.h"
#include "records/d_Event.h"
#include "records/d_Weather.h"
#include "tables/l_Event.h"
#include "ui/deck/DeckLayout.h"
#include "ui/frame/ResourceHelper.h"
#include "ui/frame/ViewBuilder.h"

namespace tidebook {

namespace {

Image& Plain(GameObject& parent, const char* name, float x, float y, float w, float h, Color color) {
  Image& image = ViewBuilder::Node(parent, name, x, y, w, h).AddComponent<Image>();
  image.color = color;
  image.SetRaycastTarget(false);
  return image;
}

void BuildWaves(GameObject& view, Color tint, const char* icon) {
  constexpr float kSize = 132.0f;
  for (int row = 0; row < 2; ++row) {
    for (int i = 0; i < 8; ++i) {
      const float x = i * (kSize - 14) - (row ? kSize / 2 : 0);
      ViewBuilder::Icon(view, "Wave", icon, tint, x, DeckLayout::kSkyHeight - 200 + row * 90, kSize);
    }
  }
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
  if (is_clean) {
    weather.weather_types = {e_WeatherType::Clean, e_WeatherType::Fog};
    ViewBuilder::Icon(view, "Sun", "sun", palette::Brass, DeckLayout::kWidth - 260, 90, 150);
    ViewBuilder::Icon(view, "Cloud", "fluffy-cloud", palette::FadedInk.WithAlpha(0.5f), 120, 120, 140);
    Plain(view, "Sea", 0, DeckLayout::kSkyHeight - 150, DeckLayout::kWidth, 150, palette::Sea.WithAlpha(0.18f));
    BuildWaves(view, palette::Sea, "waves");
  } else {
    weather.weather_types = {e_WeatherType::Cloudy, e_WeatherType::Rain, e_WeatherType::Storm};
    Plain(view, "Sky", 0, 0, DeckLayout::kWidth, DeckLayout::kSkyHeight, palette::Night.WithAlpha(0.22f));
    for (int i = 0; i < 3; ++i) {
      ViewBuilder::Icon(view, "Cloud", "fluffy-cloud", palette::Night.WithAlpha(0.7f), 60 + i * 280.0f,
                        40 + (i % 2) * 50.0f, 200);
    }
    Plain(view, "Sea", 0, DeckLayout::kSkyHeight - 170, DeckLayout::kWidth, 170, palette::Night.WithAlpha(0.35f));
    BuildWaves(view, palette::Night, "big-wave");
  }
  GameObject& on_water = ViewBuilder::Node(view, "Event", 560, DeckLayout::kSkyHeight - 330, 200, 200);
  weather.tran_event = &on_water;
  weather.event_object = &on_water.AddComponent<Image>();
  weather.event_object->preserve_aspect = true;
  weather.event_object->SetRaycastTarget(false);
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
