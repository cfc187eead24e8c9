#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "records/ePayment_Type.h"
#include "rules/commands/CommandRefusal.h"
#include "rules/eAdsDisplacement.h"

namespace tidebook {

// What an action costs: gold, voyage gold or food from the wallet, or a rewarded advert.
struct CommandPrice {
  ePayment_Type type = ePayment_Type::Gold;
  std::int32_t cost = 0;
  eAdsDisplacement placement = eAdsDisplacement::End;

  static CommandPrice Free() { return {}; }
  static CommandPrice Gold(std::int32_t cost) { return {ePayment_Type::Gold, cost, eAdsDisplacement::End}; }
  static CommandPrice Advert(eAdsDisplacement placement) { return {ePayment_Type::AD, 0, placement}; }
  bool IsAdvert() const { return type == ePayment_Type::AD; }
  bool operator==(const CommandPrice&) const = default;
};

// The rules' answer to "may the player do this now?": allowed with its price, or refused with a
// reason the player can read. Every command asks this first and applies only when allowed.
class CommandCheck {
 public:
  static CommandCheck Allow(CommandPrice price = CommandPrice::Free());
  static CommandCheck Refuse(CommandRefusal reason, std::vector<std::int64_t> numbers = {});
  // The price cannot be paid: refused, and the price stays known so the button can show it.
  static CommandCheck RefuseToPay(CommandPrice price);
  // A refusal whose placeholder is a text (a condition's name) rather than a number.
  static CommandCheck RefuseWithText(CommandRefusal reason, std::string text);

  bool allowed() const { return allowed_; }
  explicit operator bool() const { return allowed_; }
  const CommandPrice& price() const { return price_; }
  CommandRefusal reason() const { return reason_; }
  const std::vector<std::int64_t>& numbers() const { return numbers_; }
  // The refusal's text placeholder (what a choice lacks); empty for most refusals.
  const std::string& text() const { return text_argument_; }

  // The refusal in the current language, numbers filled in; empty when allowed.
  std::string ReasonText() const;

 private:
  bool allowed_ = true;
  CommandPrice price_;
  CommandRefusal reason_ = CommandRefusal::NotNow;
  std::vector<std::int64_t> numbers_;
  std::string text_argument_;
};

}  // namespace tidebook
