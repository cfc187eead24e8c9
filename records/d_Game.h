#pragma once

#include <cstdint>

#include "records/d_Base.h"
#include "tables/eLanguage.h"

namespace tidebook {

// The system record, one per device ("save_game"): settings and the story slots.
class d_Game : public d_Base {
 public:
  // Runs default_setting() and takes the language from the device.
  d_Game();

  void default_setting();
  void default_language();
  void Set_BGMVolume(float volume) { bgm_volume = volume; }
  void Set_SFXVolume(float volume) { sfx_volume = volume; }
  void Set_Language(eLanguage lang) { language = lang; }
  void Add_StorySlot() { ++open_slot_count; }

  template <typename Self, typename Visit>
  static void Fields(Self& self, Visit&& visit) {
    visit("tutorial_finished", self.tutorial_finished);
    visit("cur_story_index", self.cur_story_index);
    visit("open_slot_count", self.open_slot_count);
    visit("bgm_volume", self.bgm_volume);
    visit("sfx_volume", self.sfx_volume);
    visit("language", self.language);
  }

  bool tutorial_finished = false;
  std::int32_t cur_story_index = 0;
  std::int32_t open_slot_count = 0;
  float bgm_volume = 1;
  float sfx_volume = 1;
  eLanguage language = eLanguage::English;
};

}  // namespace tidebook
