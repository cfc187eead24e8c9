/*
 * Checks the loaded tables for texts that cannot be shown, tuning values that cannot be used and
 * guide pages without a topic. Run calls six checks in turn; they read the static row lists and
 * add to one problem list, so a fault found by one does not keep the next from running. Text
 * identifiers are looked up in a map from TextRows, and TextFault words what is wrong. Text
 * look-ups are skipped while l_Language is not loaded, as otherwise each identifier would be
 * reported as missing.
 */
#include "tables/TextTableCheck.h"

#include <cstdint>
#include <map>
#include <stdexcept>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "tables/CsvCell.h"
#include "tables/TableCatalog.h"
#include "tables/TableCheckSupport.h"
#include "tables/TuningRanges.h"
#include "tables/e_Language.h"
#include "tables/e_SystemVariable.h"
#include "tables/l_Guide.h"
#include "tables/l_GuideContents.h"
#include "tables/l_Language.h"
#include "tables/l_SystemVariable.h"

namespace tidebook {

using namespace table_check;

namespace {

// Text rows by Id, first row winning as in GetLanguage.
std::map<std::int32_t, const l_Language*> TextRows() {
  // emplace leaves an existing key alone, which is what makes the first of two rows with the same
  // Id win. The pointers lead into the loaded rows and hold only until l_Language is replaced or
  // unloaded.
  std::map<std::int32_t, const l_Language*> rows;
  for (const l_Language& row : l_Language::Rows()) rows.emplace(row.Id(), &row);
  return rows;
}

// What is wrong with the text of lid, or the empty text.
std::string TextFault(const std::map<std::int32_t, const l_Language*>& texts, std::int32_t lid) {
  // The result is the end of a sentence the caller begins, such as "has an empty ENG text
  // (l_Language.csv:40)". ENG is tested first, so a row with both texts empty is reported for ENG
  // only.
  auto text = texts.find(lid);
  if (text == texts.end()) return "has no l_Language row";
  const l_Language& row = *text->second;
  const std::string place = " (" + l_Language::Source() + ":" + std::to_string(l_Language::LineOf(row)) + ")";
  if (row.ENG().empty()) return "has an empty ENG text" + place;
  if (row.KOR().empty()) return "has an empty KOR text" + place;
  return {};
}

// Keys the game never asks for.
bool IsUnread(e_SystemVariable key) {
  // CheckTuningValues passes over these keys before it looks for their row, so neither a missing
  // row nor an odd value is reported for them.
  return key == e_SystemVariable::ShipRepairLimit || key == e_SystemVariable::SailLimitShipHP ||
         key == e_SystemVariable::BaseStatRandomRange || key == e_SystemVariable::CounterAttackRatio;
}

bool IsText(e_SystemVariable key) { return key == e_SystemVariable::BaseShipName; }

bool IsTextId(e_SystemVariable key) {
  return key == e_SystemVariable::SunkenMessage || key == e_SystemVariable::AllCrewMissingMessage;
}

bool IsPercentChance(e_SystemVariable key) { return key == e_SystemVariable::RandomEventRate; }

// Keys the rules divide by.
bool IsDivisor(e_SystemVariable key) { return key == e_SystemVariable::SailingSkillContributeRatio; }

}  // namespace

void TextTableCheck::Run(TableProblemList& problems) {
  CheckTableTexts(problems);
  CheckInterfaceTexts(problems);
  CheckTextRows(problems);
  CheckTuningValues(problems);
  CheckSlotCounts(problems);
  CheckGuide(problems);
}

void TextTableCheck::CheckTableTexts(TableProblemList& problems) {
  if (!Loaded<l_Language>()) return;
  const auto texts = TextRows();
  // The text columns the game shows (the ones it never reads are left alone).
  for (const TableCatalog::Table& table : TableCatalog::All()) {
    if (!table.loaded()) continue;
    const std::string source = table.source();
    table.visit_rows([&](std::size_t line, const std::vector<TableCatalog::Cell>& cells) {
      for (const TableCatalog::Cell& cell : cells) {
        const auto* lid = std::get_if<std::int32_t>(&cell.value);
        // An identifier of 0 or below counts as no text, so only positive ones are looked up.
        if (!cell.column.IsShownText() || lid == nullptr || *lid <= 0) continue;
        const std::string fault = TextFault(texts, *lid);
        if (fault.empty()) continue;
        problems.Add(source, line, std::string(cell.column.Name()) + " " + std::to_string(*lid) + " " + fault);
      }
    });
  }
}

void TextTableCheck::CheckInterfaceTexts(TableProblemList& problems) {
  if (!Loaded<l_Language>()) return;
  const auto texts = TextRows();
  // The screens ask for these by name.
  const std::pair<const char*, std::int32_t> interface_texts[] = {
#define TIDEBOOK_INTERFACE_TEXT(name, number) {#name, number},
      TIDEBOOK_LANGUAGE_SINGLE_TEXTS(TIDEBOOK_INTERFACE_TEXT)
#undef TIDEBOOK_INTERFACE_TEXT
  };
  for (const auto& [name, lid] : interface_texts) {
    std::string fault = TextFault(texts, lid);
    if (!fault.empty()) {
      problems.AddToTable<l_Language>("interface text " + std::string(name) + " (" + std::to_string(lid) +
                                      ") " + fault);
    }
  }
}

void TextTableCheck::CheckTextRows(TableProblemList& problems) {
  // Code names the text the row translates; a different Id hides it from every look-up.
  for (const l_Language& row : l_Language::Rows()) {
    // A Code that is no e_Language name is passed over; only a known name with a different number
    // is reported.
    std::optional<e_Language> code = e_Language::FromName(row.Code());
    if (code && code->value() != row.Id()) {
      problems.AddAt(row, "Code " + row.Code() + " stands for " + std::to_string(code->value()) +
                              ", not for the Id " + std::to_string(row.Id()));
    }
  }
}

void TextTableCheck::CheckTuningValues(TableProblemList& problems) {
  if (!Loaded<l_SystemVariable>() || !l_SystemVariable::Dic()) return;
  const auto& rows = *l_SystemVariable::Dic();
  const auto texts = TextRows();
  // Goes through the enumeration and not the rows, since a missing key has no row to be found by.
  for (const auto& entry : EnumNames<e_SystemVariable>::entries) {
    const e_SystemVariable key = entry.value;
    if (IsUnread(key)) continue;
    auto found = rows.find(key);
    if (found == rows.end()) {
      problems.AddToTable<l_SystemVariable>("key " + std::string(entry.name) + " is missing");
      continue;
    }
    const l_SystemVariable& row = *found->second;
    if (row.Type() != l_SystemVariable::kIntegerType && row.Type() != l_SystemVariable::kTextType) {
      problems.AddAt(row, "Type " + CsvCell::Quoted(row.Type()) + " of " + row.Code() + " is no type (" +
                              std::string(l_SystemVariable::kIntegerType) + " or " +
                              std::string(l_SystemVariable::kTextType) + ")");
      // An unknown Type ends the checks for this key, so its Data is not judged as well.
      continue;
    }
    if (IsText(key)) continue;
    std::int32_t value = 0;
    // The key, not the Type cell, decides that a number is wanted, so Data must convert even in a
    // row marked as text. A failed conversion leaves no value for the checks below.
    try {
      value = CsvCell::ToPlainInteger(row.Data());
    } catch (const std::logic_error& failure) {
      problems.AddAt(row, row.Code() + " is read as a whole number: " + failure.what());
      continue;
    }
    if (IsPercentChance(key)) RequirePercent(problems, row, row.Code(), value);
    // One value can draw several reports: SailingSkillContributeRatio at 0 is outside 1 to 1000
    // and also fails the divisor test below.
    if (const auto range = TuningRanges::Of(key); range && (value < range->low || value > range->high)) {
      problems.AddAt(row, row.Code() + " " + std::to_string(value) + " is outside " + std::to_string(range->low) +
                              " to " + std::to_string(range->high));
    }
    if (IsDivisor(key) && value <= 0) {
      problems.AddAt(row, row.Code() + " " + std::to_string(value) + " must be above 0: the sailing speed divides by it");
    }
    // Unlike the text columns in CheckTableTexts, a value of 0 is looked up here too.
    if (IsTextId(key) && Loaded<l_Language>()) {
      std::string fault = TextFault(texts, value);
      if (!fault.empty()) problems.AddAt(row, row.Code() + " " + std::to_string(value) + " " + fault);
    }
  }
}

void TextTableCheck::CheckSlotCounts(TableProblemList& problems) {
  const std::int32_t free_slots = l_SystemVariable::GetData<std::int32_t>(e_SystemVariable::FreeStorySlot);
  const std::int32_t max_slots = l_SystemVariable::GetData<std::int32_t>(e_SystemVariable::MaxStorySlot);
  if (free_slots <= max_slots) return;
  // GetData gives a number without its row, so the row is searched by Code to give the report a
  // line. Equal counts have already passed: 3 free slots of at most 3 are fine.
  const l_SystemVariable* row = l_SystemVariable::First(
      [](const l_SystemVariable& each) { return each.Code() == "FreeStorySlot"; });
  if (row) {
    problems.AddAt(*row, "FreeStorySlot " + std::to_string(free_slots) + " is more than MaxStorySlot " +
                             std::to_string(max_slots));
  }
}

void TextTableCheck::CheckGuide(TableProblemList& problems) {
  if (!Loaded<l_Guide>()) return;
  const auto topics = KeysOf<l_Guide>([](const l_Guide& row) { return row.GuideCategory(); });
  for (const l_GuideContents& row : l_GuideContents::Rows()) {
    if (!topics.contains(row.GuideCategory())) {
      problems.AddAt(row, "GuideCategory " + EnumName(row.GuideCategory()) +
                              " has no l_Guide topic, the page is never shown");
    }
  }
}

}  // namespace tidebook
