#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "records/d_Base.h"
#include "records/d_Event.h"
#include "records/d_EventPool.h"
#include "records/d_Log.h"
#include "records/d_Weather.h"
#include "tables/e_BuffType.h"
#include "tables/e_EffectType.h"

namespace tidebook {

class d_Sailor;
class l_Chapter;

// The voyage in progress: where the ship is, the day, the weather, the chapter's event pools,
// the current, previous and postponed event, and the crew on board.
class d_Sail : public d_Base {
 public:
  template <typename Self, typename Visit>
  static void Fields(Self& self, Visit&& visit) {
    visit("is_finish", self.is_finish);
    visit("is_failure", self.is_failure);
    visit("is_sailing", self.is_sailing);
    visit("is_returning", self.is_returning);
    visit("tid", self.tid);
    visit("sail_count", self.sail_count);
    visit("sail_days", self.sail_days);
    visit("sail_distance", self.sail_distance);
    visit("sail_total_distance", self.sail_total_distance);
    visit("next_event", self.next_event);
    visit("cur_event", self.cur_event);
    visit("pre_event", self.pre_event);
    visit("data_weather", self.data_weather);
    visit("list_daily_log", self.list_daily_log);
    visit("list_event_pool", self.list_event_pool);
  }

  bool is_finish = false;
  bool is_failure = false;
  bool is_sailing = false;
  bool is_returning = false;
  std::int32_t tid = 0;
  std::int32_t sail_count = 0;
  std::int32_t sail_days = 0;
  std::int32_t sail_distance = 0;
  std::int32_t sail_total_distance = 0;
  // The event that waits behind a delayed result; none when nothing waits (stored as null, and a
  // stored event with a negative tid reads back as none).
  std::optional<d_Event> next_event;
  d_Event cur_event;
  d_Event pre_event;
  d_Weather data_weather;
  std::vector<d_Log> list_daily_log;
  std::vector<d_EventPool> list_event_pool;
  // The crew on this voyage, captain first; the story owns them. Indexes into this list are the
  // sailor indexes of events and logs. Not stored: rebuilt by OnBoard.
  std::vector<d_Sailor*> list_sailor;
  const l_Chapter* l_table = nullptr;

  void OnBoard(d_Sailor& captain, const std::vector<d_Sailor*>& sailors);
  // A new voyage into the chapter; it never inherits an event parked on an earlier voyage.
  void OnSail(std::int32_t count, const l_Chapter& chapter);
  // Empties the record when the ship anchors (a parked event is kept).
  void Clear();
  // A new event waits behind a delayed one; otherwise it becomes current.
  void AddEvent(const d_Event& event);
  // Brings a parked event forward.
  void NextEvent();
  // Moves the ship by a speed (negative on the way home); the distance never goes below 0, and
  // only the part actually sailed counts towards the total.
  void Set_Distance(std::int32_t speed);

  // The crew member chosen for the current check / rebelling in it; nullptr for none.
  d_Sailor* select_sailor() const;
  d_Sailor* rebellion_sailor() const;
  bool Is_AllDeath() const;
  // Crew members free to act, the captain included.
  std::int32_t freedom_sailor_count() const;
  // -1 when the uid is not on board.
  std::int32_t Get_SailorIndex(std::int32_t uid) const;
  // The free crew's final values of a type they have; percentage types read around 100.
  std::int32_t Get_SailorSumStat(e_EffectType type) const;
  // The whole crew's mean morale level; 0 for no crew.
  float Get_SailorMoraleAverage() const;
  std::int32_t Get_DebuffSailorCount(e_BuffType type) const;
  // The free sailors' mean rebelliousness, floored; 0 without free sailors besides the captain.
  std::int32_t Get_Rebel() const;
  std::int32_t Get_TotalFoodConsumeCount() const;
  // True also for an index past the end of the crew.
  bool Get_DeathSailor(std::int32_t index) const;

  void SaveSetting() override;
  void LoadSetting() override;

  bool operator==(const d_Sail&) const = default;

 private:
  d_Sailor* SailorAt(std::int32_t index) const;
};

}  // namespace tidebook
