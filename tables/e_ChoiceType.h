#pragma once

namespace tidebook {

// What an event choice does when carried out.
enum class e_ChoiceType {
  None = 1,
  Dice = 2,
  Duel = 3,
  Searching = 4,
  RevoltDuel = 5,
  SearchingSea = 6,
  SearchingJungle = 7,
};

}  // namespace tidebook
