#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace tidebook {

// The instruments a tune can be written for.
enum class Instrument {
  Pluck,   // a plucked string, soft and woody
  Pad,     // a slow, quiet chord bed
  Mallet,  // a wooden bar struck softly
  Brush,   // a filtered noise burst (shaker, brush); the pitch sets the filter's centre
};

struct ScoreNote {
  float start_beat = 0.0f;
  float beats = 0.0f;
  std::vector<float> frequencies_hz;  // more than one: a chord
};

struct ScoreTrack {
  std::string name;
  Instrument instrument = Instrument::Pluck;
  float volume = 1.0f;
  std::vector<ScoreNote> notes;  // rests leave gaps
};

// A looping tune in the note text format of assets/sound/*.notes:
//
//   # a comment (from a '#' that begins a word)
//   tempo 76              beats per minute
//   loop 16               the loop's length in beats; every track fills it exactly
//   track melody pluck 0.5
//     E4:1 G4:1 A4:2 | r:2 C5+E5:2 |
//
// A note is a name (C..B, then # or b, then the octave; A4 is 440 Hz) or several joined by
// '+' for a chord, ':' and its length in beats; "r" is a rest; '|' marks bars for the reader.
class NoteScore {
 public:
  // Throws std::runtime_error naming the file and line of the first fault.
  static NoteScore Parse(std::string_view text, const std::string& file_name);
  static NoteScore Load(const std::filesystem::path& path);

  // The frequency of a note name such as "A4" or "F#3"; throws std::invalid_argument.
  static float NoteFrequency(std::string_view name);

  float tempo_bpm = 90.0f;
  float loop_beats = 0.0f;
  std::vector<ScoreTrack> tracks;

  double SecondsPerBeat() const { return 60.0 / tempo_bpm; }
  double LoopSeconds() const { return loop_beats * SecondsPerBeat(); }
};

}  // namespace tidebook
