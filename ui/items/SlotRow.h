#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/Routine.h"
#include "rules/eAdsDisplacement.h"
#include "tables/e_DialogueTrigerType.h"
#include "tables/e_Language.h"
#include "ui/frame/Item_Base.h"

namespace tidebook {

class Button;
class GameObject;
class Image;
class Item_Card;
class Label;
class Popup_Dialogue;
class ProgressBar;
class d_PortSlot;
class d_Sailor;
class CommandCheck;

// What a tavern row and a clinic row share: who sits in the slot, its timer and the one button
// that applies (start with its price, the advert boost, or confirm).
class SlotRow : public Item_Base {
 public:
  static constexpr float kWidth = 1100.0f;
  static constexpr float kHeight = 200.0f;

  Image* image_sheet = nullptr;
  Button* card_area = nullptr;
  GameObject* obj_choose = nullptr;
  Image* image_kind = nullptr;
  Item_Card* card = nullptr;
  Label* text_title = nullptr;
  ProgressBar* bar = nullptr;
  Label* text_time = nullptr;
  GameObject* obj_lock = nullptr;
  Button* button_start = nullptr;
  Label* text_start = nullptr;
  Label* text_price = nullptr;
  Button* button_boost = nullptr;
  Label* text_boost = nullptr;
  Button* button_confirm = nullptr;

  void ScrollCellIndex(int idx) override;
  virtual void Refresh() = 0;
  virtual void OnClick_Start() = 0;
  virtual void OnClick_Confirm() = 0;
  virtual void OnClick_Card() = 0;
  void OnClick_Boost();

  void OnDisable() override;

 protected:
  // Lays the row out on its node and wires its buttons.
  void BuildRow(GameObject& row);
  virtual d_PortSlot& Slot() const = 0;
  // The operation one advert runs for the slot at an index.
  virtual std::function<void(std::size_t)> BoostOperation() const = 0;
  // Whether the rules let an advert shorten the slot now.
  virtual CommandCheck BoostCheck() const = 0;
  // Redraws the owning popup; static in the rows, so an advert that ends after the row is
  // gone still reaches the popup.
  virtual std::function<void()> PopupRefresher() const = 0;
  // The slot's timer has just run out.
  virtual void OnTimerFinished() {}

  // The padlock over the row, its sheet shaded.
  void ShowLock(bool locked);
  // The sailor in the slot, or the "choose a sailor" place when there is none.
  void ShowSailor(d_Sailor* sailor);
  // Stops the timer and starts it again for a running slot; a finished slot shows a full bar,
  // one not started the given text.
  void SetupProgress(const std::string& waiting_text);
  // Start (while locked, or ready to start), Boost (running) or Confirm (finished), each as the
  // rules answer; a start the rules refuse says why in the row's time line.
  void SetupButtons(bool locked, bool can_start, e_Language start_caption, const CommandCheck& start,
                    const CommandCheck& boost, std::int32_t ad_seconds);
  // After a tapped start: the row says why when the rules refused it.
  void AfterStart(const CommandCheck& done);
  // The sailor's line of the moment in the popup's bubble, pointing at this row's card.
  void Speak(Popup_Dialogue& bubble, e_DialogueTrigerType trigger, const d_Sailor& sailor) const;

 private:
  void StopTimer();
  Routine loop_timer();

  RoutineId timer_ = 0;
};

}  // namespace tidebook
