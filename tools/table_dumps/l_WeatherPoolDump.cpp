/*
 * Registers the l_WeatherPool row converter, which writes Min before Max for Clean, Cloudy and
 * Rain, then the single FogRate; the bounds are copied without checking that Min is below Max.
 */
#include "tables/l_WeatherPool.h"
#include "tools/TableDumpRegistry.h"

namespace tidebook {
namespace {

const TableDumpRegistry::Registrar kWeatherPool("l_WeatherPool", TableDumpRegistry::RowsOf<l_WeatherPool>([](const l_WeatherPool& row) {
  return nlohmann::ordered_json{
      {"ID", row.ID()},
      {"WeatherPoolID", row.WeatherPoolID()},
      {"MinClean", row.MinClean()},
      {"MaxClean", row.MaxClean()},
      {"MinCloudy", row.MinCloudy()},
      {"MaxCloudy", row.MaxCloudy()},
      {"MinRain", row.MinRain()},
      {"MaxRain", row.MaxRain()},
      {"FogRate", row.FogRate()}};
}));

}  // namespace
}  // namespace tidebook
