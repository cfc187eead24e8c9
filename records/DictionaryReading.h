#pragma once

#include <map>
#include <string>

#include "records/Serialization.h"

namespace tidebook {

// The text a record's dictionary was last read from, so that a record read again from the same
// text keeps the dictionary it already has. The save check reads every saved story over the one
// it read before, and most of a crew's dictionaries are the same from one day to the next.
// A record is only loaded straight after its texts are read, and only the check's own story is
// read over again: what the game changes in a dictionary is written to its text by the next
// save before any read. Not part of the record's value: any two compare equal.
template <typename K, typename V>
class DictionaryReading {
 public:
  // dictionary as text gives it; read only when text differs from the last one read.
  void Read(const std::string& text, std::map<K, V>& dictionary) {
    if (known_ && read_from_ == text) return;
    // A read that throws leaves the dictionary in no known state.
    known_ = false;
    Serialization<K, V>::ReadJsonText(text, dictionary);
    read_from_.assign(text);
    known_ = true;
  }

  bool operator==(const DictionaryReading&) const { return true; }

 private:
  std::string read_from_;  // kept whole, so a changed text reuses its buffer
  bool known_ = false;
};

}  // namespace tidebook
