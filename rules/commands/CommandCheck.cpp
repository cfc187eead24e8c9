/*
 * Builds the answers that commands give and turns a refusal into readable text. The factories
 * start from a default check, which is allowed, so each refusal must pass through Refuse to clear
 * that flag.
 */
#include "rules/commands/CommandCheck.h"

#include <utility>

#include "platform/TextFormat.h"
#include "tables/l_Language.h"

namespace tidebook {

e_Language RefusalText(CommandRefusal refusal) {
  return e_Language(e_Language::Numbered("Refusal", static_cast<std::int32_t>(refusal)).value());
}

CommandCheck CommandCheck::Allow(CommandPrice price) {
  CommandCheck check;
  check.price_ = price;
  return check;
}

CommandCheck CommandCheck::Refuse(CommandRefusal reason, std::vector<std::int64_t> numbers) {
  CommandCheck check;
  check.allowed_ = false;
  check.reason_ = reason;
  check.numbers_ = std::move(numbers);
  return check;
}

// Food has its own reason; any other payment type is reported as a lack of gold. The cost becomes
// the number shown in the text.
CommandCheck CommandCheck::RefuseToPay(CommandPrice price) {
  const CommandRefusal reason =
      price.type == ePayment_Type::Food ? CommandRefusal::NotEnoughFood : CommandRefusal::NotEnoughGold;
  CommandCheck check = Refuse(reason, {price.cost});
  check.price_ = price;
  return check;
}

CommandCheck CommandCheck::RefuseWithText(CommandRefusal reason, std::string text) {
  CommandCheck check = Refuse(reason);
  check.text_argument_ = std::move(text);
  return check;
}

std::string CommandCheck::ReasonText() const {
  if (allowed_) return {};
  std::vector<TextFormat::Argument> arguments;
  // The text goes in before the numbers, so it takes the first placeholder and the numbers move up
  // by one.
  if (!text_argument_.empty()) arguments.emplace_back(text_argument_);
  for (const std::int64_t number : numbers_) arguments.emplace_back(static_cast<long long>(number));
  const std::string format = l_Language::GetLanguage(RefusalText(reason_));
  return TextFormat::FormatList(format, arguments);
}

}  // namespace tidebook
