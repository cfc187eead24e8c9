#pragma once

#include <functional>
#include <string>
#include <vector>

namespace tidebook {

// Bar charts as inline SVG text for the designers' HTML report: no script, no fonts to fetch.
class SvgChart {
 public:
  struct Series {
    std::string name;
    std::string colour;  // any CSS colour
    std::vector<double> values;  // one per label
  };
  using Format = std::function<std::string(double)>;

  // Groups of bars, one group per label and one bar per series, each with its value written
  // above it. The scale starts at zero and reaches the largest value (or top, when larger).
  static std::string Bars(const std::vector<std::string>& labels, const std::vector<Series>& series,
                          const Format& format, double top = 0.0);

  static std::string Percent(double share);
  static std::string Fixed(double value, int decimals);
  // Text made safe for HTML and SVG content and attribute values.
  static std::string Escaped(const std::string& text);
};

}  // namespace tidebook
