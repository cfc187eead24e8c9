/*
 * Turns a simulation summary in JSON, together with event graphs read from the tables, into a
 * single HTML page with inline styles and SVG. Html joins the sections; most of them collect
 * labels and number lists from the summary, let SvgChart draw them and wrap the result with Chart.
 * The event section instead lays out and draws its graphs in GraphSvg, colouring nodes by the
 * visit counts in the summary. Many absent figures count as zero, so a sparse summary still gives
 * a page. The tables must be loaded before EventGraphsFromTables is called.
 */
#include "tools/SimulationReport.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <queue>
#include <set>

#include "platform/AtomicFile.h"
#include "tables/l_Event.h"
#include "tables/l_EventChoice.h"
#include "tables/l_EventNode.h"
#include "tables/l_Language.h"
#include "tools/SvgChart.h"

namespace tidebook {

namespace {

constexpr const char* kReturnColour = "#2f6f8f";
constexpr const char* kDiceColour = "#c8553d";
constexpr const char* kSearchColour = "#e0a458";
constexpr const char* kDuelColour = "#5b3a1e";
constexpr const char* kDeathColour = "#7a1f1f";
constexpr const char* kDesertionColour = "#8c8c8c";

// Placed inside the page, so the report needs no stylesheet beside it. The class names have to
// match those written by Chart, Figure, ArcsAndEndings and GraphSvg.
constexpr const char* kStyle = R"(
body { font-family: sans-serif; margin: 24px auto; max-width: 1100px; color: #2b2118; background: #fbf4e4; }
h1 { margin-bottom: 0; } h2 { margin-top: 40px; border-bottom: 2px solid #e2c48e; }
.subtitle { color: #6b5a48; margin-top: 4px; }
.figures { display: flex; flex-wrap: wrap; gap: 12px; }
.figure { background: #fff; border: 1px solid #e2c48e; border-radius: 8px; padding: 8px 14px; }
.figure b { display: block; font-size: 22px; }
.charts { display: flex; flex-wrap: wrap; gap: 16px; }
.chart-box { background: #fff; border: 1px solid #e2c48e; border-radius: 8px; padding: 8px; }
.chart-box h3 { margin: 4px 8px; font-size: 15px; }
svg .grid { stroke: #eadfca; stroke-width: 1; } svg .axis { font-size: 11px; fill: #6b5a48; }
svg .value { font-size: 10px; fill: #2b2118; } svg .node-label { font-size: 10px; fill: #2b2118; }
svg .edge { stroke: #b9a98f; stroke-width: 1.5; fill: none; }
.placeholder { background: #fff; border: 2px dashed #e0a458; border-radius: 8px; padding: 12px 16px; }
.legend span { display: inline-block; width: 14px; height: 14px; vertical-align: middle; margin: 0 4px 0 12px; }
)";

// The title is escaped, but svg goes in unchanged and must already be valid markup.
std::string Chart(const std::string& title, const std::string& svg) {
  return "<div class=\"chart-box\"><h3>" + SvgChart::Escaped(title) + "</h3>\n" + svg + "</div>\n";
}

std::string Figure(const std::string& name, const std::string& value) {
  return "<div class=\"figure\">" + SvgChart::Escaped(name) + "<b>" + SvgChart::Escaped(value) + "</b></div>\n";
}

// Returns 0 for a key that is missing or holds something other than a number, so a chart shows an
// empty bar where the summary has no figure.
double Number(const nlohmann::json& object, const char* key) {
  const auto found = object.find(key);
  return found != object.end() && found->is_number() ? found->get<double>() : 0.0;
}

// Object keys that are whole numbers, in numeric order.
std::vector<std::pair<std::int32_t, const nlohmann::json*>> NumberedEntries(const nlohmann::json& object) {
  std::vector<std::pair<std::int32_t, const nlohmann::json*>> entries;
  if (!object.is_object()) return entries;
  // The pointers refer into object, which must outlive the returned list. A key that does not
  // start with a number makes stoi throw.
  for (const auto& [key, value] : object.items()) entries.emplace_back(std::stoi(key), &value);
  // JSON objects keep their keys in text order, where "10" comes before "9"; comparing the
  // converted numbers puts 9 first.
  std::sort(entries.begin(), entries.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  return entries;
}

// From the pale page colour to the deep sea blue as share goes from 0 to 1.
std::string ShareColour(double share) {
  const double t = std::clamp(share, 0.0, 1.0);
  // Each channel is interpolated and rounded separately. At t = 0.5 red goes from 243 towards 27
  // and gives 135, green gives 148 and blue 144, so the colour is #879490.
  auto channel = [t](int from, int to) { return static_cast<int>(std::lround(from + (to - from) * t)); };
  // Room for '#', six hex digits and the terminating zero.
  char colour[8];
  std::snprintf(colour, sizeof colour, "#%02x%02x%02x", channel(0xf3, 0x1b), channel(0xe3, 0x45), channel(0xc0, 0x60));
  return colour;
}

}  // namespace

SimulationReport::SimulationReport(nlohmann::json summary, std::vector<EventGraph> events, std::string run)
    : summary_(std::move(summary)), events_(std::move(events)), run_(std::move(run)) {}

// Works in two passes: events supply the id, start node and title, then node rows are attached to
// their event with the nodes their choices lead to. Collecting in a map keyed by event id also
// gives the returned list its ascending order.
std::vector<SimulationReport::EventGraph> SimulationReport::EventGraphsFromTables() {
  std::map<std::int32_t, EventGraph> by_event;
  for (const l_Event& event : l_Event::Rows()) {
    EventGraph& graph = by_event[event.ID()];
    graph.id = event.ID();
    graph.start = event.StartNode();
    graph.title = l_Language::GetLanguage(event.EventTitleLID());
  }
  for (const l_EventNode& row : l_EventNode::Rows()) {
    EventGraph::Node node{row.ID(), {}};
    for (std::int32_t choice_id : {row.EventChoiceID1(), row.EventChoiceID2(), row.EventChoiceID3()}) {
      // An id of zero or below marks an unused choice slot; a positive id without a row is passed
      // over as well.
      const l_EventChoice* choice = choice_id > 0 ? l_EventChoice::GetData(choice_id) : nullptr;
      if (!choice) continue;
      for (std::int32_t next : {choice->SuccessNodeID(), choice->SuccessNodeID2(), choice->FailureNodeID(),
                                choice->FailureNodeID2()}) {
        // Several outcomes may lead to the same node, yet one edge is enough. Outcomes 5, 5, 7 and
        // 0 leave the list 5, 7.
        if (next > 0 && std::find(node.next.begin(), node.next.end(), next) == node.next.end()) node.next.push_back(next);
      }
    }
    // The id is set again because a node row may name an event that has no row in l_Event; its
    // graph is created right here.
    by_event[row.EventID()].id = row.EventID();
    by_event[row.EventID()].nodes.push_back(std::move(node));
  }
  std::vector<EventGraph> graphs;
  for (auto& [id, graph] : by_event) graphs.push_back(std::move(graph));
  return graphs;
}

// Hands out a section of the summary by reference. If it is missing or not an object, the
// reference is to a static empty object, so callers can search or iterate without a check and the
// result never dangles.
const nlohmann::json& SimulationReport::Part(const char* key) const {
  static const nlohmann::json kNone = nlohmann::json::object();
  const auto found = summary_.find(key);
  return found != summary_.end() && found->is_object() ? *found : kNone;
}

// Node ids are numbers in the tables but text keys in JSON, hence the conversion. A node without
// an entry was visited 0 times.
std::int64_t SimulationReport::Visits(std::int32_t node) const {
  const nlohmann::json& visits = Part("event_node_visits");
  const auto found = visits.find(std::to_string(node));
  return found == visits.end() ? 0 : found->get<std::int64_t>();
}

std::string SimulationReport::Html() const {
  std::string html = "<!DOCTYPE html>\n<html lang=\"en\"><head><meta charset=\"utf-8\">\n"
                     "<title>Tidebook balance report</title>\n<style>" +
                     std::string(kStyle) + "</style></head><body>\n";
  html += "<h1>Tidebook balance report</h1>\n<p class=\"subtitle\">" + SvgChart::Escaped(run_) + "</p>\n";
  html += "<div class=\"figures\">\n";
  // value() throws if the summary is not a JSON object, unlike Number, which would fall back to 0.
  html += Figure("voyages", std::to_string(summary_.value("voyages", 0)));
  // With no voyages the division is skipped and the rate is shown as zero.
  html += Figure("returned", SvgChart::Percent(Number(summary_, "voyages") > 0
                                                   ? Number(summary_, "returns") / Number(summary_, "voyages")
                                                   : 0.0));
  html += Figure("days per voyage", SvgChart::Fixed(Number(summary_, "days_per_voyage"), 1));
  html += Figure("gold kept per voyage", SvgChart::Fixed(Number(summary_, "gold_kept_per_voyage"), 0));
  html += Figure("experience per voyage", SvgChart::Fixed(Number(summary_, "experience_per_voyage"), 0));
  html += Figure("dice passed", SvgChart::Percent(Number(summary_, "dice_success_rate")));
  html += Figure("searches found", SvgChart::Percent(Number(summary_, "search_success_rate")));
  html += Figure("duels won", SvgChart::Percent(Number(summary_, "duel_win_rate")));
  html += Figure("event nodes reached", SvgChart::Percent(Number(summary_, "event_node_share")));
  html += "</div>\n";
  html += ChapterCharts() + VoyageLengthChart() + LossCharts() + ArcsAndEndings() + EventGraphs();
  return html + "</body></html>\n";
}

// The whole page is built before the write begins, so an exception while building it leaves an
// earlier report in place.
void SimulationReport::Write(const std::filesystem::path& path) const { AtomicFile::Write(path.string(), Html()); }

// Draws five charts over the same chapter levels. The labels and slices are filled in step, and
// values() walks the slices in that order, so position i in every series belongs to label i.
std::string SimulationReport::ChapterCharts() const {
  std::vector<std::string> labels;
  std::vector<const nlohmann::json*> slices;
  for (const auto& [level, slice] : NumberedEntries(Part("chapter_levels"))) {
    labels.push_back("level " + std::to_string(level));
    slices.push_back(slice);
  }
  auto values = [&slices](const char* key) {
    std::vector<double> list;
    for (const nlohmann::json* slice : slices) list.push_back(Number(*slice, key));
    return list;
  };
  // Small averages keep one decimal, since rounding would hide their differences; from 10 upwards
  // whole numbers are enough.
  auto number = [](double value) { return SvgChart::Fixed(value, value < 10 ? 1 : 0); };
  std::string html = "<h2>By chapter level</h2>\n<div class=\"charts\">\n";
  html += Chart("Return rate", SvgChart::Bars(labels, {{"returned", kReturnColour, values("return_rate")}},
                                              SvgChart::Percent, 1.0));
  html += Chart("Days per voyage", SvgChart::Bars(labels, {{"days", kReturnColour, values("days_per_voyage")}}, number));
  html += Chart("Gold kept per voyage",
                SvgChart::Bars(labels, {{"gold", kSearchColour, values("gold_kept_per_voyage")}}, number));
  html += Chart("Experience per voyage (whole crew)",
                SvgChart::Bars(labels, {{"experience", kDuelColour, values("experience_per_voyage")}}, number));
  html += Chart("Dice, search and duel odds",
                SvgChart::Bars(labels,
                               {{"dice passed", kDiceColour, values("dice_success_rate")},
                                {"searches found", kSearchColour, values("search_success_rate")},
                                {"duels won", kDuelColour, values("duel_win_rate")}},
                               SvgChart::Percent, 1.0));
  return html + "</div>\n";
}

std::string SimulationReport::VoyageLengthChart() const {
  const auto entries = NumberedEntries(Part("voyage_lengths"));
  std::vector<std::string> labels;
  std::vector<double> counts;
  // Every length from the shortest to the longest, so gaps show as gaps.
  if (!entries.empty()) {
    std::map<std::int32_t, double> by_days;
    for (const auto& [days, count] : entries) by_days[days] = count->get<double>();
    // The entries are sorted, so the first and last are the limits. Counts of 4 for 3 days and 1
    // for 5 days give the labels 3, 4, 5 and the bars 4, 0, 1.
    for (std::int32_t days = entries.front().first; days <= entries.back().first; ++days) {
      labels.push_back(std::to_string(days));
      counts.push_back(by_days.contains(days) ? by_days[days] : 0.0);
    }
  }
  return "<h2>Voyage length</h2>\n<div class=\"charts\">\n" +
         Chart("Voyages by days at sea",
               SvgChart::Bars(labels, {{"voyages", kReturnColour, counts}},
                              [](double value) { return SvgChart::Fixed(value, 0); })) +
         "</div>\n";
}

std::string SimulationReport::LossCharts() const {
  std::vector<std::string> labels;
  std::vector<double> deaths, desertions;
  for (const auto& [level, slice] : NumberedEntries(Part("chapter_levels"))) {
    labels.push_back("level " + std::to_string(level));
    // A figure missing from a slice is pushed as 0, not skipped, which keeps both lists as long as
    // the labels.
    deaths.push_back(Number(*slice, "deaths_per_voyage"));
    desertions.push_back(Number(*slice, "desertions_per_voyage"));
  }
  std::string html = "<h2>Desertions and deaths</h2>\n<div class=\"figures\">\n";
  html += Figure("deaths", std::to_string(summary_.value("deaths", 0)));
  html += Figure("desertions", std::to_string(summary_.value("desertions", 0)));
  html += "</div>\n<div class=\"charts\">\n";
  html += Chart("Per voyage, by chapter level",
                SvgChart::Bars(labels, {{"deaths", kDeathColour, deaths}, {"desertions", kDesertionColour, desertions}},
                               [](double value) { return SvgChart::Fixed(value, 2); }));
  return html + "</div>\n";
}

// Arcs and endings are counted by the summary once it knows them ("arcs", "endings": name to
// count); until then the section says so.
std::string SimulationReport::ArcsAndEndings() const {
  std::string html = "<h2>Arcs and endings</h2>\n";
  bool any = false;
  std::string charts = "<div class=\"charts\">\n";
  for (const char* key : {"arcs", "endings"}) {
    const auto found = summary_.find(key);
    // Each section is judged by itself, so a summary with only one of the two still gets that
    // chart and no placeholder.
    if (found == summary_.end() || !found->is_object() || found->empty()) continue;
    any = true;
    std::vector<std::string> labels;
    std::vector<double> counts;
    for (const auto& [name, count] : found->items()) {
      labels.push_back(name);
      counts.push_back(count.is_number() ? count.get<double>() : 0.0);
    }
    charts += Chart(std::string(key) == "arcs" ? "Stories by arc" : "Stories by ending",
                    SvgChart::Bars(labels, {{key, kReturnColour, counts}},
                                   [](double value) { return SvgChart::Fixed(value, 0); }));
  }
  if (!any) {
    return html + "<div class=\"placeholder\">This simulation's summary does not count arcs and endings yet; "
                  "they appear here once it does (the summary's \"arcs\" and \"endings\" counts).</div>\n";
  }
  return html + charts + "</div>\n";
}

std::string SimulationReport::EventGraphs() const {
  std::string html = "<h2>Event graphs</h2>\n<p class=\"legend\">Each node is coloured by the share of the "
                     "event's plays that reached it:<span style=\"background:" +
                     ShareColour(0) + "\"></span>none<span style=\"background:" + ShareColour(0.5) +
                     "\"></span>half<span style=\"background:" + ShareColour(1) +
                     "\"></span>all; a red ring is a node never reached.</p>\n<div class=\"charts\">\n";
  for (const EventGraph& event : events_) {
    const std::string title = "Event " + std::to_string(event.id) + (event.title.empty() ? "" : ": " + event.title);
    html += Chart(title, GraphSvg(event));
  }
  return html + "</div>\n";
}

// Columns by the number of steps from the start node (breadth first); nodes the start cannot
// reach go in a last column of their own.
std::string SimulationReport::GraphSvg(const EventGraph& event) const {
  constexpr double kColumn = 96, kRow = 44, kMargin = 24, kRadius = 13;
  std::map<std::int32_t, const EventGraph::Node*> nodes;
  for (const EventGraph::Node& node : event.nodes) nodes[node.id] = &node;
  std::map<std::int32_t, int> depth;
  std::queue<std::int32_t> frontier;
  // If the start is not among the nodes, the search never begins, depth stays empty and every node
  // lands in column 1.
  if (nodes.contains(event.start)) {
    depth[event.start] = 0;
    frontier.push(event.start);
  }
  while (!frontier.empty()) {
    const std::int32_t id = frontier.front();
    frontier.pop();
    for (std::int32_t next : nodes[id]->next) {
      // A node gets its depth when it is queued, so it enters the queue once and loops end. With 1
      // to 2 and 3, both to 4, and 4 back to 1, the depths are 0, 1, 1 and 2. Targets outside this
      // event are ignored, which also keeps the nodes[id] lookup from yielding a null pointer.
      if (nodes.contains(next) && !depth.contains(next)) {
        depth[next] = depth[id] + 1;
        frontier.push(next);
      }
    }
  }
  int deepest = 0;
  for (const auto& [id, level] : depth) deepest = std::max(deepest, level);
  std::map<int, std::vector<std::int32_t>> columns;
  for (const EventGraph::Node& node : event.nodes) {
    columns[depth.contains(node.id) ? depth[node.id] : deepest + 1].push_back(node.id);
  }
  std::map<std::int32_t, std::pair<double, double>> at;
  // Starts at 1 so that tallest - 1, an unsigned subtraction, cannot wrap when the event has no
  // nodes.
  std::size_t tallest = 1;
  for (const auto& [column, ids] : columns) {
    tallest = std::max(tallest, ids.size());
    for (std::size_t row = 0; row < ids.size(); ++row) {
      // These are circle centres: column 2, row 1 sits at x = 24 + 192 = 216 and y = 24 + 44 = 68.
      at[ids[row]] = {kMargin + kColumn * column, kMargin + kRow * static_cast<double>(row)};
    }
  }
  const double width = kMargin * 2 + kColumn * static_cast<double>(columns.empty() ? 0 : columns.rbegin()->first);
  // The extra 12 makes room for the label under the lowest circle. With two rows the height is 48
  // + 44 + 12 = 104, and the lower label's baseline is at 68 + 13 + 10 = 91.
  const double height = kMargin * 2 + kRow * static_cast<double>(tallest - 1) + 12;
  // Visits to the start node stand for the number of plays and are the divisor for every share
  // below.
  const double plays = static_cast<double>(Visits(event.start));
  auto number = [](double value) { return SvgChart::Fixed(value, 1); };

  std::string svg = "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 " + number(width) + " " +
                    number(height) + "\" width=\"" + number(width) + "\" height=\"" + number(height) + "\">\n";
  // Edges are written before the circles because SVG paints in document order, so the nodes end up
  // on top.
  for (const EventGraph::Node& node : event.nodes) {
    for (std::int32_t next : node.next) {
      // A target without a position is not drawn; looking it up with at[next] would silently add
      // it at 0, 0.
      if (!at.contains(next)) continue;
      const auto [x1, y1] = at[node.id];
      const auto [x2, y2] = at[next];
      // The curve runs from the right rim of one circle to the left rim of the other. Both control
      // points lie halfway across, at the height of their own end, so it leaves and arrives
      // horizontally.
      svg += "<path class=\"edge\" d=\"M" + number(x1 + kRadius) + " " + number(y1) + " C" +
             number((x1 + x2) / 2) + " " + number(y1) + " " + number((x1 + x2) / 2) + " " + number(y2) + " " +
             number(x2 - kRadius) + " " + number(y2) + "\"/>\n";
    }
  }
  for (const EventGraph::Node& node : event.nodes) {
    const auto [x, y] = at[node.id];
    const std::int64_t visits = Visits(node.id);
    // A node visited more often than the start gives a share above 1. ShareColour clamps that for
    // the fill, while the tooltip gets the unclamped value.
    const double share = plays > 0 ? static_cast<double>(visits) / plays : 0.0;
    // Tests the count, not the share, so a node reached very rarely keeps the normal ring even if
    // its percentage rounds to zero.
    const std::string ring = visits == 0 ? "#c0392b" : "#5b3a1e";
    svg += "<circle cx=\"" + number(x) + "\" cy=\"" + number(y) + "\" r=\"" + number(kRadius) + "\" fill=\"" +
           ShareColour(share) + "\" stroke=\"" + ring + "\" stroke-width=\"" + (visits == 0 ? "3" : "1.5") +
           "\"><title>node " + std::to_string(node.id) + ": reached " + std::to_string(visits) + " times (" +
           SvgChart::Percent(share) + " of the event's plays)</title></circle>";
    svg += "<text class=\"node-label\" x=\"" + number(x) + "\" y=\"" + number(y + kRadius + 10) +
           "\" text-anchor=\"middle\">" + std::to_string(node.id) + "</text>\n";
  }
  return svg + "</svg>\n";
}

}  // namespace tidebook
