#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "BookFixture.h"
#include "engine/core/GameObject.h"
#include "records/PortTimer.h"
#include "records/d_Story.h"
#include "rules/DataController.h"
#include "tables/l_Sailor.h"
#include "ui/port/Main_Tavern.h"

namespace tidebook::testing {
namespace {

// The tavern building's notices and its working look, read from the slots in order.
class PortBuildings : public BookFixture {
 protected:
  void SetUp() override {
    BookFixture::SetUp();
    OpenBook();
    const d_Sailor captain = InGameManager::I()->CreateCaptain(*l_Sailor::GetBaseSailorList().front());
    InGameManager::I()->CreateStory(0, captain);
  }

  d_Story& story() { return *GameManager::I()->DataController()->cur_story(); }
};

enum class Slot { Idle, Running, Finished };

struct TavernCase {
  const char* name;
  std::vector<Slot> slots;  // the recruit slot first, then the morale slots
  bool recruit_notice;
  bool morale_notice;
  bool working;
};

TEST_F(PortBuildings, TheTavernShowsWhatIsReadyAndWhetherItWorks) {
  const TavernCase cases[] = {
      {"nothing runs", {Slot::Idle, Slot::Idle, Slot::Idle}, false, false, false},
      {"a recruit on the way", {Slot::Running, Slot::Idle, Slot::Idle}, false, false, true},
      // The running morale cure is of another kind than the finished recruit.
      {"recruit ready, a cure running", {Slot::Finished, Slot::Running, Slot::Idle}, true, false, true},
      // An earlier finished cure of the same kind outweighs the running one.
      {"cure ready before a running cure", {Slot::Idle, Slot::Finished, Slot::Running}, false, true, false},
      {"a cure running before a finished one", {Slot::Idle, Slot::Running, Slot::Finished}, false, true, true},
  };
  GameObject& node = world().CreateObject("Tavern");
  Main_Tavern& tavern = Main_Tavern::Build(node, 600, 400);
  for (const TavernCase& each : cases) {
    std::vector<d_TavernSlot>& slots = story().data_tavern.list_slot;
    for (std::size_t i = 0; i < each.slots.size(); ++i) {
      d_TavernSlot& slot = slots.at(i);
      slot.is_lock = false;
      slot.is_starting = each.slots[i] != Slot::Idle;
      slot.total_time = 600;
      slot.ad_time = 0;
      slot.finish_time = PortTimer::Now() + std::chrono::seconds(each.slots[i] == Slot::Finished ? -5 : 300);
    }
    Frames(12);
    EXPECT_EQ(tavern.obj_Sailor->activeSelf(), each.recruit_notice) << each.name;
    EXPECT_EQ(tavern.obj_Morale->activeSelf(), each.morale_notice) << each.name;
    EXPECT_EQ(tavern.obj_on->activeSelf(), each.working) << each.name;
    EXPECT_NE(tavern.obj_off->activeSelf(), each.working) << each.name;
  }
}

}  // namespace
}  // namespace tidebook::testing
