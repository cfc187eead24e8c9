#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "records/d_Story.h"
#include "support/TuningTable.h"

namespace tidebook {
class l_DuelSkills;
class l_Enemy;
class l_EventChoice;
class l_EventNode;
}  // namespace tidebook

namespace tidebook::testing {

// A small table set for voyages, built from CSV text: a Buccaneer class of two levels and a
// Renegade class, morale levels that add no dice, duel skills and enemies, the condition
// catalogue, event nodes, choices and results, items (a compass, a rum bottle that makes drunk,
// a disease), two cargos, two pets, a Sloop and a locked Brigantine. Chapter 1 draws event 2
// (node 300: a delayed plain choice, a duel and a search), chapter 2 event 3 (a node that sinks
// the ship), chapter 3 nothing at all, chapter 4 event 1 (node 100: a dice check first), chapter 5
// event 4 (a revolt duel); the sky stays clear.
class VoyageTables {
 public:
  VoyageTables();
  ~VoyageTables();
  VoyageTables(const VoyageTables&) = delete;
  VoyageTables& operator=(const VoyageTables&) = delete;

  static constexpr std::int32_t kTurnCount = 5;
  static constexpr std::int32_t kWinPoint = 20;
  enum Item : std::int32_t { kDisease = 10, kCompass = 13, kRum = 17 };
  enum Cargo : std::int32_t { kSpice = 11, kSilk = 12 };
  static constexpr std::int32_t kSunkenText = 900;
  static constexpr std::int32_t kCrewLostText = 901;

  static const l_DuelSkills& Skill(std::int32_t id);
  static const l_Enemy& Enemy(std::int32_t id);
  static const l_EventChoice& Choice(std::int32_t id);
  static const l_EventNode& Node(std::int32_t id);

  TuningTable tuning;
};

// A story in port: the captain and the given number of Buccaneer recruits (uids 0, 1, ...) on
// board the ready Sloop, the chapters known.
void FillPortStory(d_Story& story, int recruits);

// A story at sea: the captain and the given number of Buccaneer recruits (uids 0, 1, ...) on
// board the Sloop with a whole hull of 40, 100 food and no voyage gold, and an event whose
// capture was taken now.
class VoyageStory {
 public:
  explicit VoyageStory(int recruits);

  d_Story& story() { return *story_; }
  d_Sail& voyage() { return story_->data_sail; }
  d_Ship& ship() { return *story_->Cur_Ship(); }
  d_Wallet& wallet() { return story_->data_wallet; }
  d_Event& event() { return story_->data_sail.cur_event; }
  // The crew member at a crew index (0 is the captain).
  d_Sailor& crew(int index) { return *story_->data_sail.list_sailor.at(static_cast<std::size_t>(index)); }

  // Makes a node current and takes the event's capture now.
  void AtNode(std::int32_t node_id);
  // Sets a final value by changing the base value.
  static void SetStat(d_Sailor& sailor, e_EffectType type, std::int32_t value);

 private:
  std::unique_ptr<d_Story> story_;
};

}  // namespace tidebook::testing
