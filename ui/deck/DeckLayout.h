#pragma once

namespace tidebook {

// Where the deck scene lies on the sail page's left page, shared by the page (its crew places,
// bubbles and marks) and the crew figures the root view draws over it.
struct DeckLayout {
  static constexpr float kWidth = 916.0f;
  static constexpr float kSkyHeight = 560.0f;
  static constexpr float kDeckY = kSkyHeight;
  static constexpr float kDeckHeight = 1024.0f - kSkyHeight;
  static constexpr int kCrewPlaces = 4;
  // The crew places' centres from the page's left edge, the captain's first.
  static constexpr float kPlaceX[kCrewPlaces] = {170.0f, 360.0f, 550.0f, 740.0f};
  // The figures' feet stand here.
  static constexpr float kFeetY = 900.0f;
};

}  // namespace tidebook
