/*
 * Runs the current story through a save and a load in memory and reports the first place where it
 * comes out changed. Check chooses the text to test, seals and opens it, and has Reload read it
 * into reloaded_, which is then compared with the story in memory. When the two disagree they are
 * written as JSON, and Walk goes through both trees side by side to name the key. Texts and story
 * are kept between checks, so an unchanged text skips the cipher and the load.
 */
#include "rules/sim/SaveReloadCheck.h"

#include <memory>
#include <nlohmann/json.hpp>

#include "records/DataCenter.h"
#include "records/FileManager.h"
#include "records/RecordEquality.h"
#include "rules/DataController.h"

namespace tidebook {

namespace {

using Json = nlohmann::ordered_json;

// Goes depth first and stops at the first difference. Objects are matched by key, so another order
// of keys is no difference; number kinds count as types, so 1 against 1.0 already fails the type
// test.
std::optional<std::string> Walk(const Json& expected, const Json& actual, const std::string& path) {
  const std::string here = path.empty() ? "(the story)" : path;
  if (expected.type() != actual.type()) return here;
  if (expected.is_object()) {
    for (auto item = expected.begin(); item != expected.end(); ++item) {
      const std::string key = path.empty() ? item.key() : path + "." + item.key();
      const auto other = actual.find(item.key());
      if (other == actual.end()) return key;
      if (std::optional<std::string> found = Walk(item.value(), *other, key)) return found;
    }
    for (auto item = actual.begin(); item != actual.end(); ++item) {
      if (!expected.contains(item.key())) return path.empty() ? item.key() : path + "." + item.key();
    }
    return std::nullopt;
  }
  if (expected.is_array()) {
    // The shared elements come first: [1,2] against [1,3,4] names index 1, and the length is
    // reported when one list is the start of the other.
    for (std::size_t i = 0; i < expected.size() && i < actual.size(); ++i) {
      if (std::optional<std::string> found = Walk(expected[i], actual[i], path + "[" + std::to_string(i) + "]")) {
        return found;
      }
    }
    if (expected.size() != actual.size()) return here + " (length)";
    return std::nullopt;
  }
  if (expected != actual) return here;
  return std::nullopt;
}

std::optional<std::string> Differs(const std::string& what, const std::string& expected, const std::string& actual) {
  if (expected == actual) return std::nullopt;
  const std::optional<std::string> key = SaveReloadCheck::FirstDifference(expected, actual);
  // Texts that parse to equal trees, such as those differing in key order alone, leave no key to
  // name.
  return what + " at " + key.value_or("(the text only)");
}

}  // namespace

// Defined here, where d_Story is complete, since unique_ptr needs the full type to destroy it.
SaveReloadCheck::SaveReloadCheck() = default;
SaveReloadCheck::~SaveReloadCheck() = default;

std::optional<std::string> SaveReloadCheck::FirstDifference(const std::string& expected, const std::string& actual) {
  Json left;
  Json right;
  try {
    left = Json::parse(expected);
    right = Json::parse(actual);
  } catch (const Json::exception& failure) {
    return std::string("(unreadable JSON: ") + failure.what() + ")";
  }
  return Walk(left, right, "");
}

void SaveReloadCheck::Reload(int slot) {
  // An empty text is not read, and the flag keeps a story left from an earlier check out of the
  // comparison.
  reloaded_empty_ = !opened_ || opened_->empty();
  if (!reloaded_) reloaded_ = std::make_unique<d_Story>();
  if (reloaded_empty_) return;
  try {
    DataCenter::ReadStory(*opened_, "story slot " + std::to_string(slot), reloaded_);
  } catch (...) {
    // A story left half read is never compared: the next check reads into a new one.
    reloaded_.reset();
    throw;
  }
}

std::optional<std::string> SaveReloadCheck::Check(DataController& controller, bool operation_saved) {
  const int slot = controller.data_game().cur_story_index;
  d_Story* story = controller.cur_story();
  if (!story) return "the current slot " + std::to_string(slot) + " holds no story";
  FileManager& files = *FileManager::I();
  // The story as the operation wrote it, read where the file service keeps it if it does; when
  // the operation wrote nothing, as a save would write it now.
  const std::string* saved = &saved_;
  if (operation_saved) {
    const std::string file_name = DataController::StoryFileNameOf(slot);
    if (const std::string* kept = files.KeptText(file_name)) {
      saved = kept;
    } else if (!files.LoadFileInto(file_name, saved_)) {
      return "the operation saved no story file";
    }
  } else {
    saved_.clear();
    DataCenter::WriteStory(*story, saved_);
  }

  // The text reloaded_ was read from is the one its round trip through the cipher gave.
  if (!reloaded_ || !opened_ || *saved != *opened_) {
    files.Encrypt(*saved, sealed_);
    if (!opened_) opened_.emplace();
    files.Decrypt(sealed_, *opened_);
    Reload(slot);
  }
  if (reloaded_ && !reloaded_empty_ && RecordEquality::Same(*reloaded_, *story)) return std::nullopt;

  // Only a difference needs the texts, to name where it is.
  in_memory_.clear();
  DataCenter::WriteStory(*story, in_memory_);
  if (operation_saved) {
    if (std::optional<std::string> problem = Differs("the story file differs from the story in memory", in_memory_, *saved))
      return problem;
  }
  std::string reloaded_text;
  // An empty slot leaves this text empty, which FirstDifference reports as unreadable JSON.
  if (reloaded_ && !reloaded_empty_) DataCenter::WriteStory(*reloaded_, reloaded_text);
  return Differs("the story reloaded from its saved text differs", in_memory_, reloaded_text);
}

}  // namespace tidebook
