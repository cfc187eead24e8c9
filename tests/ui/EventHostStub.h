/*
 * Stands in for the event popup so that a single event view can run without it. Host builds the
 * card and the view and stores a callback that initializes the view; Refresh works out who can
 * take the choice and then runs that callback. Dice rolls, refreshes and full-cargo calls are
 * recorded for the tests to read.
 */
#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/RoutineWaits.h"
#include "engine/widgets/Panel.h"
#include "frame/GameManager.h"
#include "records/d_Story.h"
#include "rules/DataCalculator.h"
#include "rules/DataController.h"
#include "ui/events/EventViewHost.h"
#include "ui/events/Event_Log.h"
#include "ui/frame/ViewBuilder.h"

namespace tidebook::testing {

// The event popup as far as the views see it: a parchment card holding one view, the choice
// condition worked out as the popup does, and a dice popup that has rolled after a few frames.
class EventHostStub : public Component, public EventViewHost {
 public:
  // The build function must add a View component to the node it is given, as that is what
  // GetComponent looks for.
  template <typename View>
  static std::pair<EventHostStub*, View*> Host(GameObject& layer, void (*build)(GameObject&)) {
    GameObject& card = ViewBuilder::Node(layer, "EventCard", 200, 90, 1520, 900);
    card.AddComponent<Panel>(Panel::Look::Card);
    EventHostStub& host = card.AddComponent<EventHostStub>();
    GameObject& view = ViewBuilder::Node(card, "View", 40, 40, View::kWidth, View::kHeight);
    build(view);
    View* component = view.GetComponent<View>();
    // Here host is itself a reference, so the capture refers to the component on the card and
    // outlives this call. The current event is looked up anew at each refresh.
    host.refresh_view = [component, &host] {
      component->Initialize(host, GameManager::I()->DataController()->cur_story()->data_sail.cur_event);
    };
    return {&host, component};
  }

  void Refresh() override {
    d_Story& story = *GameManager::I()->DataController()->cur_story();
    const auto condition = DataCalculator::Calc_ChoiceCondition(story.data_sail.cur_event.Cur_Choice(), story);
    choice_only_sailor = condition.is_only_sailor;
    choice_possibility = condition.is_possibility;
    // When the choice cannot be taken, nobody is offered, but the index below still names the
    // first of sub_sailors; it is -1 when that list is empty too.
    choice_sailors = condition.is_possibility ? condition.sailors : std::vector<d_Sailor*>{};
    const auto& first = condition.is_possibility ? condition.sailors : condition.sub_sailors;
    choice_sailor_index = first.empty() ? -1 : story.data_sail.Get_SailorIndex(first.front()->uid);
    ++refreshes;
    // Comes last, because the view reads the choice fields set above. Host must have set the
    // callback: calling an empty std::function throws.
    refresh_view();
  }
  Routine Play_Dice(DiceRoll roll) override {
    // Noted before the wait, so a test can count the roll while the popup would still be open.
    rolls.push_back(roll);
    co_await WaitFrames{3};
  }
  void Show_FullCargo() override { ++full_cargo; }

  std::function<void()> refresh_view;
  std::vector<DiceRoll> rolls;
  int refreshes = 0;
  int full_cargo = 0;
};

}  // namespace tidebook::testing
