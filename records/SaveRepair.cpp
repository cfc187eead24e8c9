/*
 * Checks the fields of a loaded game or story in place and gathers one line of text for each value
 * it changes. Each Repair call makes its own collector, passes it through the checks and the
 * helpers for nested records, and returns the collected lines, so an empty result means nothing
 * was changed. The order of the checks matters where one field bounds another: the bounding field
 * is repaired first, so that the later check compares against a sound limit.
 */
#include "records/SaveRepair.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string_view>

#include "tables/TuningRanges.h"
#include "tables/l_SystemVariable.h"

namespace tidebook {

namespace {

// A field's name in the save ("list_crew[2].lv"), put together only when it is repaired:
// a sound save repairs nothing, and is read on every load.
struct FieldName {
  // Views only, owning no characters: the names passed in this file are literals, which outlive
  // every check.
  std::string_view record;
  std::size_t index = kNoIndex;
  std::string_view field;

  // The largest size_t, which marks a name outside a list; Text then leaves out the brackets.
  static constexpr std::size_t kNoIndex = static_cast<std::size_t>(-1);

  // Implicit, so a field of the story itself is named by its plain name.
  FieldName(const char* name) : record(name) {}
  FieldName(std::string_view record_name, std::size_t list_index, std::string_view field_name)
      : record(record_name), index(list_index), field(field_name) {}

  std::string Text() const {
    std::string text(record);
    if (index != kNoIndex) {
      text.push_back('[');
      text.append(std::to_string(index));
      text.push_back(']');
    }
    if (!field.empty()) {
      text.push_back('.');
      text.append(field);
    }
    return text;
  }
};

class Repairs {
 public:
  // Keeps value within low … high, else sets it to fallback.
  void Range(const FieldName& field, std::int32_t& value, std::int32_t low, std::int32_t high,
             std::int32_t fallback) {
    // The fallback is stored unchecked, so the caller must pass one that itself lies within low
    // and high.
    if (value >= low && value <= high) return;
    Note(field, std::to_string(value), low, high, std::to_string(fallback));
    value = fallback;
  }

  void AtLeast(const FieldName& field, std::int32_t& value, std::int32_t low) {
    if (value >= low) return;
    lines_.push_back(field.Text() + " " + std::to_string(value) + " is below " + std::to_string(low) +
                     ", set to " + std::to_string(low));
    value = low;
  }

  void Volume(const FieldName& field, float& value) {
    if (std::isfinite(value) && value >= 0.0f && value <= 1.0f) return;
    // NaN fails every comparison, so clamping could not bring it into range; it and the infinities
    // become full volume. Finite values go to the nearer end: 1.5 becomes 1 and -0.2 becomes 0.
    const float repaired = std::isfinite(value) ? std::clamp(value, 0.0f, 1.0f) : 1.0f;
    lines_.push_back(field.Text() + " " + std::to_string(value) + " is outside 0 to 1, set to " +
                     std::to_string(repaired));
    value = repaired;
  }

  template <typename Enum>
  void EnumRange(const FieldName& field, Enum& value, Enum low, Enum high, Enum fallback) {
    // Range needs an int32 to write to, so the value goes through a copy. Only the two ends are
    // compared, which suits enums whose values run from low to high without gaps.
    auto number = static_cast<std::int32_t>(value);
    Range(field, number, static_cast<std::int32_t>(low), static_cast<std::int32_t>(high),
          static_cast<std::int32_t>(fallback));
    value = static_cast<Enum>(number);
  }

  void Add(std::string line) { lines_.push_back(std::move(line)); }
  // Moves the lines out, so it is called last, once every check has run.
  std::vector<std::string> Take() { return std::move(lines_); }

 private:
  void Note(const FieldName& field, const std::string& value, std::int32_t low, std::int32_t high,
            const std::string& fallback) {
    lines_.push_back(field.Text() + " " + value + " is outside " + std::to_string(low) + " to " +
                     std::to_string(high) + ", set to " + fallback);
  }

  std::vector<std::string> lines_;
};

// An empty list gives -1 and three elements give 2. The cap at 2^30 keeps the cast within int32
// for any size.
std::int32_t LastIndexOf(std::size_t size) { return static_cast<std::int32_t>(std::min<std::size_t>(size, 1u << 30)) - 1; }

// A record of the save by its name and, in a list, its index.
struct RecordName {
  std::string_view name;
  std::size_t index = FieldName::kNoIndex;

  FieldName Field(std::string_view field) const { return FieldName(name, index, field); }
};

void RepairSailor(Repairs& repairs, const RecordName& record, d_Sailor& sailor) {
  repairs.EnumRange(record.Field("state"), sailor.state, eSailorState::None, eSailorState::Death,
                    eSailorState::Default);
  repairs.AtLeast(record.Field("lv"), sailor.lv, 0);
  repairs.AtLeast(record.Field("exp"), sailor.exp, 0);
  repairs.AtLeast(record.Field("earn_lv"), sailor.earn_lv, 0);
  repairs.AtLeast(record.Field("continuous_starving"), sailor.continuous_starving, 0);
}

// Shared by the tavern's and the clinic's slots, so a rule changed here changes for both.
void RepairSlot(Repairs& repairs, const RecordName& record, d_PortSlot& slot) {
  repairs.AtLeast(record.Field("ad_time"), slot.ad_time, 0);
  repairs.AtLeast(record.Field("total_time"), slot.total_time, 0);
  repairs.AtLeast(record.Field("start_cost"), slot.start_cost, 0);
}

// A tuning value, or fallback when the tuning table lacks the key: a save must load whatever
// state the tables are in.
std::int32_t TunedOr(e_SystemVariable key, std::int32_t fallback) {
  try {
    return l_SystemVariable::GetData<std::int32_t>(key);
  } catch (const std::exception&) {
    return fallback;
  }
}

}  // namespace

std::int32_t SaveRepair::SlotLimit() {
  // The fallback of 0 makes a missing key and a tuned value of zero or less end the same way, at
  // kMaxStorySlots; a positive value counts only up to that cap.
  const std::int32_t tuned = TunedOr(e_SystemVariable::MaxStorySlot, 0);
  return tuned > 0 ? std::min(tuned, TuningRanges::kMaxStorySlots) : TuningRanges::kMaxStorySlots;
}

std::vector<std::string> SaveRepair::Repair(d_Game& game) {
  Repairs repairs;
  const std::int32_t limit = SlotLimit();
  // Clamped so that it is a valid fallback for the range check that follows, whatever the tuning
  // says.
  const std::int32_t free_slots =
      std::clamp(TunedOr(e_SystemVariable::FreeStorySlot, 1), 1, limit);
  repairs.Range("open_slot_count", game.open_slot_count, 0, limit, free_slots);
  // Reads open_slot_count after its repair. With 3 open slots the index may be 0 to 2; with none,
  // the max keeps the upper bound at 0 instead of -1.
  repairs.Range("cur_story_index", game.cur_story_index, 0, std::max(game.open_slot_count - 1, 0), 0);
  repairs.Volume("bgm_volume", game.bgm_volume);
  repairs.Volume("sfx_volume", game.sfx_volume);
  // Kept aside so that the line reports the number the save held, not the language chosen in its
  // place.
  const eLanguage before = game.language;
  if (before != eLanguage::Korean && before != eLanguage::English) {
    game.default_language();
    repairs.Add("language " + std::to_string(static_cast<std::int32_t>(before)) +
                " is no language of the game, set to the device's");
  }
  return repairs.Take();
}

std::vector<std::string> SaveRepair::Repair(d_Story& story) {
  Repairs repairs;
  repairs.AtLeast("total_sail_count", story.total_sail_count, 0);
  // -1 is in range for both selections and stays. An index past the end differs: with two entries
  // in each list, 5 becomes -1 for the ship but 0, the first entry, for the pet.
  repairs.Range("select_ship_index", story.select_ship_index, -1, LastIndexOf(story.list_ship.size()), -1);
  repairs.Range("select_pet_index", story.select_pet_index, -1, LastIndexOf(story.list_pet.size()),
                story.list_pet.empty() ? -1 : 0);
  repairs.EnumRange("tutorial_state", story.tutorial_state, eTutorial::None, eTutorial::End, eTutorial::None);
  repairs.EnumRange("voyage_end_seen", story.voyage_end_seen, eVoyageEndSeen::Nothing, eVoyageEndSeen::FreePort,
                    eVoyageEndSeen::FreePort);

  d_Wallet& wallet = story.data_wallet;
  // The dotted name goes in whole as the record part, leaving field and index unset.
  repairs.AtLeast("data_wallet.gold", wallet.gold, 0);
  repairs.AtLeast("data_wallet.gold_sail", wallet.gold_sail, 0);
  repairs.AtLeast("data_wallet.gold_remain", wallet.gold_remain, 0);
  repairs.AtLeast("data_wallet.food", wallet.food, 0);
  repairs.AtLeast("data_wallet.max_food", wallet.max_food, 0);

  // No index is given, so a line reads data_captain.lv, where a crew member's reads
  // list_crew[2].lv.
  RepairSailor(repairs, {"data_captain"}, story.data_captain);
  RepairSailor(repairs, {"data_recruited"}, story.data_recruited);
  // Starting at -1 means that an empty crew only requires sailor_last_id to be 0 or more.
  std::int32_t highest_id = -1;
  for (std::size_t i = 0; i < story.list_crew.size(); ++i) {
    d_Sailor& sailor = story.list_crew[i];
    RepairSailor(repairs, {"list_crew", i}, sailor);
    highest_id = std::max(highest_id, sailor.uid);
  }
  // A recruit handed an id already taken would share its records with that sailor.
  if (highest_id < std::numeric_limits<std::int32_t>::max() && story.sailor_last_id <= highest_id) {
    repairs.Add("sailor_last_id " + std::to_string(story.sailor_last_id) + " is not above the crew's highest id " +
                std::to_string(highest_id) + ", set to " + std::to_string(highest_id + 1));
    // With a highest id of 7 and a counter of 5, the counter becomes 8. At the int32 maximum the
    // addition would overflow, so the condition above leaves the counter as it is.
    story.sailor_last_id = highest_id + 1;
  }

  for (std::size_t i = 0; i < story.list_ship.size(); ++i) {
    d_Ship& ship = story.list_ship[i];
    const RecordName record{"list_ship", i};
    repairs.AtLeast(record.Field("lv"), ship.lv, 1);
    // Must come before the durability check: std::clamp is undefined when its upper bound is below
    // its lower one.
    repairs.AtLeast(record.Field("max_durability"), ship.max_durability, 0);
    // The fallback is the nearest bound: with a maximum of 100, 120 becomes 100 and -5 becomes 0.
    repairs.Range(record.Field("durability"), ship.durability, 0, ship.max_durability,
                  std::clamp(ship.durability, 0, ship.max_durability));
    repairs.AtLeast(record.Field("repair_time"), ship.repair_time, 0);
    repairs.AtLeast(record.Field("repair_boost"), ship.repair_boost, 0);
  }
  for (std::size_t i = 0; i < story.data_tavern.list_slot.size(); ++i) {
    RepairSlot(repairs, {"data_tavern.list_slot", i}, story.data_tavern.list_slot[i]);
  }
  for (std::size_t i = 0; i < story.data_clinic.list_slot.size(); ++i) {
    RepairSlot(repairs, {"data_clinic.list_slot", i}, story.data_clinic.list_slot[i]);
  }
  return repairs.Take();
}

}  // namespace tidebook
