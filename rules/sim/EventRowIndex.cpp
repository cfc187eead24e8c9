/*
 * Builds a hash map from row id to row address for each of two tables, so that a later lookup need
 * not walk the table and gives null for an unknown id.
 */
#include "rules/sim/EventRowIndex.h"

#include "tables/l_EventNode.h"
#include "tables/l_ResultType.h"

namespace tidebook {

namespace {

template <typename Row>
const Row* Found(const std::unordered_map<std::int32_t, const Row*>& rows, std::int32_t id) {
  const auto found = rows.find(id);
  return found == rows.end() ? nullptr : found->second;
}

}  // namespace

EventRowIndex::EventRowIndex() {
  // emplace leaves an existing key alone, so of two rows with id 7 the earlier one stays.
  for (const l_EventNode& node : l_EventNode::Rows()) nodes_.emplace(node.ID(), &node);
  for (const l_ResultType& result : l_ResultType::Rows()) results_.emplace(result.Id(), &result);
}

const l_EventNode* EventRowIndex::Node(std::int32_t id) const { return Found(nodes_, id); }

const l_ResultType* EventRowIndex::Result(std::int32_t id) const { return Found(results_, id); }

}  // namespace tidebook
