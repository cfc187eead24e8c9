#pragma once

#include <vector>

#include "engine/audio/NoteScore.h"

namespace tidebook {

// Plays a note score into samples (mono, -1..1): exactly one loop, with the notes that ring
// past its end folded back onto its start so that the loop joins without a seam.
class TuneSynth {
 public:
  static std::vector<float> Render(const NoteScore& score, int sample_rate);
};

}  // namespace tidebook
