/*
 * Fills a new system record: the constructor resets progress, volumes and the slot count, which
 * comes from the system variable table, then picks Korean or English by the device's language.
 */
#include "records/d_Game.h"

#include "platform/DeviceSettings.h"
#include "tables/l_SystemVariable.h"

namespace tidebook {

namespace {

std::int32_t FreeStorySlot() { return l_SystemVariable::GetData<std::int32_t>(e_SystemVariable::FreeStorySlot); }

}  // namespace

d_Game::d_Game() {
  default_setting();
  default_language();
}

// Leaves the language alone, so calling this by itself keeps the one in use.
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
