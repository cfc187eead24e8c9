/*
 * Holds one row of weather thresholds as integers that stay zero until SetFieldValues fills them
 * from a CSV line. The accessors only read, while Columns walks the same fields together with a
 * description of each column. A new column therefore has to be added to the field list, to
 * SetFieldValues and to Columns alike.
 */
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "tables/TableColumn.h"
#include "tables/TableRows.h"

namespace tidebook {

// Weather profiles; a chapter's rows carry its ID in WeatherPoolID. The thresholds are percents.
class l_WeatherPool : public TableRows<l_WeatherPool> {
 public:
  static constexpr std::string_view TableName = "l_WeatherPool";

  std::int32_t ID() const { return iD; }
  std::int32_t WeatherPoolID() const { return weatherPoolID; }
  std::int32_t MinClean() const { return minClean; }
  std::int32_t MaxClean() const { return maxClean; }
  std::int32_t MinCloudy() const { return minCloudy; }
  std::int32_t MaxCloudy() const { return maxCloudy; }
  std::int32_t MinRain() const { return minRain; }
  std::int32_t MaxRain() const { return maxRain; }
  std::int32_t FogRate() const { return fogRate; }

  // The columns in file order.
  template <typename Self, typename Visit>
  static void Columns(Self& self, Visit&& visit) {
    // Self is a template parameter so that one walk serves both const rows and rows being changed.
    visit(TableColumn("ID").Key(), self.iD);
    // Unlike the other columns, this value is declared as naming a row of l_Chapter.
    visit(TableColumn("WeatherPoolID").Names("l_Chapter"), self.weatherPoolID);
    visit(TableColumn("MinClean").Percent(), self.minClean);
    visit(TableColumn("MaxClean").Percent(), self.maxClean);
    visit(TableColumn("MinCloudy").Percent(), self.minCloudy);
    visit(TableColumn("MaxCloudy").Percent(), self.maxCloudy);
    visit(TableColumn("MinRain").Percent(), self.minRain);
    visit(TableColumn("MaxRain").Percent(), self.maxRain);
    visit(TableColumn("FogRate").Percent(), self.fogRate);
  }

 private:
  std::int32_t iD = 0;
  std::int32_t weatherPoolID = 0;
  std::int32_t minClean = 0;
  std::int32_t maxClean = 0;
  std::int32_t minCloudy = 0;
  std::int32_t maxCloudy = 0;
  std::int32_t minRain = 0;
  std::int32_t maxRain = 0;
  std::int32_t fogRate = 0;
};

}  // namespace tidebook
