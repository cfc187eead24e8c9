#include "records/d_Game.h"

#include "platform/DeviceSettings.h"

namespace tidebook {

namespace {

// The story slots a new system record opens with: the FreeStorySlot tuning value, 2 in the
// shipped tuning table. To be read through the system-variable look-up once that exists.
std::int32_t FreeStorySlot() { return 2; }

}  // namespace

d_Game::d_Game() {
  default_setting();
  default_language();
}

void d_Game::default_setting() {
  tutorial_finished = false;
  cur_story_index = 0;
  open_slot_count = FreeStorySlot();
  bgm_volume = 1;
  sfx_volume = 1;
}

void d_Game::default_language() {
  language = DeviceSettings::Instance().SystemLanguageIsKorean() ? eLanguage::Korean : eLanguage::English;
}

}  // namespace tidebook
