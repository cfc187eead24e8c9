/*
 * Turns game milestones into event codes and routes each to analytics, attribution or both. The
 * SendEvent_ helpers map a tutorial step, index or count to a code and pass it to SendEvent, which
 * picks the route. Analytics journals the code's name and keeps a marker per name in the
 * preference store to hold back repeats, while attribution sends a token looked up from the build
 * settings. Either route calls Initialize if its target doesn't exist yet.
 */
#include "services/AnalysisManager.h"

#include "engine/core/GameObject.h"
#include "platform/BuildSettings.h"
#include "platform/PreferenceStore.h"
#include "services/AttributionTracker.h"

namespace tidebook {

namespace {

eAnalysisCode CodeAt(int value) { return static_cast<eAnalysisCode>(value); }

}  // namespace

AnalysisManager::~AnalysisManager() = default;

void AnalysisManager::Initialize() {
  // Each target is created only when absent, so calling Initialize again keeps the existing
  // journal and tracker.
  if (!analytics_) analytics_ = std::make_unique<EventJournal>(kJournalFile, BuildSettings::Current().AnalyticsEndpoint());
  if (!attribution_) attribution_ = &gameObject().CreateChild("Attribution").AddComponent<AttributionTracker>();
}

// Works on raw enum numbers, so renumbering eAnalysisCode changes which events may repeat. For
// example, 49 to 55 match the range and 56 the case list, while 48 matches neither and is sent
// once.
bool AnalysisManager::IsEveryTimeCode(eAnalysisCode code) {
  const int value = static_cast<int>(code);
  switch (value) {
    case 1: case 15: case 17: case 19: case 21: case 23: case 25: case 26: case 27:
    case 32: case 33: case 38: case 39: case 40: case 41: case 56:
      return true;
    default:
      return value >= 49 && value <= 55;
  }
}

void AnalysisManager::SendEvent(eAnalysisCode code) {
  switch (code) {
    case eAnalysisCode::StartStory_00:
    case eAnalysisCode::Cap_Select_00:
    case eAnalysisCode::Tutorial1_1:
    case eAnalysisCode::Tutorial8_4:
      SendAttribution(code);
      SendAnalytics(code);
      return;
    case eAnalysisCode::AdClick:
    case eAnalysisCode::Sail_03:
    case eAnalysisCode::Sail_06:
    case eAnalysisCode::Sail_11:
      // Attribution only: these codes leave no marker, so the once-rule doesn't apply to them
      // here.
      SendAttribution(code);
      return;
    default:
      SendAnalytics(code);
  }
}

void AnalysisManager::SendAnalytics(eAnalysisCode code) {
  if (!analytics_) Initialize();
  const std::string name = AnalysisCodeName(code);
  PreferenceStore& markers = PreferenceStore::Current();
  // The marker is written for repeating codes too, but only the others are stopped by it.
  if (markers.GetInt(name, 0) != 0 && !IsEveryTimeCode(code)) return;
  markers.SetInt(name, 1);
  analytics_->Record("event", name);
}

void AnalysisManager::SendAttribution(eAnalysisCode code) {
  if (!attribution_) Initialize();
  attribution_->TrackEvent(BuildSettings::Current().AttributionToken(AnalysisCodeName(code)));
}

void AnalysisManager::SendEvent_Tuto(eTutorial tuto) {
  switch (tuto) {
    case eTutorial::Tuto1_1: SendEvent(eAnalysisCode::Tutorial1_1); break;
    case eTutorial::Tuto3_3: SendEvent(eAnalysisCode::Tutorial3_3); break;
    case eTutorial::Tuto3_4: SendEvent(eAnalysisCode::Tutorial3_4); break;
    case eTutorial::Tuto4_6: SendEvent(eAnalysisCode::Tutorial4_6); break;
    case eTutorial::Tuto5_4: SendEvent(eAnalysisCode::Tutorial5_4); break;
    case eTutorial::Tuto5_5: SendEvent(eAnalysisCode::Tutorial5_5); break;
    case eTutorial::Tuto6_10: SendEvent(eAnalysisCode::Tutorial6_10); break;
    case eTutorial::Tuto7_14: SendEvent(eAnalysisCode::Tutorial7_13); break;
    case eTutorial::Tuto8_4: SendEvent(eAnalysisCode::Tutorial8_4); break;
    default: break;
  }
}

void AnalysisManager::SendEvent_Ship(int index, bool is_unlock) {
  if (index >= 0 && index <= 5) {
    // Relies on unlock and upgrade codes alternating in the enum from Sloop_Unlock: index 2 gives
    // offset 4 for an unlock and 5 for an upgrade. Indexes outside 0 to 5 send just the general
    // code below.
    SendEvent(CodeAt(static_cast<int>(eAnalysisCode::Sloop_Unlock) + index * 2 + (is_unlock ? 0 : 1)));
  }
  SendEvent(is_unlock ? eAnalysisCode::Ship_Unlock_T : eAnalysisCode::Ship_Upgrade_T);
}

void AnalysisManager::SendEvent_Morale(int index) {
  // Slots count from 1 here, so slot 1 is offset 0; the clinic's count from 0.
  if (index >= 1 && index <= 4) SendEvent(CodeAt(static_cast<int>(eAnalysisCode::Unlock_Morale_Slot1) + index - 1));
}

void AnalysisManager::SendEvent_Clinic(int index) {
  if (index >= 0 && index <= 3) SendEvent(CodeAt(static_cast<int>(eAnalysisCode::Unlock_Cure_Slot1) + index));
}

void AnalysisManager::SendEvent_Sail(int chapter_num) {
  if (chapter_num >= 0 && chapter_num <= 6) {
    SendEvent(CodeAt(static_cast<int>(eAnalysisCode::Chapter_00) + chapter_num));
    SendEvent(CodeAt(static_cast<int>(eAnalysisCode::Chapter_00_U) + chapter_num));
  }
  SendEvent(eAnalysisCode::Choose_region);
}

void AnalysisManager::SendEvent_SailCount(int count) {
  // Matches exact counts, so a count of 4 sends nothing.
  switch (count) {
    case 3: SendEvent(eAnalysisCode::Sail_03); break;
    case 6: SendEvent(eAnalysisCode::Sail_06); break;
    case 11: SendEvent(eAnalysisCode::Sail_11); break;
    default: break;
  }
}

}  // namespace tidebook
