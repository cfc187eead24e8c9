/*
 * Guards creating, adding and selecting story slots by looking at the size and contents of
 * list_story and at the tuned maximum.
 */
#include "rules/commands/StoryChecks.h"

#include "records/DataCenter.h"
#include "tables/l_SystemVariable.h"

namespace tidebook {

namespace {

// A slot is open once the list has a place for it, even if that place holds no story.
bool SlotOpen(const DataCenter& data, int index) {
  return index >= 0 && static_cast<std::size_t>(index) < data.list_story.size();
}

}  // namespace

CommandCheck StoryChecks::CreateStory(const DataCenter& data, int index) {
  if (!SlotOpen(data, index)) return CommandCheck::Refuse(CommandRefusal::SlotLocked);
  return CommandCheck::Allow();
}

CommandCheck StoryChecks::AddStorySlot(const DataCenter& data) {
  const std::int32_t max_slots = l_SystemVariable::GetData<std::int32_t>(e_SystemVariable::MaxStorySlot);
  // The size is widened to a signed type, so a maximum of zero or less also refuses.
  if (static_cast<std::int64_t>(data.list_story.size()) >= max_slots) {
    return CommandCheck::Refuse(CommandRefusal::NoStorySlotLeft);
  }
  return CommandCheck::Allow(CommandPrice::Advert(eAdsDisplacement::SaveSlotUnlock));
}

CommandCheck StoryChecks::SelectStory(const DataCenter& data, int index) {
  if (!SlotOpen(data, index)) return CommandCheck::Refuse(CommandRefusal::SlotLocked);
  // The bounds test above must come first, as this reads the list directly.
  if (!data.list_story[static_cast<std::size_t>(index)]) return CommandCheck::Refuse(CommandRefusal::StoryEmpty);
  return CommandCheck::Allow();
}

}  // namespace tidebook
