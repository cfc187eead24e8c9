#pragma once

namespace tidebook {

// Registers the views of the deck scene under their resource paths: the four decks, the two
// environments, a figure per class and a ship picture per ship type.
class DeckViews {
 public:
  static void RegisterAll();
};

}  // namespace tidebook
