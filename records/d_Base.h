#pragma once

namespace tidebook {

// The base of every saved record. SaveSetting prepares the derived json_ text fields before a
// record is written; LoadSetting rebuilds dictionaries, table-row references and derived lists
// after it is read.
class d_Base {
 public:
  virtual ~d_Base() = default;
  virtual void SaveSetting() {}
  virtual void LoadSetting() {}

  // Records compare field by field; the base holds none.
  bool operator==(const d_Base&) const = default;
};

}  // namespace tidebook
