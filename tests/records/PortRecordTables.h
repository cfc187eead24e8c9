#pragma once

#include "platform/SettableClock.h"

namespace tidebook::testing {

// Tiny ship, cargo, stat, port and tuning tables for the port records, and a settable clock
// installed for the test's lifetime.
class PortRecordTables {
 public:
  PortRecordTables();
  ~PortRecordTables();
  PortRecordTables(const PortRecordTables&) = delete;
  PortRecordTables& operator=(const PortRecordTables&) = delete;

  SettableClock clock;
};

}  // namespace tidebook::testing
