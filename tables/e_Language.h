/*
 * Defines the identifier type for the game's texts and the two tables that give its numbers their
 * meaning. The macro list makes the enumerators here and the name table in e_Language.cpp, so a
 * single text is added in one place, with the next number and no gap. The family table covers
 * 12,481 further numbers without listing their names. An identifier is just a number and may be
 * one with no name: FromName, FromNumber and Numbered check what they are given, while the
 * constructor from an integer does not.
 */
#pragma once

#include <array>
#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "services/utility/EnumNames.h"

// The single interface texts, each X(name, number).
#define TIDEBOOK_LANGUAGE_SINGLE_TEXTS(X) \
  X(Add, 1) \
  X(Remove, 2) \
  X(Death, 3) \
  X(Missing, 4) \
  X(Comatose, 5) \
  X(MissingReturn, 6) \
  X(Success, 7) \
  X(Failure, 8) \
  X(Victory, 9) \
  X(Lose, 10) \
  X(Sunken, 11) \
  X(Log_ExpTitle, 12) \
  X(SunkenMsg, 13) \
  X(AllCrewMissMsg, 14) \
  X(ExploreableMsg, 15) \
  X(RemainCount, 16) \
  X(FoodNone, 17) \
  X(FoodHalf, 18) \
  X(FoodNormal, 19) \
  X(FoodDouble, 20) \
  X(SellItem, 21) \
  X(SailingCount, 22) \
  X(Sail, 23) \
  X(DaysCount, 24) \
  X(CapainName, 25) \
  X(ChangeCaptainName, 26) \
  X(ChangeShipName, 27) \
  X(OverwriteStoryMsg, 28) \
  X(NewStoryMsg, 29) \
  X(ContinueStoryMsg, 30) \
  X(UnlockStoryMsg, 31) \
  X(Empty, 32) \
  X(OK, 33) \
  X(NewStory, 34) \
  X(SavedStory, 35) \
  X(Setting, 36) \
  X(ContinueStory, 37) \
  X(Title_GameSetting, 38) \
  X(BGM, 39) \
  X(SFX, 40) \
  X(Language, 41) \
  X(Done, 42) \
  X(Title_CaptainSelect, 43) \
  X(Back, 44) \
  X(Title_ChooseStory, 45) \
  X(Title_ChooseEmpty, 46) \
  X(Crew, 47) \
  X(Captain, 48) \
  X(Title_Setting, 49) \
  X(Btn_GotoTitle, 50) \
  X(Btn_Guide, 51) \
  X(Unlock, 52) \
  X(Tavern, 53) \
  X(Clinic, 54) \
  X(Shipyard, 55) \
  X(OpenSlot, 56) \
  X(NoCrewMsg, 57) \
  X(Confirm, 58) \
  X(Recruit, 59) \
  X(MoraleCure, 60) \
  X(Cure, 61) \
  X(Ready, 62) \
  X(Max, 63) \
  X(Upgrade, 64) \
  X(Title_FreePort, 65) \
  X(Title_Pet, 66) \
  X(NoPetMsg, 67) \
  X(Take, 68) \
  X(Title_Gift, 69) \
  X(Gift, 70) \
  X(Sell, 71) \
  X(Retrieve, 72) \
  X(Title_Cargo, 73) \
  X(DefaultCargoMsg, 74) \
  X(FullCargoMsg, 75) \
  X(EmptyCargoMsg, 76) \
  X(CargoCount, 77) \
  X(FireMsg, 78) \
  X(RecruitDenyMsg, 79) \
  X(RecruitFullMsg, 80) \
  X(SailReturnMsg, 81) \
  X(SailGIvingupMsg, 82) \
  X(GiftMsg, 83) \
  X(RetrieveMsg, 84) \
  X(RemoveCargoMsg, 85) \
  X(Title_Achievement, 86) \
  X(Title_Ending, 87) \
  X(General, 88) \
  X(Condition, 89) \
  X(Item, 90) \
  X(Base, 91) \
  X(Skills, 92) \
  X(CombatSkills, 93) \
  X(Bonus, 94) \
  X(MaxLevel, 95) \
  X(Deny, 96) \
  X(Accept, 97) \
  X(NotFound, 98) \
  X(Title_Guide, 99) \
  X(Title_ResultDay, 100) \
  X(Dsec_ResultDay, 101) \
  X(Skip, 102) \
  X(Tuto_1_1, 103) \
  X(Tuto_2_1, 104) \
  X(Tuto_2_2, 105) \
  X(Tuto_3_1, 106) \
  X(Tuto_4_1, 107) \
  X(Tuto_5_1, 108) \
  X(Tuto_6_1, 109) \
  X(Tuto_6_4, 110) \
  X(Tuto_6_7, 111) \
  X(Tuto_7_1, 112) \
  X(Tuto_7_6, 113) \
  X(Tuto_7_7, 114) \
  X(Tuto_8_1, 115) \
  X(Tuto_8_4, 116) \
  X(Title_ShipInfo, 117) \
  X(Title_SailorLevel, 118) \
  X(Title_CaptainLevel, 119) \
  X(Title_ShipLevel, 120) \
  X(Sailor_Level_Inc, 121) \
  X(Sailor_Level_Dec, 122) \
  X(Captain_Level_Inc, 123) \
  X(Captain_Level_Dec, 124) \
  X(Ship_Level_Inc, 125) \
  X(Ship_Level_Dec, 126) \
  X(Set_Sail, 127) \
  X(Sailing_Acc_Dis, 128) \
  X(Sailing_NMile, 129) \
  X(Recommend, 130) \
  X(Avg_Value, 131) \
  X(Continue, 132) \
  X(Title_SailingSuccess, 133) \
  X(Title_SailingFailure, 134) \
  X(Cargo, 135) \
  X(Gold, 136) \
  X(Result, 137) \
  X(Title_Food, 138) \
  X(Msg_Food, 139) \
  X(Msg_RemainFood, 140) \
  X(Title_SailingStatus, 141) \
  X(Dice_Reroll, 142) \
  X(All_Dice, 143) \
  X(Unconscious, 144) \
  X(Complete, 145) \
  X(SailingStatusSkill, 146) \
  X(NMilePerDay, 147) \
  X(AbandonSail, 148) \
  X(SailingStatusDistance, 149) \
  X(SailingStatusMsg1, 150) \
  X(SailingStatusMsg2, 151) \
  X(Yes, 152) \
  X(No, 153) \
  X(Title_RandomEvent, 154) \
  X(EventMorale, 155) \
  X(EventShipHP, 156) \
  X(SailorDistribution, 157) \
  X(Attack, 158) \
  X(Deffence, 159) \
  X(Skill, 160) \
  X(Btn_DayEvent, 161) \
  X(Btn_DayEnd, 162) \
  X(Btn_DayResult, 163) \
  X(Btn_TurnHome, 164) \
  X(Sail_CargoValue, 165) \
  X(Sail_GoldTotal, 166) \
  X(Sail_GoldShared, 167) \
  X(Ordinal_St, 168) \
  X(Ordinal_Nd, 169) \
  X(Ordinal_Rd, 170) \
  X(Ordinal_Th, 171) \
  X(Distance_NM, 172) \
  X(Sail_Summary, 173) \
  X(Days_One, 174) \
  X(Days_Many, 175) \
  X(Time_Day, 176) \
  X(Time_Hour, 177) \
  X(Time_Min, 178) \
  X(Time_Sec, 179) \
  X(Duel_BarHint, 180) \
  X(Duel_Odds, 181) \
  X(Duel_WonByMargin, 182) \
  X(Duel_WonOnTurns, 183) \
  X(Duel_LostByMargin, 184) \
  X(Duel_LostOnTurns, 185)

namespace tidebook {

// A text identifier (LID). The interface texts have names of their own (e_Language::OK); the
// game's content texts come in numbered families ("EventNode123" is the 123rd event node text),
// far too many to list, so the type is an integer with the single names as constants and a
// family table that turns the numbered names into numbers and back.
class e_Language {
 public:
  // An unscoped enum, so its members are reached as e_Language::OK. They share the class's scope:
  // a single text can't be called Name, value or Families, which are members already.
  enum Text : std::int32_t {
#define TIDEBOOK_LANGUAGE_ENUMERATOR(name, number) name = number,
    TIDEBOOK_LANGUAGE_SINGLE_TEXTS(TIDEBOOK_LANGUAGE_ENUMERATOR)
#undef TIDEBOOK_LANGUAGE_ENUMERATOR
  };

  // Names prefix + "1" … prefix + count stand for start … start + count - 1.
  struct Family {
    // Compared whole and with case. It must not end in a digit, because FromName takes all
    // trailing digits as the position and would never find such a prefix.
    std::string_view prefix;
    std::int32_t start;
    // Also the upper limit for a position: "Port40" is 41139, and "Port41" has no value.
    std::int32_t count;
  };
  // Ranges must not overlap, since the lookup by number stops at the first match, and must start
  // above the single texts, which Name() tries first. The gaps are room to grow: Captain ends at
  // 10135 and could reach 100 entries before running into ShipName at 10200. Numbers in a gap,
  // such as 10090, are undefined.
  static constexpr std::array Families = std::to_array<Family>({
      Family{"Classname", 10000, 90},
      Family{"Captain", 10100, 36},
      Family{"ShipName", 10200, 7},
      Family{"Item", 10300, 90},
      Family{"Cargo", 10400, 30},
      Family{"Pet", 10500, 30},
      Family{"BuffDebuff", 10600, 30},
      Family{"Effect", 10700, 93},
      Family{"NamePoolM", 10800, 120},
      Family{"NamePoolF", 11000, 120},
      Family{"Chapter", 11200, 22},
      Family{"EventTitle", 11300, 210},
      Family{"EventNode", 11600, 8310},
      Family{"EventChoice", 20000, 1950},
      Family{"Tip", 30000, 30},
      Family{"Achivement", 30100, 60},
      Family{"Dialogue", 30200, 810},
      Family{"SkillName", 40000, 60},
      Family{"Guide", 40100, 270},
      Family{"ETC", 41000, 30},
      Family{"Port", 41100, 40},
      Family{"Refusal", 41200, 43},
  });

  // Leaves the value at 0, which is below the first single text and so has no name.
  constexpr e_Language() = default;
  constexpr e_Language(Text text) : value_(text) {}
  // Explicit, so a bare integer doesn't turn into a text by accident, and unchecked:
  // e_Language(5000) can be built, but IsDefined() is false for it.
  constexpr explicit e_Language(std::int32_t value) : value_(value) {}

  constexpr std::int32_t value() const { return value_; }
  // Orders by number, and the defaulted operator also brings ==. Sorting follows the numbering,
  // not the alphabet: Remove (2) comes before Death (3).
  constexpr auto operator<=>(const e_Language&) const = default;

  // Whether a value has a name: a single text or a member of a family.
  bool IsDefined() const;
  // The value's name, or the empty text for a number no name stands for.
  std::string Name() const;

  // Tries the single texts first, then a family name such as "Tip7", which gives 30006. Matching
  // is exact, and anything else gives nullopt.
  static std::optional<e_Language> FromName(std::string_view name);
  // Takes 64 bits so that a number outside int32 is rejected instead of cut down. Zero and numbers
  // in the gaps give nullopt.
  static std::optional<e_Language> FromNumber(std::int64_t number);
  // The k-th text (from 1) of the family with this prefix, or none outside the family.
  static std::optional<e_Language> Numbered(std::string_view prefix, std::int32_t k);

 private:
  std::int32_t value_ = 0;
};

// Specialises EnumText with functions in place of a list of entries, because the family names are
// computed and not stored. All four forward to e_Language, so the rules for valid names and
// numbers stay in one place.
template <>
struct EnumText<e_Language> {
  static constexpr std::string_view TypeName = "e_Language";
  // Doesn't check: an undefined value gives its raw number, while Name() gives an empty string for
  // it.
  static std::int32_t Number(e_Language value) { return value.value(); }
  static std::optional<e_Language> FromName(std::string_view name) { return e_Language::FromName(name); }
  static std::optional<e_Language> FromNumber(std::int64_t number) { return e_Language::FromNumber(number); }
  static std::string Name(e_Language value) { return value.Name(); }
};

}  // namespace tidebook
