#pragma once

#include "engine/render/Drawable.h"

namespace tidebook {

// The book's surfaces: a parchment card with a brass rule and a soft shadow (popups, cells),
// an open page of the book, a ruled sheet of the ship's log laid on a page, the night overlay
// that dims what lies under a popup, a sunken inset for lists and fields, a round red badge for
// counts, or the brass frame that marks what the player has picked.
class Panel : public Drawable {
 public:
  enum class Look { Card, PageLeft, PageRight, LogPage, Overlay, Inset, Badge, Picked };

  explicit Panel(Look look = Look::Card) : look(look) {}
  Look look;

  void Draw(const DrawContext& context) override;
  std::uint64_t StateHash() const override;
};

}  // namespace tidebook
