/*
 * Builds display phrases by looking up texts of the current language and formatting numbers into
 * them. Compound phrases are made from the inside out: VoyageSummary first gets finished strings
 * from Ordinal and Days, then places both in its own text. Nothing is cached here, so each call
 * looks its texts up again.
 */
#include "services/LocalText.h"

#include "platform/TextFormat.h"
#include "services/utility/GameUtility.h"
#include "tables/l_Language.h"

namespace tidebook {
namespace {

// Uses the English suffix as a key to the language text: 3 gives "rd" and so Ordinal_Rd. A suffix
// other than the three tested falls to Ordinal_Th.
e_Language OrdinalText(int number) {
  const std::string suffix = GameUtility::GetOrdinalNumberUnit(number);
  if (suffix == "st") return e_Language::Ordinal_St;
  if (suffix == "nd") return e_Language::Ordinal_Nd;
  if (suffix == "rd") return e_Language::Ordinal_Rd;
  return e_Language::Ordinal_Th;
}

DurationUnits Units() {
  return DurationUnits{l_Language::GetLanguage(e_Language::Time_Day),
                                    l_Language::GetLanguage(e_Language::Time_Hour),
                                    l_Language::GetLanguage(e_Language::Time_Min),
                                    l_Language::GetLanguage(e_Language::Time_Sec)};
}

}  // namespace

std::string LocalText::Ordinal(int number) {
  // Zero returns before the lookup, because it has no suffix and OrdinalText would pick Ordinal_Th
  // for it.
  if (number == 0) return "0";
  return TextFormat::Format(l_Language::GetLanguage(OrdinalText(number)), number);
}

std::string LocalText::VoyageCount(int sail_count) {
  return TextFormat::Format(l_Language::GetLanguage(e_Language::SailingCount), Ordinal(sail_count));
}

std::string LocalText::Days(std::int64_t days) {
  // Just the value 1 takes the singular text; 0 and negative counts take Days_Many.
  return TextFormat::Format(l_Language::GetLanguage(days == 1 ? e_Language::Days_One : e_Language::Days_Many), days);
}

std::string LocalText::VoyageSummary(int sail_count, std::int64_t days) {
  return TextFormat::Format(l_Language::GetLanguage(e_Language::Sail_Summary), Ordinal(sail_count), Days(days));
}

std::string LocalText::Distance(std::int64_t nautical_miles) {
  return TextFormat::Format(l_Language::GetLanguage(e_Language::Distance_NM), nautical_miles);
}

std::string LocalText::SpeedPerDay(std::int64_t nautical_miles) {
  return std::to_string(nautical_miles) + " " + l_Language::GetLanguage(e_Language::NMilePerDay);
}

std::string LocalText::WaitingTime(std::chrono::milliseconds duration) {
  return GameUtility::TimeSpanToDayHourMin(duration, Units());
}

std::string LocalText::RunningTime(std::chrono::milliseconds duration) {
  return GameUtility::TimeSpanToDayHourMinSec(duration, Units());
}

}  // namespace tidebook
