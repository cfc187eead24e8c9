#pragma once

#include <chrono>
#include <cstdint>
#include <string>

#include "engine/widgets/Button.h"
#include "tables/e_Language.h"

namespace tidebook {

class CommandCheck;

class DataController;
class GameObject;
class Label;
class d_Story;

// The port screens' own texts, numbered in the table's "Port" family.
enum class PortText {
  Level = 1,
  PortTab = 2,
  Quay = 3,
  ChooseSailor = 4,
  MoraleTitle = 5,
  PatientTitle = 6,
  NoMoraleSailor = 7,
  NoPatient = 8,
  Hull = 9,
  NoReadyShip = 10,
  Rename = 11,
  CureTime = 12,
  Recruiting = 13,
  Locked = 14,
  Aboard = 15,
  Working = 16,
  Idle = 17,
  Achievement = 18,
  NoPet = 19,
  Finished = 20,
  Cancel = 21,
  RecruitingForLastCoins = 22,
  NoShipHint = 23,
  ReadyShipHint = 24,
  NobodyWaiting = 25,
  NoCondition = 26,
  BlankStoryPage = 27,
  NoItem = 28,
};

// The pieces the port's screens share: the story they show, price and advert buttons, and the
// texts of prices and timers.
class PortLook {
 public:
  static e_Language Text(PortText text);
  static DataController& Game();
  // Whether a story is there to show (not while the game shuts down).
  static bool HasStory();
  // The current story; the port screens are only built while one is chosen.
  static d_Story& Story();

  // A button with its caption on the left and a coin with the price on the right.
  static Button& PriceButton(GameObject& parent, const std::string& name, e_Language lid, float x, float y, float w);
  // A button with the advert mark and the time one advert takes off.
  static Button& BoostButton(GameObject& parent, const std::string& name, float x, float y, float w);
  static Label& PriceLabel(Button& button);
  static Label& CaptionLabel(Button& button);
  // The price in "{0:#,##0}", in the default ink when it can be paid and the warning ink when not.
  static void ShowPrice(Label& label, std::int32_t cost, bool enough);
  // A price button as the rules answered: its price, and tappable only when allowed.
  static void ShowCheck(Button& button, const CommandCheck& check);
  // Why the rules refused, in the warning ink; the label keeps its text when allowed.
  static bool ShowRefusal(Label& label, const CommandCheck& check);
  static std::string Money(std::int64_t amount);
  static std::string RunningTime(std::chrono::milliseconds remaining);
  static std::string WaitingTime(std::chrono::milliseconds length);
  static std::string Seconds(std::int32_t seconds);
  // A count of levels, "Lv. 3".
  static std::string Level(std::int32_t level);
  // The small heading of a popup card with its rule and a close button in the corner.
  static Button& CardHeading(GameObject& card, e_Language lid, float card_width);
};

}  // namespace tidebook
