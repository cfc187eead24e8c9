/*
 * Holds a weighted entry that places one event in one pool, and gathers the entries of two pools.
 * GetPool compares EventPoolID with pool1 over the whole table, then with pool2, so the order of
 * the arguments decides the order of the result: if three rows belong to pools 5, 3 and 5,
 * GetPool(3, 5) gives the second, the first and the third. A pool without rows adds nothing, and
 * two such pools give an empty vector. The pointers lead to the table's rows, not to copies, so
 * don't keep them across a reload or Unload.
 */
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "tables/TableColumn.h"
#include "tables/TableRows.h"
#include "tables/e_EventAddConditionType.h"

namespace tidebook {

// Weighted event entries of the event pools, each with five weight modifiers.
class l_EventPool : public TableRows<l_EventPool> {
 public:
  static constexpr std::string_view TableName = "l_EventPool";

  std::int32_t ID() const { return iD; }
  // Not unique: rows sharing this number make up a pool, while ID tells the rows apart. GetPool
  // treats 0 like any other number, so passing 0 for an unused pool would still pick up rows whose
  // EventPoolID is 0.
  std::int32_t EventPoolID() const { return eventPoolID; }
  std::int32_t EventID() const { return eventID; }
  // The weight as stored in the table; the five modifiers are not worked into it here, so a caller
  // has to apply them itself.
  std::int32_t BaseEventRate() const { return baseEventRate; }
  // Each modifier is a group of four values, Type, Unit, Value and Rate, joined only by their
  // suffix. Take all four from the same number; mixing Unit1 with Rate2 would compile without
  // complaint, as both are plain integers.
  e_EventAddConditionType EventAddConditionType1() const { return eventAddConditionType1; }
  std::int32_t EventAddConditionUnit1() const { return eventAddConditionUnit1; }
  std::int32_t EventAddConditionValue1() const { return eventAddConditionValue1; }
  std::int32_t EventAddConditionRate1() const { return eventAddConditionRate1; }
  e_EventAddConditionType EventAddConditionType2() const { return eventAddConditionType2; }
  std::int32_t EventAddConditionUnit2() const { return eventAddConditionUnit2; }
  std::int32_t EventAddConditionValue2() const { return eventAddConditionValue2; }
  std::int32_t EventAddConditionRate2() const { return eventAddConditionRate2; }
  e_EventAddConditionType EventAddConditionType3() const { return eventAddConditionType3; }
  std::int32_t EventAddConditionUnit3() const { return eventAddConditionUnit3; }
  std::int32_t EventAddConditionValue3() const { return eventAddConditionValue3; }
  std::int32_t EventAddConditionRate3() const { return eventAddConditionRate3; }
  e_EventAddConditionType EventAddConditionType4() const { return eventAddConditionType4; }
  std::int32_t EventAddConditionUnit4() const { return eventAddConditionUnit4; }
  std::int32_t EventAddConditionValue4() const { return eventAddConditionValue4; }
  std::int32_t EventAddConditionRate4() const { return eventAddConditionRate4; }
  e_EventAddConditionType EventAddConditionType5() const { return eventAddConditionType5; }
  std::int32_t EventAddConditionUnit5() const { return eventAddConditionUnit5; }
  std::int32_t EventAddConditionValue5() const { return eventAddConditionValue5; }
  std::int32_t EventAddConditionRate5() const { return eventAddConditionRate5; }

  // The rows of pool1 then those of pool2, each in file order; equal pools give every row twice.
  static std::vector<const l_EventPool*> GetPool(std::int32_t pool1, std::int32_t pool2);

  // The columns in file order.
  template <typename Self, typename Visit>
  static void Columns(Self& self, Visit&& visit) {
    visit(TableColumn("ID").Key(), self.iD);
    visit(TableColumn("EventPoolID"), self.eventPoolID);
    // Links the entry to its event. No value is set aside for "no event", so each row is expected
    // to name one.
    visit(TableColumn("EventID").Names("l_Event"), self.eventID);
    visit(TableColumn("BaseEventRate"), self.baseEventRate);
    // The five groups repeat the same four columns in the same order. When adding a group, extend
    // the fields, the accessors and this list together, or a visitor will pass the new columns by.
    visit(TableColumn("EventAddConditionType1"), self.eventAddConditionType1);
    visit(TableColumn("EventAddConditionUnit1"), self.eventAddConditionUnit1);
    visit(TableColumn("EventAddConditionValue1"), self.eventAddConditionValue1);
    visit(TableColumn("EventAddConditionRate1"), self.eventAddConditionRate1);
    visit(TableColumn("EventAddConditionType2"), self.eventAddConditionType2);
    visit(TableColumn("EventAddConditionUnit2"), self.eventAddConditionUnit2);
    visit(TableColumn("EventAddConditionValue2"), self.eventAddConditionValue2);
    visit(TableColumn("EventAddConditionRate2"), self.eventAddConditionRate2);
    visit(TableColumn("EventAddConditionType3"), self.eventAddConditionType3);
    visit(TableColumn("EventAddConditionUnit3"), self.eventAddConditionUnit3);
    visit(TableColumn("EventAddConditionValue3"), self.eventAddConditionValue3);
    visit(TableColumn("EventAddConditionRate3"), self.eventAddConditionRate3);
    visit(TableColumn("EventAddConditionType4"), self.eventAddConditionType4);
    visit(TableColumn("EventAddConditionUnit4"), self.eventAddConditionUnit4);
    visit(TableColumn("EventAddConditionValue4"), self.eventAddConditionValue4);
    visit(TableColumn("EventAddConditionRate4"), self.eventAddConditionRate4);
    visit(TableColumn("EventAddConditionType5"), self.eventAddConditionType5);
    visit(TableColumn("EventAddConditionUnit5"), self.eventAddConditionUnit5);
    visit(TableColumn("EventAddConditionValue5"), self.eventAddConditionValue5);
    visit(TableColumn("EventAddConditionRate5"), self.eventAddConditionRate5);
  }

 private:
  std::int32_t iD = 0;
  std::int32_t eventPoolID = 0;
  std::int32_t eventID = 0;
  std::int32_t baseEventRate = 0;
  // Braces give the type the enumeration's value 0, and the three numbers beside it start at 0
  // too, so a modifier that no visitor fills has defined contents.
  e_EventAddConditionType eventAddConditionType1{};
  std::int32_t eventAddConditionUnit1 = 0;
  std::int32_t eventAddConditionValue1 = 0;
  std::int32_t eventAddConditionRate1 = 0;
  e_EventAddConditionType eventAddConditionType2{};
  std::int32_t eventAddConditionUnit2 = 0;
  std::int32_t eventAddConditionValue2 = 0;
  std::int32_t eventAddConditionRate2 = 0;
  e_EventAddConditionType eventAddConditionType3{};
  std::int32_t eventAddConditionUnit3 = 0;
  std::int32_t eventAddConditionValue3 = 0;
  std::int32_t eventAddConditionRate3 = 0;
  e_EventAddConditionType eventAddConditionType4{};
  std::int32_t eventAddConditionUnit4 = 0;
  std::int32_t eventAddConditionValue4 = 0;
  std::int32_t eventAddConditionRate4 = 0;
  e_EventAddConditionType eventAddConditionType5{};
  std::int32_t eventAddConditionUnit5 = 0;
  std::int32_t eventAddConditionValue5 = 0;
  std::int32_t eventAddConditionRate5 = 0;
};

}  // namespace tidebook
