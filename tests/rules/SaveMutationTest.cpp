/*
 * Damages saves and tables in random ways and checks that the program copes. Each mutation is a
 * named function from the original text to a damaged one, drawing its choices from a generator
 * with a fixed seed. For saves, one good save is made up front and put back before each case; one
 * file is damaged, loaded and saved again, and a second controller then has to load without a
 * problem. For tables, one file of the shipped set is damaged in a copy and the checker runs over
 * the whole set.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "platform/AtomicFile.h"
#include "records/RecordJson.h"
#include "rules/DataController.h"
#include "support/SaveFolderFixture.h"
#include "tables/TableChecker.h"
#include "tables/l_Sailor.h"

namespace tidebook {
namespace {

using Random = std::mt19937;

// Gives an index from 0 to bound - 1. With a bound of 0 that upper end would wrap to the largest
// size_t, so 0 is returned, and callers that index must check for emptiness themselves.
std::size_t Below(Random& random, std::size_t bound) {
  return bound == 0 ? 0 : std::uniform_int_distribution<std::size_t>(0, bound - 1)(random);
}

// Positions of JSON numbers in text (outside strings), as [start, end).
std::vector<std::pair<std::size_t, std::size_t>> NumbersIn(const std::string& text) {
  std::vector<std::pair<std::size_t, std::size_t>> numbers;
  bool in_string = false;
  for (std::size_t at = 0; at < text.size(); ++at) {
    const char c = text[at];
    if (in_string) {
      if (c == '\\') ++at;
      else if (c == '"') in_string = false;
      continue;
    }
    if (c == '"') in_string = true;
    if (c == '-' || (c >= '0' && c <= '9')) {
      std::size_t end = at;
      while (end < text.size() && std::string_view("-+.eE0123456789").find(text[end]) != std::string_view::npos) ++end;
      numbers.emplace_back(at, end);
      // The loop adds one, so this resumes at the first character after the number. In
      // {"a1":-2,"b":30} the results are [6, 8) and [13, 15); the 1 in the key is inside a string.
      at = end - 1;
    }
  }
  return numbers;
}

// The value goes in as raw text, so it may be of any JSON kind. Text without a number comes back
// unchanged.
std::string ReplaceNumber(const std::string& json, Random& random, const std::string& value) {
  const auto numbers = NumbersIn(json);
  if (numbers.empty()) return json;
  const auto [start, end] = numbers[Below(random, numbers.size())];
  return json.substr(0, start) + value + json.substr(end);
}

// What can happen to a save: on the disk (bytes) or in what it says (its JSON).
struct SaveMutation {
  const char* name;
  // True if apply works on the decrypted JSON, whose result is encrypted again so that the damage
  // gets past decryption and reaches the JSON reader.
  bool on_json;
  std::function<std::string(const std::string&, Random&)> apply;
};

const std::vector<SaveMutation>& SaveMutations() {
  static const std::vector<SaveMutation> mutations = {
      {"flipped byte", false, [](const std::string& bytes, Random& random) {
         std::string changed = bytes;
         // XOR with 1 to 255 always changes the byte; 0 would leave it as it was.
         if (!changed.empty()) changed[Below(random, changed.size())] ^= static_cast<char>(1 + Below(random, 255));
         return changed;
       }},
      {"cut short", false, [](const std::string& bytes, Random& random) { return bytes.substr(0, Below(random, bytes.size())); }},
      {"garbage appended", false, [](const std::string& bytes, Random&) { return bytes + "\x01\xFF garbage"; }},
      {"huge number", true, [](const std::string& json, Random& random) {
         static const char* const kValues[] = {"2147483647", "-2147483648", "99999999", "-1", "-999",
                                               "9223372036854775807", "18446744073709551615", "1e308", "-0.5"};
         return ReplaceNumber(json, random, kValues[Below(random, std::size(kValues))]);
       }},
      {"wrong kind", true, [](const std::string& json, Random& random) {
         static const char* const kValues[] = {"\"text\"", "null", "[]", "{}", "true"};
         return ReplaceNumber(json, random, kValues[Below(random, std::size(kValues))]);
       }},
      {"deep nesting", true, [](const std::string& json, Random& random) {
         // Valid JSON, but 20000 levels deep, enough to strain a reader that calls itself for each
         // level.
         return ReplaceNumber(json, random, std::string(20000, '[') + std::string(20000, ']'));
       }},
      {"not an object", true, [](const std::string&, Random&) { return std::string("[1,2,3]"); }},
  };
  return mutations;
}

class SaveMutationTest : public testing::SaveFolderFixture {
 protected:
  void SetUp() override {
    files().Init_Table({});
    DataController controller;
    controller.Initialize();
    controller.Load();
    controller.CreateStory(0, controller.CreateCaptain(*l_Sailor::GetBaseSailorList().front()));
    controller.FirstIntoStory();
    controller.Save();
    for (const char* name : {"save_game", "save_story0"}) originals_.emplace_back(name, *AtomicFile::Read(SavePath(name)));
  }

  void Restore() {
    // Empties the folder first, so that no file written by the previous case's Load or Save can
    // help or spoil the next.
    for (const std::string& name : SaveFolderNames()) std::filesystem::remove(SavePath(name));
    for (const auto& [name, bytes] : originals_) AtomicFile::Write(SavePath(name), bytes);
  }

  std::vector<std::pair<std::string, std::string>> originals_;
};

// A fixed seed, a few hundred damaged saves: every start ends with a running game, the story
// still there unless its own file was hit, and a save that loads cleanly the next time.
TEST_F(SaveMutationTest, NoDamagedSaveStopsTheGameOrHidesAnUntouchedStory) {
  Random random(20261225);
  int cases = 0;
  for (int round = 0; round < 25; ++round) {
    for (const SaveMutation& mutation : SaveMutations()) {
      for (const auto& [target, original] : originals_) {
        SCOPED_TRACE(std::string(mutation.name) + " of " + target + ", round " + std::to_string(round));
        Restore();
        std::string damaged;
        if (mutation.on_json) {
          damaged = files().Encrypt(mutation.apply(*files().Decrypt(original), random));
        } else {
          damaged = mutation.apply(original, random);
        }
        AtomicFile::Write(SavePath(target), damaged);

        DataController controller;
        controller.Initialize();
        ASSERT_NO_THROW(controller.Load());
        if (target == "save_game") {
          // The story's own file is intact here, so slot 0 must hold it. The size is asserted
          // first because the next line indexes the list.
          ASSERT_GE(controller.list_story().size(), 1u);
          EXPECT_NE(controller.list_story()[0], nullptr) << "an untouched story was hidden";
        }
        ASSERT_NO_THROW(controller.Save());

        // A second start reads what the first one saved: damage may be reported once, but must not
        // be left for the next start.
        DataController next_start;
        next_start.Initialize();
        ASSERT_NO_THROW(next_start.Load());
        EXPECT_FALSE(next_start.HasLoadProblem()) << next_start.LoadProblem();
        ++cases;
      }
    }
  }
  // 25 rounds x 7 mutations x 2 files. Without the count, an empty list of mutations or files
  // would pass with nothing tried.
  EXPECT_EQ(cases, 350);
}

// What can happen to a table: a spreadsheet, a bad edit, a disk.
struct TableMutation {
  const char* name;
  std::function<std::string(const std::string&, Random&)> apply;
};

// Finds the start of a random line. A pick that lands on a line break gives the line after it: in
// "ab\ncd\n", 2 to 4 give 3, and 5 gives 6, the text's size, which insert, find and substr still
// accept.
std::size_t LineStart(const std::string& text, Random& random) {
  std::size_t start = Below(random, text.size());
  start = text.rfind('\n', start);
  return start == std::string::npos ? 0 : start + 1;
}

const std::vector<TableMutation>& TableMutations() {
  static const std::vector<TableMutation> mutations = {
      {"flipped byte", [](const std::string& text, Random& random) {
         std::string changed = text;
         if (!changed.empty()) changed[Below(random, changed.size())] ^= static_cast<char>(1 + Below(random, 255));
         return changed;
       }},
      {"cut short", [](const std::string& text, Random& random) { return text.substr(0, Below(random, text.size())); }},
      {"line repeated", [](const std::string& text, Random& random) {
         const std::size_t start = LineStart(text, random);
         const std::size_t end = std::min(text.find('\n', start), text.size());
         // For "h\na\nb\n" with start 2 and end 3 this gives "h\na\na\nb\n".
         return text.substr(0, end) + "\n" + text.substr(start, end - start) + text.substr(end);
       }},
      {"quote inserted", [](const std::string& text, Random& random) {
         std::string changed = text;
         changed.insert(LineStart(text, random), "\"");
         return changed;
       }},
      {"huge number", [](const std::string& text, Random& random) {
         std::string changed = text;
         const std::size_t start = text.find(',', LineStart(text, random));
         if (start != std::string::npos) changed.insert(start + 1, "99999999999");
         return changed;
       }},
      {"header only", [](const std::string& text, Random&) { return text.substr(0, text.find('\n') + 1); }},
      {"empty", [](const std::string&, Random&) { return std::string(); }},
  };
  return mutations;
}

// Every damaged table is reported, or loads; the checker and the loaders never fall over.
TEST(TableMutationTest, TheCheckerNamesOrSurvivesEveryDamagedTable) {
  const std::filesystem::path shipped = std::filesystem::path(TIDEBOOK_RESOURCE_DIR) / "data/CsvTable/CSVOutput";
  TableChecker::FileSet original;
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(shipped)) {
    original[entry.path().filename().string()] = *AtomicFile::Read(entry.path().string());
    // l_TableInfo stays in the checked set but is never picked for damage.
    if (entry.path().stem() != "l_TableInfo") names.push_back(entry.path().filename().string());
  }
  // Directory order is unspecified; sorting lets the same seed pick the same files.
  std::sort(names.begin(), names.end());
  Random random(1225);
  for (int round = 0; round < 6; ++round) {
    for (const TableMutation& mutation : TableMutations()) {
      const std::string& file = names[Below(random, names.size())];
      SCOPED_TRACE(std::string(mutation.name) + " of " + file);
      TableChecker::FileSet damaged = original;
      damaged[file] = mutation.apply(original.at(file), random);
      const TableChecker::Report report = TableChecker(damaged).Run();
      // A table left without rows is always a fault; other damage may still read as valid rows.
      if (damaged[file].find('\n') == damaged[file].size() - 1 || damaged[file].empty()) {
        // Reached when the first line break is also the last character, which leaves a header
        // alone, or when the file is empty.
        EXPECT_TRUE(std::any_of(report.problems.begin(), report.problems.end(),
                                [&](const TableProblem& problem) { return problem.source == file; }))
            << "a table without rows passed the check";
      }
      for (const TableProblem& problem : report.problems) EXPECT_FALSE(problem.source.empty());
    }
  }
}

}  // namespace
}  // namespace tidebook
