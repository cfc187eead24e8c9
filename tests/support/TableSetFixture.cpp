/*
 * Builds a whole set of CSV files in memory, as a list of lines per file name, and writes them to
 * a folder on request. The constructor adds the tables one after another, while Add collects the
 * text ids their rows use. AddTexts then turns the collected ids into l_Language rows, which is
 * why it comes last. Tests afterwards change single lines or whole files and call Write, so a
 * 1-based line number in memory is also the line number on disk.
 */
#include "support/TableSetFixture.h"

#include <fstream>
#include <sstream>
#include <stdexcept>

#include "services/utility/EnumNames.h"
#include "support/CrewEffectTables.h"
#include "support/ShippedHeader.h"
#include "tables/e_DialogueTrigerType.h"
#include "tables/e_Language.h"
#include "tables/e_SystemVariable.h"

namespace tidebook::testing_support {
namespace {

// Splits at every comma and knows no quoting, so a cell cannot contain a comma.
std::vector<std::string> SplitCells(const std::string& line) {
  std::vector<std::string> cells;
  std::stringstream stream(line);
  std::string cell;
  while (std::getline(stream, cell, ',')) cells.push_back(cell);
  // getline gives no cell after a final comma: "a,b," yields a and b, and this adds the empty
  // third one. Without it JoinCells would lose the trailing comma and the columns would no longer
  // line up.
  if (!line.empty() && line.back() == ',') cells.emplace_back();
  return cells;
}

std::string JoinCells(const std::vector<std::string>& cells) {
  std::string line;
  for (std::size_t i = 0; i < cells.size(); ++i) line += (i ? "," : "") + cells[i];
  return line;
}

// Becomes the content of l_TableInfo, which does not list itself. A table added to the constructor
// needs its name here as well.
const char* kTableNames[] = {
    "l_SystemVariable", "l_Language",      "l_Cargo",           "l_Guide",      "l_GuideContents",
    "l_Sailor",         "l_Class",         "l_SailorAsset",     "l_NamePool",   "l_Ship",
    "l_ShipType",       "l_Enemy",         "l_DuelSkills",      "l_ItemBuff",   "l_Effect",
    "l_EffectType",     "l_LinkBuff",      "l_BaseMoraleCheck", "l_Pet",        "l_Chapter",
    "l_WeatherPool",    "l_EventPool",     "l_Event",           "l_EventNode",  "l_EventChoice",
    "l_ResultType",     "l_ConditionType", "l_Dialogue",        "l_DayMessage", "l_Port",
    "l_Achievement"};

}  // namespace

TableSetFixture::TableSetFixture() {
  std::vector<std::string> info;
  for (const char* name : kTableNames) info.push_back(name);
  Add("l_TableInfo.csv", "TableName", info);

  // The class names Navigator and Chef recur in l_Class, l_SailorAsset and l_Dialogue, and
  // Navigator also in l_Achievement, so a renamed class must change in all of them.
  Add("l_Sailor.csv", testing::ShippedHeader("l_Sailor"),
      {"1,Navigator,1,0,5,4,3,2,2,1,1,1,1,1,1,1,1,2,6,100,1,1,0",
       "2,Navigator,2,100,1,1,1,0,0,0,0,0,0,0,0,0,0,0,1,5,0,1,0",
       "3,Chef,1,0,3,3,3,1,1,2,2,1,1,1,1,1,1,1,4,90,0,0,1"});
  Add("l_Class.csv", testing::ShippedHeader("l_Class"),
      {"1,Navigator,41000,0,10000,10100,1,1,41001,0,none", "2,Chef,41002,0,10001,10101,1,1,41003,0,none"});
  Add("l_SailorAsset.csv", testing::ShippedHeader("l_SailorAsset"), {"1,Navigator,navigator_a", "2,Chef,chef_a"});
  Add("l_NamePool.csv", testing::ShippedHeader("l_NamePool"), {"1,1,10800", "2,1,10801"});
  Add("l_Ship.csv", testing::ShippedHeader("l_Ship"),
      {"1,Sloop,1,0,60,100,10,2,4,50,5,2,1,30", "2,Sloop,2,500,90,20,1,1,1,10,2,3,1,30"});
  Add("l_ShipType.csv", testing::ShippedHeader("l_ShipType"),
      {"1,Sloop,deck_small,sloop,10200"});
  Add("l_Enemy.csv", testing::ShippedHeader("l_Enemy"),
      {"1,41004,Raider,raider,6,2,3,1,5,1,3,1,0"});
  Add("l_DuelSkills.csv", testing::ShippedHeader("l_DuelSkills"),
      {"1,ActiveSkill,40000,0,Attack,3,2,None,0,0,Attack,4,skill,,1"});
  Add("l_ItemBuff.csv", testing::ShippedHeader("l_ItemBuff"),
      {"1,10300,10301,Item,compass,1,0,0,-1,-1,0,0,10", "2,10600,10601,Starving,hunger,1,0,0,-1,3,50,60,0"});
  // The table helpers return complete CSV text, header included, so it goes through SetText, which
  // takes the header off again before calling Add.
  SetText("l_Effect.csv", testing::EffectTable({{e_EffectType::Strength, 1}}));
  Add("l_EffectType.csv", testing::ShippedHeader("l_EffectType"), {"1,Strength,0,99,10700"});
  SetText("l_LinkBuff.csv", testing::LinkBuffTable({{e_EffectType::Crew_Strength, e_EffectType::Strength}}));
  SetText("l_BaseMoraleCheck.csv", testing::MoraleCheckTable({{1, -2, 30, 20, 10, 0},
                                                              {2, -1, 20, 10, 5, 0},
                                                              {3, 0, 10, 5, 0, 1},
                                                              {4, 0, 5, 0, 0, 1},
                                                              {5, 1, 0, 0, 0, 2},
                                                              {6, 2, 0, 0, 0, 3}}));
  Add("l_Cargo.csv", testing::ShippedHeader("l_Cargo"), {"1,10400,10401,spice,120"});
  Add("l_Pet.csv", testing::ShippedHeader("l_Pet"),
      {"1,10500,10501,1,1,1,1,50,20,10,10,parrot"});
  Add("l_Chapter.csv", testing::ShippedHeader("l_Chapter"),
      {"1,11200,11201,reef,1,1,3,2,1,1"});
  Add("l_WeatherPool.csv", testing::ShippedHeader("l_WeatherPool"),
      {"1,1,20,100,30,70,20,80,10"});
  // Spells out 4 fixed columns and 5 groups of Type, Unit, Value and Rate, 24 in all. The row
  // below has the same 24 cells: its first group is PrecedingNode, 0, 2, -5 and the other four are
  // None, 0, 0, 0.
  std::string pool_header = "ID,EventPoolID,EventID,BaseEventRate";
  for (int k = 1; k <= 5; ++k) {
    for (const char* part : {"Type", "Unit", "Value", "Rate"}) {
      pool_header += ",EventAddCondition" + std::string(part) + std::to_string(k);
    }
  }
  Add("l_EventPool.csv", pool_header,
      {"1,1,1,10,PrecedingNode,0,2,-5,None,0,0,0,None,0,0,0,None,0,0,0,None,0,0,0"});
  Add("l_Event.csv", testing::ShippedHeader("l_Event"), {"1,11300,1,storm,"});
  Add("l_EventNode.csv", testing::ShippedHeader("l_EventNode"),
      {"1,1,11600,11601,11602,0,1,0,0,0,0,0,0,wave", "2,1,11603,11604,0,0,0,0,0,1,0,0,0,"});
  Add("l_EventChoice.csv", testing::ShippedHeader("l_EventChoice"),
      {"1,20000,Gold,10,None,0,20001,Dice,7,Sailing,None,0,2,-1,0,0,-1,-1,0,0"});
  Add("l_ResultType.csv", testing::ShippedHeader("l_ResultType"), {"1,AddCargo,1,None,0"});
  Add("l_ConditionType.csv", testing::ShippedHeader("l_ConditionType"), {"1,Gold,0,41005", "2,None,0,41005"});
  std::vector<std::string> lines;
  // Ids run on across both classes: with n triggers Navigator gets 1 to n and Chef n + 1 to 2n.
  // The triggers come from the enum's own list, so a new one gets its lines without a change here.
  int dialogue_id = 1;
  for (const char* class_name : {"Navigator", "Chef"}) {
    for (const auto& trigger : EnumNames<e_DialogueTrigerType>::entries) {
      lines.push_back(std::to_string(dialogue_id++) + "," + class_name + ",0," + std::string(trigger.name) +
                      ",None,0,0,None,0,0,10,0,30200");
    }
  }
  Add("l_Dialogue.csv", testing::ShippedHeader("l_Dialogue"),
      lines);
  Add("l_DayMessage.csv", testing::ShippedHeader("l_DayMessage"), {"1,30000"});
  Add("l_Port.csv", testing::ShippedHeader("l_Port"),
      {"1,Tavern,Recruit,1,1,0,100,60,0,30,0,0,0,0,", "2,Tavern,MoraleCure,2,1,200,50,60,50,30,0,0,0,0,"});
  Add("l_Achievement.csv", testing::ShippedHeader("l_Achievement"),
      {"1,Navigator,NodeID,2,3,30100"});
  Add("l_Guide.csv", testing::ShippedHeader("l_Guide"), {"1,CombatSkill,1,40100"});
  Add("l_GuideContents.csv", testing::ShippedHeader("l_GuideContents"),
      {"1,CombatSkill,sword,40101,40102"});
  // AddTexts must stay the last call, because text ids collected after it would get no row in
  // l_Language.
  AddTuning();
  AddTexts();
}

// Appends to the lines already kept under this file name, so adding the same file twice would
// leave a second header in the middle. SetText therefore removes the file first.
void TableSetFixture::Add(const std::string& file, const std::string& header,
                          const std::vector<std::string>& rows) {
  std::vector<std::string>& lines = files_[file];
  lines.push_back(header);
  const std::vector<std::string> names = SplitCells(header);
  for (const std::string& row : rows) {
    lines.push_back(row);
    const std::vector<std::string> cells = SplitCells(row);
    // Stops at the shorter of header and row, so a row with missing or extra cells is accepted as
    // it stands.
    for (std::size_t i = 0; i < names.size() && i < cells.size(); ++i) {
      // Picks columns whose name ends in LID but is longer than that, so a column called just LID
      // is passed over. A cell 10200 in such a column records 10200, while 0 means no text and
      // records nothing. A cell that does not start with a number makes stoi throw.
      if (names[i].size() > 3 && names[i].ends_with("LID") && cells[i] != "0")
        used_lids_.insert(std::stoi(cells[i]));
    }
  }
}

// Makes one row per enum entry, so a new variable appears by itself with the value 1 and type int.
// The branches cover the entries that need something else: a name pattern, or the id of a message
// text.
void TableSetFixture::AddTuning() {
  std::vector<std::string> rows;
  for (const auto& entry : EnumNames<e_SystemVariable>::entries) {
    std::string name(entry.name);
    std::string type = "int";
    std::string data = "1";
    if (entry.value == e_SystemVariable::BaseShipName) {
      type = "string";
      data = "{0}'s {1}";
    } else if (entry.value == e_SystemVariable::SunkenMessage) {
      data = std::to_string(e_Language::SunkenMsg);
    } else if (entry.value == e_SystemVariable::AllCrewMissingMessage) {
      data = std::to_string(e_Language::AllCrewMissMsg);
    }
    // The final comma leaves an empty fifth cell, as in "<number>,BaseShipName,{0}'s {1},string,".
    rows.push_back(std::to_string(EnumNumber(entry.value)) + "," + name + "," + data + "," + type + ",");
  }
  Add("l_SystemVariable.csv", testing::ShippedHeader("l_SystemVariable"), rows);
}

// Joins the ids collected by Add with those of the single-text list, whose macro expands to one
// insert per entry. The set drops duplicates and puts the rows in ascending order.
void TableSetFixture::AddTexts() {
  std::set<std::int32_t> lids = used_lids_;
#define TIDEBOOK_FIXTURE_TEXT(name, number) lids.insert(number);
  TIDEBOOK_LANGUAGE_SINGLE_TEXTS(TIDEBOOK_FIXTURE_TEXT)
#undef TIDEBOOK_FIXTURE_TEXT
  std::vector<std::string> rows;
  for (std::int32_t lid : lids) {
    const std::string code = e_Language(lid).Name();
    // An id without a name is a mistake in the fixture's own rows, so construction fails at once
    // and gives the number.
    if (code.empty())
      throw std::logic_error("the fixture uses " + std::to_string(lid) + ", which is no text id");
    rows.push_back(std::to_string(lid) + "," + code + ",text " + code + ",글 " + code + ",");
  }
  Add("l_Language.csv", testing::ShippedHeader("l_Language"), rows);
}

std::string& TableSetFixture::Line(const std::string& file, std::size_t line) {
  return files_.at(file).at(line - 1);
}

// Rebuilds the line from its cells, so a value with a comma would shift all later columns. A row
// too short to reach the column makes at() throw. A text id set here is not recorded and gets no
// l_Language row.
void TableSetFixture::SetCell(const std::string& file, std::size_t line, const std::string& column,
                              const std::string& value) {
  const std::vector<std::string> names = SplitCells(Line(file, 1));
  std::vector<std::string> cells = SplitCells(Line(file, line));
  for (std::size_t i = 0; i < names.size(); ++i) {
    if (names[i] == column) {
      cells.at(i) = value;
      Line(file, line) = JoinCells(cells);
      return;
    }
  }
  throw std::logic_error(file + " has no column " + column);
}

std::size_t TableSetFixture::Append(const std::string& file, const std::string& row) {
  files_.at(file).push_back(row);
  return files_.at(file).size();
}

std::size_t TableSetFixture::LineOf(const std::string& file, const std::string& key) const {
  const std::vector<std::string>& lines = files_.at(file);
  for (std::size_t i = 1; i < lines.size(); ++i) {
    if (lines[i].substr(0, lines[i].find(',')) == key) return i + 1;
  }
  throw std::logic_error(file + " has no row " + key);
}

// Affects only the lines in memory: l_TableInfo still names the table, and a copy written earlier
// stays on disk.
void TableSetFixture::Remove(const std::string& file) { files_.erase(file); }

// Ids in the new rows are still collected, but l_Language was built in the constructor and gains
// no rows from them.
void TableSetFixture::SetText(const std::string& file, const std::string& csv) {
  std::istringstream text(csv);
  std::string header;
  std::getline(text, header);
  std::vector<std::string> rows;
  for (std::string row; std::getline(text, row);) rows.push_back(row);
  Remove(file);
  Add(file, header, rows);
}

// Overwrites files of the same name and leaves others in the folder alone, so a removed table is
// absent only if the folder did not hold it before.
void TableSetFixture::Write(const std::filesystem::path& folder) const {
  std::filesystem::create_directories(folder);
  for (const auto& [file, lines] : files_) {
    // Binary mode keeps "\n" as a single byte on every platform.
    std::ofstream out(folder / file, std::ios::binary | std::ios::trunc);
    for (const std::string& line : lines) out << line << "\n";
    if (!out) throw std::runtime_error("cannot write " + (folder / file).string());
  }
}

}  // namespace tidebook::testing_support
