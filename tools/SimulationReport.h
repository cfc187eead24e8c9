#pragma once

#include <cstdint>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace tidebook {

// The designers' picture of a simulation: one self-contained HTML page (inline SVG and CSS, no
// script, nothing fetched) with the balance summary as charts and every event's node graph
// coloured by how often each node was reached.
class SimulationReport {
 public:
  // An event's steps and where each choice leads, as the tables define them.
  struct EventGraph {
    struct Node {
      std::int32_t id = 0;
      std::vector<std::int32_t> next;
    };
    std::int32_t id = 0;
    std::string title;
    std::int32_t start = 0;
    std::vector<Node> nodes;
  };

  // summary: SimulationSummary::Json() parsed; run: what was simulated, shown as the page's
  // subtitle ("20 stories × 10 voyages, seed 1").
  SimulationReport(nlohmann::json summary, std::vector<EventGraph> events, std::string run);

  // The event graphs of the tables loaded now.
  static std::vector<EventGraph> EventGraphsFromTables();

  std::string Html() const;
  // Writes Html() to path atomically; throws std::runtime_error naming the path.
  void Write(const std::filesystem::path& path) const;

 private:
  std::string ChapterCharts() const;
  std::string VoyageLengthChart() const;
  std::string LossCharts() const;
  std::string ArcsAndEndings() const;
  std::string EventGraphs() const;
  std::string GraphSvg(const EventGraph& event) const;
  // An object of the summary by key; an empty one when the summary has none.
  const nlohmann::json& Part(const char* key) const;
  std::int64_t Visits(std::int32_t node) const;

  nlohmann::json summary_;
  std::vector<EventGraph> events_;
  std::string run_;
};

}  // namespace tidebook
