#pragma once

#include <string_view>
#include <vector>

namespace tidebook {

// The game's sound effects, made from noise, filters and decaying partials rather than
// recordings: soft and wooden, like the book they belong to. Samples are mono, -1..1.
class EffectSynth {
 public:
  // dice, coins, page, waves, sword, cannon, bell, quill, rope, tap (a button), wind, victory,
  // defeat, chime, crack, sparkle, splash, rain, horn, drums.
  static bool Knows(std::string_view effect);
  // Throws std::invalid_argument for an effect it does not know.
  static std::vector<float> Render(std::string_view effect, int sample_rate);
};

}  // namespace tidebook
