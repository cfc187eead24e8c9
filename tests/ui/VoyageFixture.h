#pragma once

#include <cstdlib>
#include <string>

#include "BookFixture.h"
#include "engine/core/GameObject.h"
#include "frame/InGameManager.h"
#include "records/d_Story.h"
#include "rules/DataController.h"
#include "tables/l_Chapter.h"
#include "tables/l_EventPool.h"
#include "tables/l_Sailor.h"

namespace tidebook::testing {

// The opened book with a story at sea on the first chapter: the captain and three recruits
// aboard the first ship. Views under test are laid on the popup layer.
class VoyageFixture : public BookFixture {
 protected:
  void SetUp() override {
    InGameManager::ResetForNewWorld();
    BookFixture::SetUp();
  }
  void TearDown() override {
    BookFixture::TearDown();
    InGameManager::ResetForNewWorld();
  }

  // The story in port, ready to sail.
  void PreparePort() {
    OpenBook();
    DataController& game = *GameManager::I()->DataController();
    InGameManager& facade = *InGameManager::I();
    facade.CreateStory(0, facade.CreateCaptain(l_Sailor::Rows().front()));
    d_Story& story = *game.cur_story();
    story.list_ship.front().Unlock();
    story.select_ship_index = 0;
    for (int uid = 0; uid < 3; ++uid) {
      story.AddCrew(game.CreateSailor(uid));
      story.InsertOnBoardSailor(uid);
    }
    story.sailor_last_id = 3;
  }
  void StartVoyage() {
    PreparePort();
    InGameManager::I()->StartSail(*l_Chapter::First([](const l_Chapter& row) { return row.ID() == 1; }));
  }

  d_Story& story() { return *GameManager::I()->DataController()->cur_story(); }
  d_Sail& voyage() { return story().data_sail; }
  d_Event& event() { return voyage().cur_event; }

  // Makes the event of the given id the day's event, not yet started.
  void AtEvent(std::int32_t event_id) {
    const l_EventPool* pool = l_EventPool::First([event_id](const l_EventPool& row) { return row.EventID() == event_id; });
    ASSERT_NE(pool, nullptr) << "no pool holds event " << event_id;
    event().Initialize(*pool);
    event().data_capture.Initialize(voyage().list_sailor, *story().Cur_Ship());
  }

  GameObject& Layer() { return *root().layer1; }

  // Saves a screenshot when TIDEBOOK_SHOT_DIR names a folder (for looking at the screens).
  void Shot(const std::string& name) {
    const char* folder = std::getenv("TIDEBOOK_SHOT_DIR");
    if (!folder) return;
    Frames(1);
    app_->SaveScreenshot(std::string(folder) + "/" + name + ".png");
  }
};

}  // namespace tidebook::testing
