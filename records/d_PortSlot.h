#pragma once

#include <chrono>
#include <cstdint>

#include "records/PortTimer.h"
#include "records/d_Base.h"
#include "tables/e_SlotType.h"

namespace tidebook {

class l_Port;

// What the tavern's and the clinic's slots share: the stored fields, the slot's port row and its
// real-time timer with the advert boost.
class d_PortSlot : public d_Base {
 public:
  // A sailor id that names nobody.
  static constexpr std::int32_t kNoSailor = -100;

  struct Progress {
    float progress = 0;
    std::chrono::milliseconds remaining{0};
    bool operator==(const Progress&) const = default;
  };

  template <typename Self, typename Visit>
  static void Fields(Self& self, Visit&& visit) {
    visit("id", self.id);
    visit("sailor_id", self.sailor_id);
    visit("ad_time", self.ad_time);
    visit("total_time", self.total_time);
    visit("start_cost", self.start_cost);
    visit("is_lock", self.is_lock);
    visit("is_captain", self.is_captain);
    visit("is_starting", self.is_starting);
    visit("finish_time", self.finish_time);
  }

  std::int32_t id = 0;
  std::int32_t sailor_id = kNoSailor;
  std::int32_t ad_time = 0;
  std::int32_t total_time = 0;
  std::int32_t start_cost = 0;
  bool is_lock = false;
  bool is_captain = false;
  bool is_starting = false;
  // Stored as milliseconds since the epoch, so a restart keeps a running timer running; a file
  // without it reads as the epoch.
  PortTimer::TimePoint finish_time{};
  const l_Port* l_table = nullptr;

  void Unlock() { is_lock = false; }
  e_SlotType Type() const;
  void AdBoost();

  // The reads below first pull a finish that lies further away than the timer's length back to
  // now + length (the clock was set back; see PortTimer::KeepWithinLength).
  bool GetFinish();
  std::chrono::milliseconds GetRemainTime();
  // A running timer whose length is 0 (a cure of nothing) counts as done: progress 1, nothing
  // remaining.
  Progress GetProgress();

  void LoadSetting() override;

  bool operator==(const d_PortSlot&) const = default;

 protected:
  // Takes the row and its id.
  void Bind(const l_Port& table);
  // The reset every slot kind shares, with the length and price of the kind.
  void Reset(std::int32_t time, std::int32_t cost);
  void StartTimer();
  void Register(std::int32_t sailor);
  // Slots of the given type need a registered sailor; the others are always ready.
  bool RegisteredFor(e_SlotType needs_sailor) const;

 private:
  void KeepWithinLength();
  const l_Port& Row() const;
};

}  // namespace tidebook
