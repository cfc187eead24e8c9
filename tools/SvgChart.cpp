/*
 * Builds a bar chart as one SVG string. Bars first settles the scale from the largest value, then
 * appends grid lines, bars with their values and labels and, for more than one series, a legend.
 * Positions are in the units of a fixed viewBox, where y grows downward. Names, colours, labels
 * and formatted values pass through Escaped before they enter the markup.
 */
#include "tools/SvgChart.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace tidebook {

namespace {

constexpr double kWidth = 520;
constexpr double kHeight = 260;
// The margins leave a plot area of 460 by 192 units; the bottom one holds the group labels and the
// legend.
constexpr double kLeft = 48, kRight = 12, kTop = 28, kBottom = 40;
// Counts the intervals, so five lines are drawn, the zero line included.
constexpr int kGridLines = 4;

std::string Number(double value) { return SvgChart::Fixed(value, 1); }

// The smallest of 1, 2, 2.5 and 5 times a power of ten that reaches value, so the grid lines
// fall on round numbers.
double RoundTop(double value) {
  // The logarithm needs a value above zero. For 37 the power is 10 and the factors up to 2.5 fall
  // short, so the result is 50; for 70 even 5 falls short, which gives 100.
  const double power = std::pow(10.0, std::floor(std::log10(value)));
  for (double factor : {1.0, 2.0, 2.5, 5.0}) {
    if (factor * power >= value) return factor * power;
  }
  return 10.0 * power;
}

}  // namespace

std::string SvgChart::Fixed(double value, int decimals) {
  char text[64];
  std::snprintf(text, sizeof text, "%.*f", decimals, value);
  return text;
}

// Takes a fraction: 0.125 gives 12.5%.
std::string SvgChart::Percent(double share) { return Fixed(share * 100.0, 1) + "%"; }

// One pass over the input, so the ampersands of added entities are not escaped again. Single
// quotes pass unchanged, so attribute values must stand in double quotes, as they do in Bars.
std::string SvgChart::Escaped(const std::string& text) {
  std::string escaped;
  for (char c : text) {
    switch (c) {
      case '&': escaped += "&amp;"; break;
      case '<': escaped += "&lt;"; break;
      case '>': escaped += "&gt;"; break;
      case '"': escaped += "&quot;"; break;
      default: escaped += c;
    }
  }
  return escaped;
}

std::string SvgChart::Bars(const std::vector<std::string>& labels, const std::vector<Series>& series,
                           const Format& format, double top) {
  for (const Series& one : series) {
    for (double value : one.values) top = std::max(top, value);
  }
  // With no value above zero there is no logarithm to take and y_of would divide by zero, so the
  // scale then runs to 1.
  top = top > 0 ? RoundTop(top) : 1.0;
  const double plot_width = kWidth - kLeft - kRight;
  const double plot_height = kHeight - kTop - kBottom;
  // The max calls keep the divisors at 1 or more when a list is empty. Bars fill at most 80
  // percent of a group: four labels give groups of 115 units, and two series then give bars of 46.
  const double group_width = plot_width / std::max<std::size_t>(1, labels.size());
  const double bar_width = std::min(56.0, group_width * 0.8 / std::max<std::size_t>(1, series.size()));
  // Zero maps to y 220, the bottom of the plot, and top maps to 28.
  auto y_of = [&](double value) { return kTop + plot_height * (1.0 - value / top); };

  std::string svg = "<svg class=\"chart\" xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 " + Number(kWidth) +
                    " " + Number(kHeight) + "\" width=\"" + Number(kWidth) + "\" height=\"" + Number(kHeight) +
                    "\">\n";
  for (int line = 0; line <= kGridLines; ++line) {
    const double value = top * line / kGridLines;
    const std::string y = Number(y_of(value));
    svg += "<line x1=\"" + Number(kLeft) + "\" x2=\"" + Number(kWidth - kRight) + "\" y1=\"" + y + "\" y2=\"" + y +
           "\" class=\"grid\"/>";
    svg += "<text x=\"" + Number(kLeft - 6) + "\" y=\"" + y + "\" class=\"axis\" text-anchor=\"end\" dy=\"4\">" +
           Escaped(format(value)) + "</text>\n";
  }
  for (std::size_t group = 0; group < labels.size(); ++group) {
    const double group_left = kLeft + group_width * static_cast<double>(group);
    const double bars_left = group_left + (group_width - bar_width * static_cast<double>(series.size())) / 2;
    for (std::size_t index = 0; index < series.size(); ++index) {
      const Series& one = series[index];
      // A series shorter than the labels counts as zero for the rest.
      const double value = group < one.values.size() ? one.values[group] : 0.0;
      const double x = bars_left + bar_width * static_cast<double>(index);
      const double y = y_of(value);
      svg += "<rect x=\"" + Number(x + 1) + "\" y=\"" + Number(y) + "\" width=\"" + Number(bar_width - 2) +
             "\" height=\"" + Number(kTop + plot_height - y) + "\" fill=\"" + Escaped(one.colour) + "\"><title>" +
             Escaped(one.name + ", " + labels[group] + ": " + format(value)) + "</title></rect>";
      svg += "<text x=\"" + Number(x + bar_width / 2) + "\" y=\"" + Number(y - 4) +
             "\" class=\"value\" text-anchor=\"middle\">" + Escaped(format(value)) + "</text>\n";
    }
    svg += "<text x=\"" + Number(group_left + group_width / 2) + "\" y=\"" + Number(kHeight - kBottom + 16) +
           "\" class=\"axis\" text-anchor=\"middle\">" + Escaped(labels[group]) + "</text>\n";
  }
  if (series.size() > 1) {
    double x = kLeft;
    for (const Series& one : series) {
      svg += "<rect x=\"" + Number(x) + "\" y=\"" + Number(kHeight - 14) + "\" width=\"12\" height=\"12\" fill=\"" +
             Escaped(one.colour) + "\"/><text x=\"" + Number(x + 16) + "\" y=\"" + Number(kHeight - 4) +
             "\" class=\"axis\">" + Escaped(one.name) + "</text>";
      // Text width is estimated at 8 units per byte, so a five-letter name moves the next entry 64
      // units on.
      x += 24 + 8 * static_cast<double>(one.name.size());
    }
  }
  return svg + "</svg>\n";
}

}  // namespace tidebook
