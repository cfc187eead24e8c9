#pragma once

#include <cstdint>

#include "records/d_Story.h"
#include "rules/DataController.h"
#include "tables/l_Sailor.h"

namespace tidebook {

// A new story past its tutorial, in port with the sloop ready and a sailor in every berth. The
// language is set first, so the captain and the hands are named in it as a player would see.
inline d_Story& CrewedStoryInPort(DataController& game, eLanguage language) {
  game.Set_Language(language);
  game.CreateStory(0, game.CreateCaptain(*l_Sailor::GetBaseSailorList().front()));
  game.FinishTutorial();
  d_Story& story = *game.cur_story();
  game.FirstIntoStory();
  game.UnlockShip(0);
  game.ReadyShip(0);
  while (!story.Is_FullShip()) {
    const std::int32_t aboard = story.sailor_last_id++;
    story.AddCrew(game.CreateSailor(aboard));
    game.OnBoardSailor(aboard);
  }
  return story;
}

}  // namespace tidebook
