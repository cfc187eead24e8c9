/*
 * Turns text identifiers into names and back. Numbers up to 185 are looked up by position in a
 * table built from the header's list; higher ones go through the family table, where a name is a
 * prefix plus a position counted from 1. Both directions use the same two tables, so a defined
 * value's name leads back to that value.
 */
#include "tables/e_Language.h"

#include <charconv>

namespace tidebook {
namespace {

struct SingleText {
  std::string_view name;
  std::int32_t number;
};

constexpr std::array kSingleTexts = std::to_array<SingleText>({
#define TIDEBOOK_LANGUAGE_ENTRY(name, number) {#name, number},
    TIDEBOOK_LANGUAGE_SINGLE_TEXTS(TIDEBOOK_LANGUAGE_ENTRY)
#undef TIDEBOOK_LANGUAGE_ENTRY
});

// The single texts are numbered 1 … 167 in order, so a number finds its name by position.
constexpr bool SingleTextsAreNumberedInOrder() {
  for (std::size_t i = 0; i < kSingleTexts.size(); ++i) {
    if (kSingleTexts[i].number != static_cast<std::int32_t>(i + 1)) return false;
  }
  return true;
}
// Stops the build if an entry is out of order, since Name() indexes by number - 1 and would
// otherwise return another text's name.
static_assert(SingleTextsAreNumberedInOrder());

const e_Language::Family* FamilyOf(std::int64_t number) {
  for (const auto& family : e_Language::Families) {
    // The sum is taken in 64 bits, so a family near the top of the int32 range can't overflow it.
    if (number >= family.start && number < static_cast<std::int64_t>(family.start) + family.count) return &family;
  }
  return nullptr;
}

}  // namespace

bool e_Language::IsDefined() const {
  return (value_ >= 1 && value_ <= static_cast<std::int32_t>(kSingleTexts.size())) || FamilyOf(value_) != nullptr;
}

std::string e_Language::Name() const {
  if (value_ >= 1 && value_ <= static_cast<std::int32_t>(kSingleTexts.size())) {
    return std::string(kSingleTexts[static_cast<std::size_t>(value_ - 1)].name);
  }
  if (const Family* family = FamilyOf(value_)) {
    return std::string(family->prefix) + std::to_string(value_ - family->start + 1);
  }
  return {};
}

std::optional<e_Language> e_Language::FromName(std::string_view name) {
  for (const auto& single : kSingleTexts) {
    if (single.name == name) return e_Language(single.number);
  }
  // Splits off the trailing digits: "Captain12" becomes "Captain" and 12, giving 10111, while
  // plain "Captain" was already found above as 48.
  std::size_t digits_start = name.size();
  while (digits_start > 0 && name[digits_start - 1] >= '0' && name[digits_start - 1] <= '9') --digits_start;
  std::string_view digits = name.substr(digits_start);
  // "Tip01" is no name: the number is written without leading zeros.
  if (digits.empty() || digits.front() == '0' || digits.size() > 9) return std::nullopt;
  // At most nine digits get here, so the value fits an int32 and from_chars can't fail.
  std::int32_t k = 0;
  std::from_chars(digits.data(), digits.data() + digits.size(), k);
  return Numbered(name.substr(0, digits_start), k);
}

std::optional<e_Language> e_Language::FromNumber(std::int64_t number) {
  // Checked before narrowing: 4294967329 would otherwise wrap to 33 and pass as OK.
  if (number < INT32_MIN || number > INT32_MAX) return std::nullopt;
  e_Language value(static_cast<std::int32_t>(number));
  if (!value.IsDefined()) return std::nullopt;
  return value;
}

std::optional<e_Language> e_Language::Numbered(std::string_view prefix, std::int32_t k) {
  for (const auto& family : Families) {
    if (family.prefix == prefix) {
      if (k < 1 || k > family.count) return std::nullopt;
      return e_Language(family.start + k - 1);
    }
  }
  return std::nullopt;
}

}  // namespace tidebook
