/*
 * Turns the tutorial's step and the scene's answers into one plan: a message, a pointer's name, a
 * lock, a report, a start, a close or nothing. For settles the steps it names itself, then hands
 * the rest to PortStep or SailStep according to the page. Nothing is kept between calls, so the
 * same step gives a new plan as soon as a popup opens or the page turns.
 */
#include "ui/popups/TutorialPlan.h"

namespace tidebook {

namespace {

using Kind = TutorialPlan::Kind;
using T = eTutorial;

TutorialPlan Message(e_Language text, bool offers_skip = false) {
  TutorialPlan plan;
  plan.kind = Kind::Message;
  plan.text = text;
  plan.offers_skip = offers_skip;
  return plan;
}

TutorialPlan Pointer(std::string name) {
  TutorialPlan plan;
  plan.kind = Kind::Pointer;
  plan.pointer = std::move(name);
  return plan;
}

TutorialPlan Of(Kind kind) {
  TutorialPlan plan;
  plan.kind = kind;
  return plan;
}

TutorialPlan Report(eTutorial step) {
  TutorialPlan plan;
  plan.kind = Kind::Report;
  plan.report = step;
  return plan;
}

// The pointer inside a popup while it is open, else the pointer at what opens it.
TutorialPlan InOrAt(const TutorialPlan::Scene& scene, eUI_Popup popup, const char* inside, const char* opener) {
  // Closing the popup midway therefore does not strand the player: the next plan points back at
  // its opener.
  return Pointer(scene.popup_open(popup) ? inside : opener);
}

// Steps for the port page. A step that belongs to another page falls to the default and shows
// nothing.
TutorialPlan PortStep(eTutorial step, const TutorialPlan::Scene& scene) {
  switch (step) {
    case T::Tuto3_2: return Pointer("obj_tuto_3_2");
    case T::Tuto3_3: return InOrAt(scene, eUI_Popup::Popup_Shipyard, "obj_tuto_3_3", "obj_tuto_3_2");
    case T::Tuto3_4: return InOrAt(scene, eUI_Popup::Popup_Shipyard, "obj_tuto_3_4", "obj_tuto_3_2");
    case T::Tuto3_5: return InOrAt(scene, eUI_Popup::Popup_Shipyard, "obj_tuto_3_5", "obj_tuto_3_2");
    case T::Tuto4_2: return Pointer("obj_tuto_4_2");
    case T::Tuto4_3: return InOrAt(scene, eUI_Popup::Popup_Tavern, "obj_tuto_4_3", "obj_tuto_4_2");
    // The lock is held only while the tavern is open; with it closed the player must still be able
    // to touch the way in.
    case T::Tuto4_4: return scene.popup_open(eUI_Popup::Popup_Tavern) ? Of(Kind::Lock) : Pointer("obj_tuto_4_2");
    case T::Tuto4_5: return InOrAt(scene, eUI_Popup::Popup_Tavern, "obj_tuto_4_5", "obj_tuto_4_2");
    case T::Tuto4_6:
      // Three levels, innermost first: the sailor's info if open, else the previous step's pointer
      // in the tavern, else the tavern's own pointer.
      if (scene.popup_open(eUI_Popup::Popup_SailorInfo)) return Pointer("obj_tuto_4_6");
      return InOrAt(scene, eUI_Popup::Popup_Tavern, "obj_tuto_4_5", "obj_tuto_4_2");
    case T::Tuto4_7: return InOrAt(scene, eUI_Popup::Popup_Tavern, "obj_tuto_4_7", "obj_tuto_4_2");
    case T::Tuto5_2: return Pointer("obj_tuto_5_2");
    case T::Tuto5_3: return InOrAt(scene, eUI_Popup::Popup_Sail, "obj_tuto_5_3", "obj_tuto_5_2");
    case T::Tuto5_4: return InOrAt(scene, eUI_Popup::Popup_Sail, "obj_tuto_5_4", "obj_tuto_5_2");
    case T::Tuto7_14:
      // With the popup closed there is nothing left to point at, so the step is reported instead
      // of waiting.
      return scene.popup_open(eUI_Popup::Popup_FreePort) ? Pointer("obj_tuto_7_14") : Report(T::Tuto7_14);
    case T::Tuto8_2: return Pointer("obj_tuto_8_2");
    case T::Tuto8_3: return InOrAt(scene, eUI_Popup::Popup_Setting, "obj_tuto_8_3", "obj_tuto_8_2");
    default: return Of(Kind::Nothing);
  }
}

// The day-end popup's pointers, or the sail page's button that opens it.
TutorialPlan DayEnd(const TutorialPlan::Scene& scene, const char* inside) {
  return InOrAt(scene, eUI_Popup::Popup_FinishDay, inside, "obj_tuto_event_button");
}

TutorialPlan ReturnHome(const TutorialPlan::Scene& scene) {
  // With the day-end popup closed, the way home starts again from the button that opens it.
  if (!scene.popup_open(eUI_Popup::Popup_FinishDay)) return Pointer("obj_tuto_event_button");
  // The return button sits in the sailing view; the food view shows its way there.
  return Pointer(scene.target_shown("obj_tuto_7_8") ? "obj_tuto_7_8" : "obj_tuto_7_5");
}

// The event steps of a day's event that ended sooner than the tutorial's steps do.
bool EventStepPassed(eTutorial step, const TutorialPlan::Scene& scene) {
  // Only the steps that point into the event popup are listed. Tuto6_4 and Tuto6_7 are messages
  // and never get here, and Tuto6_10 has its own report once the popup is closed. An open popup
  // always keeps the step alive, even when the day's event is over.
  switch (step) {
    case T::Tuto6_3:
    case T::Tuto6_5:
    case T::Tuto6_6:
    case T::Tuto6_8:
    case T::Tuto6_9:
      return !scene.popup_open(eUI_Popup::Popup_Event) && scene.day_event_over();
    default: return false;
  }
}

TutorialPlan SailStep(eTutorial step, const TutorialPlan::Scene& scene) {
  // Must come before the switch, which would otherwise point at the event button for an event that
  // has already ended.
  if (EventStepPassed(step, scene)) return Report(step);
  switch (step) {
    case T::Tuto6_2: return Pointer("obj_tuto_event_button");
    // A day's event may run on past the steps the tutorial explains: its buttons lead out first.
    case T::Tuto7_2: return InOrAt(scene, eUI_Popup::Popup_Event, "obj_tuto_event_next", "obj_tuto_event_button");
    case T::Tuto6_3:
    case T::Tuto6_6:
    case T::Tuto6_8:
    case T::Tuto6_9:
      return InOrAt(scene, eUI_Popup::Popup_Event, "obj_tuto_event_next", "obj_tuto_event_button");
    case T::Tuto6_5: return InOrAt(scene, eUI_Popup::Popup_Event, "obj_tuto_event_choice", "obj_tuto_event_button");
    case T::Tuto6_10:
      return scene.popup_open(eUI_Popup::Popup_Event) ? Pointer("obj_tuto_event_next") : Report(T::Tuto6_10);
    case T::Tuto7_3: return DayEnd(scene, "obj_tuto_7_3");
    case T::Tuto7_4: return DayEnd(scene, "obj_tuto_7_4");
    case T::Tuto7_5: return DayEnd(scene, "obj_tuto_7_5");
    case T::Tuto7_8: return ReturnHome(scene);
    // Until the message popup opens, the player is led along the same way as in Tuto7_8.
    case T::Tuto7_9: return scene.popup_open(eUI_Popup::Popup_Message) ? Pointer("obj_tuto_7_9") : ReturnHome(scene);
    default: return Of(Kind::Nothing);
  }
}

}  // namespace

// Steps named here are decided before the page's own functions are asked, so messages show on
// whatever page is current. The scene must have paper_is set, since it is called for every step;
// popup_open and target_shown are called only by steps that need them.
TutorialPlan TutorialPlan::For(eTutorial step, const Scene& scene) {
  const bool port = scene.paper_is(eUI_Paper::Page_Port);
  const bool sail = scene.paper_is(eUI_Paper::Page_Sail);
  const bool next_day = scene.paper_is(eUI_Paper::Page_NextDay);
  switch (step) {
    case T::None: return Of(Kind::Start);
    case T::Tuto1_1: return Message(e_Language::Tuto_1_1);
    case T::Tuto2_1: return Message(e_Language::Tuto_2_1, true);
    case T::Tuto2_2: return Message(e_Language::Tuto_2_2);
    case T::Tuto3_1: return Message(e_Language::Tuto_3_1);
    case T::Tuto4_1: return Message(e_Language::Tuto_4_1);
    case T::Tuto5_1: return Message(e_Language::Tuto_5_1);
    case T::Tuto6_1: return Message(e_Language::Tuto_6_1);
    case T::Tuto6_4: return Message(e_Language::Tuto_6_4);
    case T::Tuto6_7: return Message(e_Language::Tuto_6_7);
    case T::Tuto7_1: return Message(e_Language::Tuto_7_1);
    case T::Tuto7_6: return Message(e_Language::Tuto_7_6);
    case T::Tuto7_7: return Message(e_Language::Tuto_7_7);
    case T::Tuto8_1: return Message(e_Language::Tuto_8_1);
    case T::Tuto8_4: return Message(e_Language::Tuto_8_4);
    case T::Tuto5_5:
      // Off the chapter page this goes back to the pointers of Tuto5_4, so a closed sail popup can
      // be opened again.
      if (scene.paper_is(eUI_Paper::Page_Chapter)) return Pointer("obj_tuto_5_5");
      return InOrAt(scene, eUI_Popup::Popup_Sail, "obj_tuto_5_4", "obj_tuto_5_2");
    case T::Tuto5_6:
      if (next_day) return Pointer("obj_tuto_5_6");
      // Arriving on the sail page completes the step; on other pages the overlay waits.
      return sail ? Report(T::Tuto5_6) : Of(Kind::Nothing);
    case T::Tuto7_10:
      // The same control as in Tuto5_6 turns the next-day page, so its pointer is reused; this
      // time the port page completes the step.
      if (next_day) return Pointer("obj_tuto_5_6");
      return port ? Report(T::Tuto7_10) : Of(Kind::Nothing);
    // A homeward voyage may take more mornings: the voyage-end steps wait for the sail page then.
    case T::Tuto7_11:
    case T::Tuto7_13:
      // Has to be tested before the sail page: the next-day page is not the sail page either, and
      // the step would be reported in the middle of the voyage.
      if (next_day) return Of(Kind::Nothing);
      // Both steps share one pointer, but each reports itself when the sail page has been left.
      return sail ? Pointer("obj_tuto_7_11") : Report(step);
    case T::Tuto7_12:
      if (next_day) return Of(Kind::Nothing);
      if (!sail) return Report(step);
      // A level change shown on the way is closed by the player.
      return scene.popup_open(eUI_Popup::Popup_Level) ? Of(Kind::Nothing) : Of(Kind::Lock);
    case T::End: return Of(Kind::Close);
    default: break;
  }
  // Compared by number, so a step handled in PortStep or SailStep must be numbered below End to be
  // reached.
  if (static_cast<int>(step) > static_cast<int>(T::End)) return Of(Kind::Nothing);
  if (port) return PortStep(step, scene);
  if (sail) return SailStep(step, scene);
  return Of(Kind::Nothing);
}

}  // namespace tidebook
