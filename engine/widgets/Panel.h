#pragma once

#include "engine/render/Drawable.h"

namespace tidebook {

// The book's surfaces: a parchment card with a brass rule and a soft shadow (popups, cells),
// an open page of the book, the night overlay that dims what lies under a popup, a sunken
// inset for lists and fields, or a round red badge for counts.
class Panel : public Drawable {
 public:
  enum class Look { Card, PageLeft, PageRight, Overlay, Inset, Badge };

  explicit Panel(Look look = Look::Card) : look(look) {}
  Look look;

  void Draw(const DrawContext& context) override;
  std::uint64_t StateHash() const override;
};

}  // namespace tidebook
