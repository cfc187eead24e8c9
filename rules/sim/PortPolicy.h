#pragma once

namespace tidebook {

class StorySimulator;
class l_Chapter;

// A simple player in port: anchors a ship that is back, recruits until the ship can be manned,
// cures the unhappy and the sick, unlocks and upgrades ships with what gold is left over beyond
// a reserve for a new crew and cures, waits
// for repairs (now and then with an advert), readies the best ship it can man, boards the crew
// and picks a chapter near the captain's level.
class PortPolicy {
 public:
  // The chapter to sail into, the ship ready and full; none when the story cannot put to sea.
  static const l_Chapter* PrepareVoyage(StorySimulator& sim);
  // The port page opened on a finished voyage.
  static void Anchor(StorySimulator& sim);

 private:
  static void CureInClinic(StorySimulator& sim);
  static void CureMorale(StorySimulator& sim);
  static void Recruit(StorySimulator& sim, int wanted);
  static void UnlockShips(StorySimulator& sim);
  static void UpgradeShip(StorySimulator& sim);
  static int ChooseShip(StorySimulator& sim);
  static void WaitForRepair(StorySimulator& sim, int ship_index);
  static bool Board(StorySimulator& sim, int ship_index);
  static const l_Chapter* ChooseChapter(StorySimulator& sim);
};

}  // namespace tidebook
