#pragma once

#include <cstdint>

namespace tidebook {

class EventRowIndex;
class d_Story;
class l_EventChoice;
class l_EventNode;

// How a sensible player weighs an event choice: the chance its check succeeds with the best
// hand for it, times what the nodes it leads to pay or cost, judged against the ship and crew
// as they are now (a blow the hull cannot take counts as the ship lost).
class ChoiceJudge {
 public:
  ChoiceJudge(d_Story& story, const EventRowIndex& rows) : story_(story), rows_(rows) {}

  // Gold-like worth of taking the choice; higher is better.
  double Worth(const l_EventChoice& choice, int depth = 0) const;
  // The chance the choice's check succeeds, 1 for a plain choice.
  double SuccessChance(const l_EventChoice& choice) const;

 private:
  double NodeWorth(std::int32_t node_id, int depth) const;
  double BranchWorth(std::int32_t node, std::int32_t hidden, std::int32_t hidden_chance, std::int32_t luck_ratio,
                     int depth) const;
  double ResultWorth(std::int32_t result_id) const;

  d_Story& story_;
  const EventRowIndex& rows_;
};

}  // namespace tidebook
