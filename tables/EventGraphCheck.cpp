#include "tables/EventGraphCheck.h"

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "tables/TableCheckSupport.h"
#include "tables/l_Event.h"
#include "tables/l_EventChoice.h"
#include "tables/l_EventNode.h"

namespace tidebook {

using namespace table_check;

namespace {

// Nodes and choices by id, first row winning as in the game's look-ups.
struct EventGraph {
  std::map<std::int32_t, const l_EventNode*> nodes;
  std::map<std::int32_t, const l_EventChoice*> choices;

  EventGraph() {
    for (const l_EventNode& row : l_EventNode::Rows()) nodes.emplace(row.ID(), &row);
    for (const l_EventChoice& row : l_EventChoice::Rows()) choices.emplace(row.ID(), &row);
  }

  // Every node a choice of this node can lead to, hidden branches included.
  std::vector<std::int32_t> NextNodes(const l_EventNode& node) const {
    std::vector<std::int32_t> next;
    for (std::int32_t choice_id : {node.EventChoiceID1(), node.EventChoiceID2(), node.EventChoiceID3()}) {
      if (choice_id == 0) continue;
      auto choice = choices.find(choice_id);
      if (choice == choices.end()) continue;
      const l_EventChoice& row = *choice->second;
      next.push_back(row.SuccessNodeID());
      for (std::int32_t optional : {row.SuccessNodeID2(), row.FailureNodeID(), row.FailureNodeID2()}) {
        if (optional >= 0) next.push_back(optional);
      }
    }
    return next;
  }

  // The nodes reachable from start, start included when it exists.
  std::set<std::int32_t> ReachableFrom(std::int32_t start) const {
    std::set<std::int32_t> reached;
    std::vector<std::int32_t> pending{start};
    while (!pending.empty()) {
      std::int32_t id = pending.back();
      pending.pop_back();
      auto node = nodes.find(id);
      if (node == nodes.end() || !reached.insert(id).second) continue;
      for (std::int32_t next : NextNodes(*node->second)) pending.push_back(next);
    }
    return reached;
  }
};

}  // namespace

void EventGraphCheck::Run(TableProblemList& problems) {
  // Without all three tables the graph is not the game's; their own load problems are reported.
  if (!Loaded<l_Event>() || !Loaded<l_EventNode>() || !Loaded<l_EventChoice>()) return;
  const EventGraph graph;
  std::set<std::int32_t> reachable;
  for (const l_Event& event : l_Event::Rows()) {
    if (!graph.nodes.contains(event.StartNode())) continue;  // reported as a broken StartNode
    const std::set<std::int32_t> reached = graph.ReachableFrom(event.StartNode());
    reachable.insert(reached.begin(), reached.end());
    bool can_end = false;
    for (std::int32_t id : reached) can_end = can_end || graph.nodes.at(id)->Is_LastNode();
    if (!can_end) {
      problems.AddAt(event, "event " + std::to_string(event.ID()) +
                                " cannot end: no node without choices is reachable from StartNode " +
                                std::to_string(event.StartNode()));
    }
  }
  for (const l_EventNode& node : l_EventNode::Rows()) {
    if (graph.nodes.at(node.ID()) != &node) continue;  // a duplicate id, reported with the keys
    if (!reachable.contains(node.ID())) {
      problems.AddAt(node,
                     "node " + std::to_string(node.ID()) + " cannot be reached from any event's StartNode");
    }
  }
}

}  // namespace tidebook
