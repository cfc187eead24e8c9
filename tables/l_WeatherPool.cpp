/*
 * Fills one weather row from a parsed CSV line, reading every field as an integer under the same
 * column names that Columns declares in the header.
 */
#include "tables/l_WeatherPool.h"

namespace tidebook {

void l_WeatherPool::SetFieldValues(l_WeatherPool& row, const CsvRow& values) {
  row.iD = values.Int("ID");
  row.weatherPoolID = values.Int("WeatherPoolID");
  row.minClean = values.Int("MinClean");
  row.maxClean = values.Int("MaxClean");
  row.minCloudy = values.Int("MinCloudy");
  row.maxCloudy = values.Int("MaxCloudy");
  row.minRain = values.Int("MinRain");
  row.maxRain = values.Int("MaxRain");
  row.fogRate = values.Int("FogRate");
}

}  // namespace tidebook
