/*
 * Registers the l_Sailor row converter, which writes a row's class, level, stats and skill
 * references as one flat object.
 */
#include "tables/l_Sailor.h"
#include "tools/TableDumpRegistry.h"

namespace tidebook {
namespace {

const TableDumpRegistry::Registrar kSailor("l_Sailor", TableDumpRegistry::RowsOf<l_Sailor>([](const l_Sailor& row) {
  // ClassID goes through EnumName, but CaptainEffectID, ActiveSkillID and PassiveSkillID are
  // written as the row gives them. A column added to the table does not show up in the dump until
  // it gets a line here.
  return nlohmann::ordered_json{
      {"Id", row.Id()},
      {"ClassID", EnumName(row.ClassID())},
      {"Lv", row.Lv()},
      {"NeedExp", row.NeedExp()},
      {"Strength", row.Strength()},
      {"Fortitude", row.Fortitude()},
      {"Insight", row.Insight()},
      {"Combat", row.Combat()},
      {"Sailing", row.Sailing()},
      {"Fishing", row.Fishing()},
      {"Foraging", row.Foraging()},
      {"Exploring", row.Exploring()},
      {"Gunnery", row.Gunnery()},
      {"Medicine", row.Medicine()},
      {"Carpentry", row.Carpentry()},
      {"Persuade", row.Persuade()},
      {"Intimidate", row.Intimidate()},
      {"Luck", row.Luck()},
      {"MaxCrew", row.MaxCrew()},
      {"MaxMorale", row.MaxMorale()},
      {"CaptainEffectID", row.CaptainEffectID()},
      {"ActiveSkillID", row.ActiveSkillID()},
      {"PassiveSkillID", row.PassiveSkillID()}};
}));

}  // namespace
}  // namespace tidebook
