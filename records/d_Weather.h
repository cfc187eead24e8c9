#pragma once

#include <cstdint>
#include <vector>

#include "records/d_Base.h"
#include "tables/e_WeatherType.h"

namespace tidebook {

class l_Chapter;
class l_WeatherPool;

// The weather of a voyage: a row of the chapter's weather pool, redrawn every few days, and the
// weather it gives, turned each day with the crew's luck.
class d_Weather : public d_Base {
 public:
  template <typename Self, typename Visit>
  static void Fields(Self& self, Visit&& visit) {
    visit("tid", self.tid);
    visit("wid", self.wid);
    visit("count", self.count);
    visit("cur_weather", self.cur_weather);
  }

  std::int32_t tid = 0;  // the chapter, whose id is also its weather pool
  std::int32_t wid = 0;
  std::int32_t count = 0;
  e_WeatherType cur_weather = e_WeatherType::Clean;
  const l_Chapter* l_table = nullptr;
  const l_WeatherPool* l_weather = nullptr;
  std::vector<const l_WeatherPool*> list_weather;

  // Throws std::runtime_error when the chapter's pool has no weather rows.
  void OnSail(const l_Chapter& chapter);
  // luck: the crew's summed Luck, which widens every threshold.
  void OnNextDay(std::int32_t luck);
  void setup_weather();
  void setup_cloudy();
  // The speed factor of the current weather.
  float Get_ConstantSpeed() const;
  bool Is_Clean() const { return cur_weather == e_WeatherType::Clean || cur_weather == e_WeatherType::Fog; }

  void LoadSetting() override;

  bool operator==(const d_Weather&) const = default;

 private:
  void FindPool();
};

}  // namespace tidebook
