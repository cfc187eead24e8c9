#pragma once

#include <cstdint>
#include <unordered_map>

namespace tidebook {

class l_EventNode;
class l_ResultType;

// The event nodes and results by id, the first row in file order for each, read from the
// loaded tables once a run: the tables are hundreds of rows, and weighing one choice looks
// dozens of them up. Good while those tables stay loaded.
class EventRowIndex {
 public:
  EventRowIndex();

  const l_EventNode* Node(std::int32_t id) const;
  const l_ResultType* Result(std::int32_t id) const;

 private:
  std::unordered_map<std::int32_t, const l_EventNode*> nodes_;
  std::unordered_map<std::int32_t, const l_ResultType*> results_;
};

}  // namespace tidebook
