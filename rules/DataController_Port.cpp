// The shortcuts into the current story and the money.
#include "rules/DataController.h"

namespace tidebook {

// Gives null when no story is selected, whereas Story() throws. The pointer leads into the story
// itself, so it must not outlive it.
d_Sailor* DataController::captain() const {
  d_Story* story = cur_story();
  return story ? &story->data_captain : nullptr;
}

std::vector<d_Ship>* DataController::list_ship() const {
  d_Story* story = cur_story();
  return story ? &story->list_ship : nullptr;
}

std::vector<d_Sailor>* DataController::list_sailor() const {
  d_Story* story = cur_story();
  return story ? &story->list_crew : nullptr;
}

void DataController::NotifyWallet() const { on_update_wallet_handler.Notify(Story().data_wallet); }

bool DataController::Is_Enough(ePayment_Type type, std::int32_t cost) const {
  return Story().data_wallet.Is_Enough(type, cost);
}

void DataController::OnPayment(ePayment_Type type, std::int32_t cost, const std::function<void()>& payment_event_handler) {
  Story().data_wallet.OnPayment(type, cost);
  NotifyWallet();
  // The handler runs after the wallet has changed but before the save, so what it changes in the
  // story is written along with the payment.
  if (payment_event_handler) payment_event_handler();
  Save_Story();
}

// Adverts and prices of zero or less leave the wallet alone and notify nobody. Saving is left to
// the calling command.
void DataController::PayPrice(const CommandCheck& check) {
  const CommandPrice& price = check.price();
  if (price.IsAdvert() || price.cost <= 0) return;
  Story().data_wallet.OnPayment(price.type, price.cost);
  NotifyWallet();
}

void DataController::OnGain(ePayment_Type type, std::int32_t cost) {
  d_Story& story = Story();
  // Gold from a voyage counts towards the achievement just as plain gold does.
  if (type == ePayment_Type::Gold || type == ePayment_Type::Gold_Sail) story.data_achievement.Action_Gold(cost);
  story.data_wallet.OnGain(type, cost);
  NotifyWallet();
}

}  // namespace tidebook
