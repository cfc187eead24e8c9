#pragma once

#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "platform/EventJournal.h"

namespace tidebook {

// The attribution service's component: tracks events by their short token.
class AttributionTracker : public Component {
 public:
  static constexpr const char* kJournalFile = "attribution.jsonl";

  void Awake() override;
  void TrackEvent(const std::string& token);

 private:
  std::unique_ptr<EventJournal> journal_;
};

}  // namespace tidebook
