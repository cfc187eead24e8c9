/*
 * Gives event views their shared state and parts: the host and event they work on, the crew, the
 * handlers of the host's buttons, a header and a row of crew cards. Bind has to run first, since
 * the handlers and the Show methods read what it stores. The Build methods make the widgets once,
 * and the Show methods refill them each time a view asks.
 */
#include "ui/events/Event_Base.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "frame/GameManager.h"
#include "frame/InGameManager.h"
#include "records/d_Story.h"
#include "rules/DataController.h"
#include "tables/l_Event.h"
#include "tables/l_EventChoice.h"
#include "tables/l_Language.h"
#include "ui/events/EventViewHost.h"
#include "ui/frame/ResourceHelper.h"
#include "ui/frame/ViewBuilder.h"
#include "ui/items/Item_EventSailor.h"

namespace tidebook {

// Host and event are kept as plain pointers, so both have to outlive the view's use of them.
// list_sailor is the view's own list, so crew who join or leave show up only after another Bind.
void Event_Base::Bind(EventViewHost& host, d_Event& event) {
  popup = &host;
  data_event = &event;
  list_sailor = Story().data_sail.list_sailor;
  t_choice = event.Cur_Choice();
}

void Event_Base::BindCheckButtons(std::function<void()> before_next) {
  popup->on_click_left_handler = [] { InGameManager::I()->LogSecondEventNode(); };
  popup->on_click_right_handler = [this, before_next = std::move(before_next)] {
    // Until the check has a result the press is ignored. before_next runs ahead of NextEventNode,
    // so a view can clear up before the event moves on.
    if (data_event->state != eEventState::Result) return;
    if (before_next) before_next();
    InGameManager::I()->NextEventNode();
  };
  popup->on_click_decision_handler = [this] {
    if (data_event->state == eEventState::ChoiceSailor) InGameManager::I()->ConfirmSelectSailor();
  };
}

d_Story& Event_Base::Story() const { return *GameManager::I()->DataController()->cur_story(); }

void Event_Base::BuildHeader(GameObject& view) {
  image_event_icon = &ViewBuilder::Icon(view, "EventIcon", "", palette::Ink, 0, 0, 96);
  TextStyle title = ViewBuilder::LineStyle(type_size::Heading, FontFace::SerifBold);
  text_title = &ViewBuilder::Text(view, "Title", "", title, 116, 0, kWidth - 116, 56);
  ViewBuilder::Rule(view, 116, 60, kWidth - 116);
}

void Event_Base::ShowHeader() {
  const l_Event* event = data_event->t_event;
  if (!event) return;
  text_title->SetText(l_Language::GetLanguage(event->EventTitleLID()));
  image_event_icon->SetPicture(ResourceHelper::Load_EventIcon(event->EventIcon()));
}

void Event_Base::BuildCrewCards(GameObject& parent, float x, float y) {
  for (int i = 0; i < kCrewCardPlaces; ++i) {
    GameObject& node = ViewBuilder::Node(parent, "Crew" + std::to_string(i),
                                         x + static_cast<float>(i) * (Item_EventSailor::kWidth + kCrewGap), y,
                                         Item_EventSailor::kWidth, Item_EventSailor::kHeight);
    list_card.push_back(&Item_EventSailor::Build(node));
  }
}

void Event_Base::ShowCrewCards(bool locked, e_EffectType stat1, e_EffectType stat2, e_EffectType stat3) {
  std::size_t place = 0;
  const int rebel = data_event->Cur_ChoiceType() == e_ChoiceType::RevoltDuel ? data_event->revolt_sailor_index : -1;
  for (std::size_t index = 0; index < list_sailor.size() && place < list_card.size(); ++index) {
    d_Sailor* sailor = list_sailor[index];
    // A skipped sailor uses up no place, and each card still gets the index in the whole crew: if
    // sailor 1 of five is not free, the cards carry 0, 2, 3 and 4. Outside a revolt rebel is -1,
    // which matches nobody.
    if (!sailor->Is_Freedom() || static_cast<int>(index) == rebel) continue;
    const bool meets =
        std::find(popup->choice_sailors.begin(), popup->choice_sailors.end(), sailor) != popup->choice_sailors.end();
    Item_EventSailor& card = *list_card[place++];
    card.gameObject().SetActive(true);
    card.Initialize_Choice(*popup, *sailor, static_cast<int>(index),
                           data_event->select_sailor_index == static_cast<int>(index), locked, meets, stat1, stat2,
                           stat3);
  }
  for (; place < list_card.size(); ++place) list_card[place]->gameObject().SetActive(false);
}

Item_EventSailor* Event_Base::SelectedCard() const {
  for (Item_EventSailor* card : list_card) {
    // A hidden card may still hold the index of an earlier showing, so only active cards count.
    if (card->gameObject().activeSelf() && card->crew_index == data_event->select_sailor_index) return card;
  }
  return nullptr;
}

}  // namespace tidebook
