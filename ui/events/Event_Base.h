#pragma once

#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "tables/e_EffectType.h"

namespace tidebook {

class EventViewHost;
class GameObject;
class Image;
class Item_EventSailor;
class Label;
class d_Event;
class d_Sailor;
class d_Story;
class l_EventChoice;

// What every event view keeps: its host, the event, the voyage crew and the chosen choice, and
// the header and crew cards most of them show.
class Event_Base : public Component {
 public:
  // A view fills the log sheet inside its margins, above the host's buttons.
  static constexpr float kWidth = 820.0f;
  static constexpr float kHeight = 820.0f;
  static constexpr int kCrewCardPlaces = 4;
  // Where a check's crew cards stand: low and in enough that a card's speech bubble stays on
  // the card and clear of the title.
  static constexpr float kCrewX = 0.0f;
  static constexpr float kCrewGap = (kWidth - kCrewCardPlaces * 196.0f) / (kCrewCardPlaces - 1);
  static constexpr float kCrewY = 276.0f;

  EventViewHost* popup = nullptr;
  d_Event* data_event = nullptr;
  std::vector<d_Sailor*> list_sailor;
  const l_EventChoice* t_choice = nullptr;

  Image* image_event_icon = nullptr;
  Label* text_title = nullptr;
  std::vector<Item_EventSailor*> list_card;

 protected:
  // Takes the host, the event, the crew and the chosen choice.
  void Bind(EventViewHost& host, d_Event& event);
  // The buttons every check shares: Left back to the node's text, Decision confirms the chosen
  // sailor, Right moves on once the check is decided (after before_next, when given).
  void BindCheckButtons(std::function<void()> before_next = {});
  d_Story& Story() const;
  // The icon and title of the event along the top of the view.
  void BuildHeader(GameObject& view);
  void ShowHeader();
  // The crew card places, in a row from x, y.
  void BuildCrewCards(GameObject& parent, float x, float y);
  // One card per free crew member in crew order (the rebel of a revolt left out), locked as
  // asked, with the choice's stats beside it; the other places are hidden.
  void ShowCrewCards(bool locked, e_EffectType stat1, e_EffectType stat2, e_EffectType stat3 = e_EffectType::None);
  // The chosen sailor's card, or none when it is not shown.
  Item_EventSailor* SelectedCard() const;
};

}  // namespace tidebook
