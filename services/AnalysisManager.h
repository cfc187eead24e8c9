#pragma once

#include <memory>

#include "services/utility/Singleton.h"
#include "platform/EventJournal.h"
#include "records/eTutorial.h"
#include "services/eAnalysisCode.h"

namespace tidebook {

class AttributionTracker;

// Reports the game's milestones: by name to analytics (most of them once per device), by
// token to attribution. Nothing else is sent: no parameters, no player data.
class AnalysisManager : public Singleton<AnalysisManager> {
 public:
  static constexpr const char* kJournalFile = "analytics.jsonl";

  ~AnalysisManager() override;

  void Initialize();
  void SendEvent(eAnalysisCode code);
  // The tutorial steps that are milestones; every other step sends nothing.
  void SendEvent_Tuto(eTutorial tuto);
  void SendEvent_Ship(int index, bool is_unlock);
  void SendEvent_Morale(int index);
  void SendEvent_Clinic(int index);
  void SendEvent_Sail(int chapter_num);
  void SendEvent_SailCount(int count);
  // The analytics path alone, with its once-rule (the book cover's Splash_screen uses it).
  void SendAnalytics(eAnalysisCode code);
  void SendAttribution(eAnalysisCode code);

  static bool IsEveryTimeCode(eAnalysisCode code);

 private:
  std::unique_ptr<EventJournal> analytics_;
  AttributionTracker* attribution_ = nullptr;
};

}  // namespace tidebook
