#pragma once

#include "engine/Drawable.h"

namespace tidebook {

// The book's surfaces: a parchment card with a brass rule and a soft shadow (popups, cells),
// an open page of the book, or the night overlay that dims what lies under a popup.
class Panel : public Drawable {
 public:
  enum class Look { Card, PageLeft, PageRight, Overlay, Inset };

  explicit Panel(Look look = Look::Card) : look(look) {}
  Look look;

  void Draw(const DrawContext& context) override;
};

}  // namespace tidebook
