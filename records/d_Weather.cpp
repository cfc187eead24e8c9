/*
 * Draws and advances the weather of a voyage. OnSail gathers the chapter's pool rows and draws one
 * of them; OnNextDay redraws that row when it has served its days, then rolls against its
 * thresholds to move the weather on. Fields visits the ids but not the row pointers, so after a
 * record is read LoadSetting has to find the rows again before the next day is played.
 */
#include "records/d_Weather.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "records/RowRef.h"
#include "services/utility/GameUtility.h"
#include "tables/l_Chapter.h"
#include "tables/l_SystemVariable.h"
#include "tables/l_WeatherPool.h"

namespace tidebook {

namespace {

// A threshold of the weather row moved by luck, within 0 and 100.
std::int32_t Threshold(std::int32_t luck, std::int32_t column) {
  // Luck 15 on a column of 90 gives 100, and luck -20 on a column of 10 gives 0. The sum is 64-bit
  // so that it cannot overflow before the clamp.
  return static_cast<std::int32_t>(std::clamp<std::int64_t>(std::int64_t{luck} + column, 0, 100));
}

}  // namespace

void d_Weather::OnSail(const l_Chapter& chapter) {
  l_table = &chapter;
  tid = chapter.ID();
  count = 0;
  cur_weather = e_WeatherType::Clean;
  // FindPool filters by tid and setup_weather draws from the list it fills, so these steps must
  // keep their order.
  FindPool();
  setup_weather();
}

void d_Weather::OnNextDay(std::int32_t luck) {
  ++count;
  // The redraw comes before the roll, so today's roll already uses the new row. It changes the
  // thresholds and leaves cur_weather as it was.
  if (l_table != nullptr && count >= l_table->WeatherConditionChangeDay()) setup_weather();
  const std::int32_t roll = GameUtility::Random(0, 100);
  const l_WeatherPool& row = *l_weather;
  switch (cur_weather) {
    case e_WeatherType::Clean:
      if (roll < Threshold(luck, row.MinClean())) setup_cloudy();
      break;
    case e_WeatherType::Cloudy:
    case e_WeatherType::Fog:
      // With luck 0, MinCloudy 30 and MaxCloudy 80, rolls below 30 bring rain, rolls from 80 up
      // clear the sky and those between stay overcast. Luck 10 moves the bounds to 40 and 90.
      if (roll < Threshold(luck, row.MinCloudy())) {
        cur_weather = e_WeatherType::Rain;
      } else if (roll >= Threshold(luck, row.MaxCloudy())) {
        cur_weather = e_WeatherType::Clean;
      } else {
        // Staying overcast draws again between fog and cloud, so one can turn into the other
        // overnight.
        setup_cloudy();
      }
      break;
    case e_WeatherType::Rain:
      if (roll < Threshold(luck, row.MinRain())) {
        cur_weather = e_WeatherType::Storm;
      } else if (roll >= Threshold(luck, row.MaxRain())) {
        // A roll between the two bounds changes nothing and the rain goes on.
        setup_cloudy();
      }
      break;
    case e_WeatherType::Storm:
      // A storm lasts one day, whatever the roll.
      cur_weather = e_WeatherType::Clean;
      break;
  }
}

void d_Weather::setup_weather() {
  count = 0;
  if (list_weather.empty()) {
    throw std::runtime_error("chapter " + std::to_string(tid) + " has no weather rows in " +
                             (l_WeatherPool::Source().empty() ? std::string(l_WeatherPool::TableName)
                                                              : l_WeatherPool::Source()));
  }
  // The draw is used directly as an index, which relies on Random leaving out its upper bound.
  l_weather = list_weather[static_cast<std::size_t>(GameUtility::Random(0, static_cast<std::int32_t>(list_weather.size())))];
  wid = l_weather->ID();
}

void d_Weather::setup_cloudy() {
  cur_weather = GameUtility::Random(0, 100) < l_weather->FogRate() ? e_WeatherType::Fog : e_WeatherType::Cloudy;
}

float d_Weather::Get_ConstantSpeed() const {
  e_SystemVariable ratio = e_SystemVariable::WeatherRatioClean;
  switch (cur_weather) {
    case e_WeatherType::Clean: ratio = e_SystemVariable::WeatherRatioClean; break;
    case e_WeatherType::Cloudy: ratio = e_SystemVariable::WeatherRatioCloudy; break;
    case e_WeatherType::Rain: ratio = e_SystemVariable::WeatherRatioRain; break;
    case e_WeatherType::Storm: ratio = e_SystemVariable::WeatherRatioStorm; break;
    case e_WeatherType::Fog: ratio = e_SystemVariable::WeatherRatioFog; break;
  }
  // The table holds percentages: 80 gives a factor of 0.8.
  return static_cast<float>(l_SystemVariable::GetData<std::int32_t>(ratio)) * 0.01f;
}

void d_Weather::LoadSetting() {
  // A record read over another keeps nothing of it: the rows are found afresh or left unset.
  l_table = nullptr;
  l_weather = nullptr;
  list_weather.clear();
  if (tid == 0) return;  // no voyage
  l_table = &RowRef::ByKey<l_Chapter>("the weather", tid);
  FindPool();
  // Both ids must match, so a row from another chapter's pool is not accepted.
  l_weather = &RowRef::Find<l_WeatherPool>("the weather", wid, [this](const l_WeatherPool& row) {
    return row.ID() == wid && row.WeatherPoolID() == tid;
  });
}

void d_Weather::FindPool() {
  list_weather.clear();
  for (const l_WeatherPool& row : l_WeatherPool::Rows()) {
    // The list points at the table's own rows, so they must stay in place while this record is in
    // use.
    if (row.WeatherPoolID() == tid) list_weather.push_back(&row);
  }
}

}  // namespace tidebook
