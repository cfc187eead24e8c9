/*
 * Checks that the rows behind a voyage refer to things that exist: chapters to weather and events,
 * and event pools, choices, results and achievements to the rows or enumeration values their
 * numbers stand for. Run calls six checks in turn, all adding to the same problem list. Five of
 * them collect the keys of the target tables first and then walk their own rows; in four of these
 * a type column decides what the number beside it means. CheckDialogues works the other way round
 * and looks for combinations that no row covers.
 */
#include "tables/VoyageTableCheck.h"

#include <cstdint>
#include <set>
#include <string>
#include <utility>

#include "tables/CrewTableCheck.h"
#include "tables/TableCheckSupport.h"
#include "tables/l_Achievement.h"
#include "tables/l_Cargo.h"
#include "tables/l_Chapter.h"
#include "tables/l_Class.h"
#include "tables/l_ConditionType.h"
#include "tables/l_Dialogue.h"
#include "tables/l_Effect.h"
#include "tables/l_Enemy.h"
#include "tables/l_EventChoice.h"
#include "tables/l_EventNode.h"
#include "tables/l_EventPool.h"
#include "tables/l_ItemBuff.h"
#include "tables/l_Pet.h"
#include "tables/l_ResultType.h"
#include "tables/l_Sailor.h"
#include "tables/l_Ship.h"
#include "tables/l_WeatherPool.h"

namespace tidebook {

using namespace table_check;

namespace {

// This and the three helpers below build a new set from the loaded rows at each call, so the
// checks call them once, before their loops.
std::set<std::int32_t> NodeIds() {
  return KeysOf<l_EventNode>([](const l_EventNode& row) { return row.ID(); });
}

std::set<std::int32_t> ItemIds() {
  return KeysOf<l_ItemBuff>([](const l_ItemBuff& row) { return row.Id(); });
}

std::set<std::int32_t> CargoIds() {
  return KeysOf<l_Cargo>([](const l_Cargo& row) { return row.ID(); });
}

std::set<std::int32_t> ChapterIds() {
  return KeysOf<l_Chapter>([](const l_Chapter& row) { return row.ID(); });
}

}  // namespace

void VoyageTableCheck::Run(TableProblemList& problems) {
  CheckChapters(problems);
  CheckEventPools(problems);
  CheckChoices(problems);
  CheckResults(problems);
  CheckAchievements(problems);
  CheckDialogues(problems);
}

void VoyageTableCheck::CheckChapters(TableProblemList& problems) {
  // Weather rows belong to a chapter when their WeatherPoolID equals the chapter's ID.
  const auto weather_chapters =
      KeysOf<l_WeatherPool>([](const l_WeatherPool& row) { return row.WeatherPoolID(); });
  const auto pools = KeysOf<l_EventPool>([](const l_EventPool& row) { return row.EventPoolID(); });
  for (const l_Chapter& row : l_Chapter::Rows()) {
    if (Loaded<l_WeatherPool>() && !weather_chapters.contains(row.ID())) {
      problems.AddAt(
          row, "chapter " + std::to_string(row.ID()) + " has no l_WeatherPool rows, a voyage cannot start");
    }
    // The weather check stands above this line because it does not depend on l_EventPool, and
    // continue ends the work on the row.
    if (!Loaded<l_EventPool>()) continue;
    bool has_events = false;
    for (const auto& [column, pool] :
         {std::pair{"EventPool1", row.EventPool1()}, std::pair{"EventPool2", row.EventPool2()}}) {
      // A pool number of 0 marks an unused column and is not reported by itself. With EventPool1
      // at 12, no such pool, and EventPool2 at 0, the row gets two reports: one for the missing
      // pool 12 and one for having no events to draw.
      if (pools.contains(pool)) {
        has_events = true;
      } else if (pool != 0) {
        problems.AddAt(row, std::string(column) + " " + std::to_string(pool) + " has no l_EventPool entries");
      }
    }
    if (!has_events) problems.AddAt(row, "chapter " + std::to_string(row.ID()) + " has no events to draw");
  }

}

void VoyageTableCheck::CheckEventPools(TableProblemList& problems) {
  const std::set<std::int32_t> nodes = NodeIds();
  const auto classes = KeysOf<l_Class>([](const l_Class& row) { return static_cast<std::int32_t>(row.ClassID()); });
  for (const l_EventPool& row : l_EventPool::Rows()) {
    // The five numbered column pairs become one array, and slot + 1 gives back the number in the
    // column name: slot 0 is EventAddConditionValue1.
    const std::pair<e_EventAddConditionType, std::int32_t> modifiers[] = {
        {row.EventAddConditionType1(), row.EventAddConditionValue1()},
        {row.EventAddConditionType2(), row.EventAddConditionValue2()},
        {row.EventAddConditionType3(), row.EventAddConditionValue3()},
        {row.EventAddConditionType4(), row.EventAddConditionValue4()},
        {row.EventAddConditionType5(), row.EventAddConditionValue5()}};
    for (std::size_t slot = 0; slot < std::size(modifiers); ++slot) {
      const std::string column = "EventAddConditionValue" + std::to_string(slot + 1);
      // Only these two condition types have their value checked as an identifier; the values of
      // other types are left alone.
      if (modifiers[slot].first == e_EventAddConditionType::PrecedingNode)
        RequireId<l_EventNode>(problems, row, column, modifiers[slot].second, nodes);
      if (modifiers[slot].first == e_EventAddConditionType::CaptainClass)
        RequireId<l_Class>(problems, row, column, modifiers[slot].second, classes);
    }
  }
}

void VoyageTableCheck::CheckChoices(TableProblemList& problems) {
  const std::set<std::int32_t> items = ItemIds();
  const std::set<std::int32_t> cargo = CargoIds();
  const auto enemies = KeysOf<l_Enemy>([](const l_Enemy& row) { return row.ID(); });
  const auto condition_types = KeysOf<l_ConditionType>([](const l_ConditionType& row) { return row.Type(); });
  for (const l_EventChoice& row : l_EventChoice::Rows()) {
    if (row.ChoiceType() == e_ChoiceType::Duel) {
      RequireId<l_Enemy>(problems, row, "ChoiceTypeValue", row.ChoiceTypeValue(), enemies);
    }
    const std::pair<e_ConditionType, std::int32_t> conditions[] = {
        {row.ChoiceConditionType1(), row.ChoiceConditionValue1()},
        {row.ChoiceConditionType2(), row.ChoiceConditionValue2()}};
    for (std::size_t slot = 0; slot < std::size(conditions); ++slot) {
      const auto& [type, value] = conditions[slot];
      const std::string column = "ChoiceConditionValue" + std::to_string(slot + 1);
      // One value column serves all condition types, so the type picks the table: the same 7 is an
      // item for Itembuff and a cargo for Cargo.
      if (type == e_ConditionType::Itembuff) RequireId<l_ItemBuff>(problems, row, column, value, items);
      if (type == e_ConditionType::Cargo) RequireId<l_Cargo>(problems, row, column, value, cargo);
      // Classes are checked against the enumeration here, while CheckEventPools checks
      // CaptainClass against the l_Class rows.
      if (type == e_ConditionType::SubClass || type == e_ConditionType::MainClass) {
        RequireEnumNumber<e_ClassType>(problems, row, column, value);
      }
      // None too: a choice looks up the row of each of its two conditions, whatever they are.
      if (Loaded<l_ConditionType>() && !condition_types.contains(type)) {
        problems.AddAt(row, "ChoiceConditionType" + std::to_string(slot + 1) + " " + EnumName(type) +
                                " has no l_ConditionType row");
      }
    }
  }
}

void VoyageTableCheck::CheckResults(TableProblemList& problems) {
  const std::set<std::int32_t> items = ItemIds();
  const std::set<std::int32_t> cargo = CargoIds();
  const auto effects = KeysOf<l_Effect>([](const l_Effect& row) { return row.Id(); });
  const auto pets = KeysOf<l_Pet>([](const l_Pet& row) { return row.ID(); });
  for (const l_ResultType& row : l_ResultType::Rows()) {
    // Type decides what Value refers to. A new result type whose Value is an identifier needs its
    // own case, or it falls to default and its Value goes unchecked.
    switch (row.Type()) {
      case e_ResultType::AddCargo:
      case e_ResultType::RemoveCargo:
        RequireId<l_Cargo>(problems, row, "Value", row.Value(), cargo);
        break;
      case e_ResultType::AddItem:
      case e_ResultType::RemoveItem:
        RequireId<l_ItemBuff>(problems, row, "Value", row.Value(), items);
        break;
      case e_ResultType::Effect:
        RequireId<l_Effect>(problems, row, "Value", row.Value(), effects);
        break;
      case e_ResultType::AddPet:
      case e_ResultType::RemovePet:
        RequireId<l_Pet>(problems, row, "Value", row.Value(), pets);
        break;
      case e_ResultType::SubClass:
        RequireEnumNumber<e_ClassType>(problems, row, "Value", row.Value());
        break;
      // The braces end the scope of type before the default label, as C++ does not allow a jump
      // past an initialised variable that is still in scope.
      case e_ResultType::ShipType: {
        RequireEnumNumber<e_ShipType>(problems, row, "Value", row.Value());
        auto type = EnumFromNumber<e_ShipType>(row.Value());
        // type is tested first because a number outside e_ShipType leaves it without a value to
        // compare. l_Ship must be loaded too, or First would find nothing and each ship type would
        // be reported.
        if (type && Loaded<l_Ship>() && l_Ship::First([&](const l_Ship& ship) {
                                          return ship.ShipType() == *type && ship.Lv() == 1;
                                        }) == nullptr) {
          problems.AddAt(row, "Value " + EnumName(*type) + " has no level-1 l_Ship row to unlock");
        }
        break;
      }
      default:
        break;
    }
  }
}

void VoyageTableCheck::CheckAchievements(TableProblemList& problems) {
  const std::set<std::int32_t> chapters = ChapterIds();
  const std::set<std::int32_t> nodes = NodeIds();
  const std::set<std::int32_t> items = ItemIds();
  const std::set<std::int32_t> cargo = CargoIds();
  for (const l_Achievement& row : l_Achievement::Rows()) {
    const std::int32_t value = row.AchievementValue();
    switch (row.AchievementType()) {
      case e_AchievementType::SailDistance:
        // For SailDistance the value is looked up as a chapter's ID, not read as a distance.
        RequireId<l_Chapter>(problems, row, "AchievementValue", value, chapters);
        break;
      case e_AchievementType::NodeID:
        RequireId<l_EventNode>(problems, row, "AchievementValue", value, nodes);
        break;
      case e_AchievementType::ItemBuffID:
        RequireId<l_ItemBuff>(problems, row, "AchievementValue", value, items);
        break;
      case e_AchievementType::CargoID:
        RequireId<l_Cargo>(problems, row, "AchievementValue", value, cargo);
        break;
      // Gold has a case of its own, without a look-up, so a compiler that warns about unhandled
      // enumerators can still point out a new type.
      case e_AchievementType::Gold:
        break;
    }
  }
}

void VoyageTableCheck::CheckDialogues(TableProblemList& problems) {
  if (!Loaded<l_Dialogue>() || !Loaded<l_Sailor>()) return;
  // Being a set, it counts several lines for the same class and trigger once.
  std::set<std::pair<e_ClassType, e_DialogueTrigerType>> present;
  for (const l_Dialogue& row : l_Dialogue::Rows())
    present.emplace(row.DialogueClass(), row.DialogueTrigger());
  // Every sailor can be asked for a line at every moment the views show one.
  for (e_ClassType class_id : CrewTableCheck::RecruitableClasses()) {
    // Each missing pair is a problem of its own: two classes without lines and three triggers give
    // six reports.
    for (const auto& trigger : EnumNames<e_DialogueTrigerType>::entries) {
      if (present.contains({class_id, trigger.value})) continue;
      problems.AddToTable<l_Dialogue>("class " + EnumName(class_id) + " has no line for trigger " +
                                      std::string(trigger.name));
    }
  }
}

}  // namespace tidebook
