/*
 * Writes non-empty tokens to its own journal, which Awake creates, so Awake must run before the
 * first TrackEvent.
 */
#include "services/AttributionTracker.h"

#include "platform/BuildSettings.h"

namespace tidebook {

void AttributionTracker::Awake() {
  journal_ = std::make_unique<EventJournal>(kJournalFile, BuildSettings::Current().AnalyticsEndpoint());
}

void AttributionTracker::TrackEvent(const std::string& token) {
  if (!token.empty()) journal_->Record("token", token);
}

}  // namespace tidebook
