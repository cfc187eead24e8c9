#pragma once

#include "rules/commands/CommandCheck.h"

namespace tidebook {

class DataCenter;

// Whether the story slots may change: a new story (over an old one too), one more slot, and
// playing the story of a slot.
class StoryChecks {
 public:
  // Any slot already open; a story there is overwritten.
  static CommandCheck CreateStory(const DataCenter& data, int index);
  // Priced in a rewarded advert, up to the most slots the tuning allows.
  static CommandCheck AddStorySlot(const DataCenter& data);
  // A slot that holds a story.
  static CommandCheck SelectStory(const DataCenter& data, int index);
};

}  // namespace tidebook
