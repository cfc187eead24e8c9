/*
 * Turns note text into a NoteScore, stopping at the first fault with its file and line. Load reads
 * the whole file and passes it to Parse, which runs a ScoreReader over it: Read strips each line
 * and splits it into words, ReadLine handles tempo, loop and track lines, and ReadNote adds notes
 * to the latest track. A running beat count gives each note its start and is checked against the
 * loop length when a track ends.
 */
#include "engine/audio/NoteScore.h"

#include <charconv>
#include <cmath>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace tidebook {

namespace {

std::vector<std::string_view> Words(std::string_view line) {
  std::vector<std::string_view> words;
  std::size_t at = 0;
  while (at < line.size()) {
    while (at < line.size() && (line[at] == ' ' || line[at] == '\t')) ++at;
    std::size_t end = at;
    while (end < line.size() && line[end] != ' ' && line[end] != '\t') ++end;
    // Trailing blanks leave end equal to at, and then there is no word to add.
    if (end > at) words.push_back(line.substr(at, end - at));
    at = end;
  }
  return words;
}

// A comment runs from a '#' that begins a word; inside a word it is a sharp (F#4).
std::size_t CommentStart(std::string_view line) {
  for (std::size_t at = 0; at < line.size(); ++at) {
    // In "F#4:1 # slow" the first '#' follows an F and is passed over; the one at index 6 is
    // returned.
    if (line[at] == '#' && (at == 0 || line[at - 1] == ' ' || line[at - 1] == '\t')) return at;
  }
  return line.size();
}

// Succeeds only if the number takes up the whole text: "1.5x" and an empty text both fail.
bool ParseNumber(std::string_view text, float& value) {
  const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
  return result.ec == std::errc() && result.ptr == text.data() + text.size();
}

Instrument ParseInstrument(std::string_view name) {
  if (name == "pluck") return Instrument::Pluck;
  if (name == "pad") return Instrument::Pad;
  if (name == "mallet") return Instrument::Mallet;
  if (name == "brush") return Instrument::Brush;
  throw std::invalid_argument("unknown instrument \"" + std::string(name) +
                              "\" (pluck, pad, mallet or brush)");
}

// Places a reader's fault at its line.
class ScoreReader {
 public:
  explicit ScoreReader(const std::string& file_name) : file_name_(file_name) {}

  [[noreturn]] void Fail(const std::string& message) const {
    throw std::runtime_error(file_name_ + ":" + std::to_string(line_) + ": " + message);
  }

  // Moves the score out at the end, so a reader serves for one text only.
  NoteScore Read(std::string_view text) {
    std::istringstream lines{std::string(text)};
    std::string raw;
    while (std::getline(lines, raw)) {
      ++line_;
      std::string_view content = raw;
      content = content.substr(0, CommentStart(content));
      // Words splits at spaces and tabs alone, so the carriage return of a CRLF line would stick
      // to the last word and spoil its number.
      if (!content.empty() && content.back() == '\r') content.remove_suffix(1);
      const std::vector<std::string_view> words = Words(content);
      if (words.empty()) continue;
      ReadLine(words);
    }
    // A track is checked when the next one begins; the last has no successor, so it is checked
    // here.
    FinishTrack();
    if (score_.tracks.empty()) Fail("the tune has no tracks");
    return std::move(score_);
  }

 private:
  void ReadLine(const std::vector<std::string_view>& words) {
    const std::string_view keyword = words.front();
    if (keyword == "tempo" || keyword == "loop") {
      // Tracks already read were measured against loop_beats, so it may not change after them.
      if (!score_.tracks.empty()) Fail(std::string(keyword) + " must come before the tracks");
      float value = 0.0f;
      if (words.size() != 2 || !ParseNumber(words[1], value) || value <= 0.0f) {
        Fail(std::string(keyword) + " needs one positive number");
      }
      (keyword == "tempo" ? score_.tempo_bpm : score_.loop_beats) = value;
      return;
    }
    if (keyword == "track") {
      FinishTrack();
      if (score_.loop_beats <= 0.0f) Fail("loop must be given before the first track");
      float volume = 0.0f;
      if (words.size() != 4 || !ParseNumber(words[3], volume) || volume < 0.0f) {
        Fail("a track line is: track NAME INSTRUMENT VOLUME");
      }
      ScoreTrack track;
      track.name = std::string(words[1]);
      // ParseInstrument knows nothing of lines; its fault is caught so that Fail can add the file
      // and line.
      try {
        track.instrument = ParseInstrument(words[2]);
      } catch (const std::invalid_argument& fault) {
        Fail(fault.what());
      }
      track.volume = volume;
      score_.tracks.push_back(std::move(track));
      filled_beats_ = 0.0f;
      track_line_ = line_;
      return;
    }
    if (score_.tracks.empty()) Fail("notes before any track line");
    for (std::string_view word : words) {
      // A bar mark is skipped only as a word of its own, and bar lengths are not checked.
      if (word != "|") ReadNote(word);
    }
  }

  void ReadNote(std::string_view word) {
    const std::size_t colon = word.find(':');
    float beats = 0.0f;
    if (colon == std::string_view::npos || !ParseNumber(word.substr(colon + 1), beats) ||
        beats <= 0.0f) {
      std::string message(1, '"');
      message.append(word).append("\" is not NOTE:BEATS");
      Fail(message);
    }
    const std::string_view pitch = word.substr(0, colon);
    ScoreNote note;
    note.start_beat = filled_beats_;
    note.beats = beats;
    // Counted before the rest returns, so a rest still takes up time: in "E4:1 r:2 A4:1" the A4
    // starts at beat 3.
    filled_beats_ += beats;
    if (pitch == "r") return;
    std::size_t at = 0;
    // Running up to and including size() lets a trailing '+' yield an empty name: "C5+" gives "C5"
    // and then "", which NoteFrequency rejects.
    while (at <= pitch.size()) {
      const std::size_t plus = pitch.find('+', at);
      const std::string_view name = pitch.substr(at, plus == std::string_view::npos ? plus : plus - at);
      try {
        note.frequencies_hz.push_back(NoteScore::NoteFrequency(name));
      } catch (const std::invalid_argument& fault) {
        Fail(fault.what());
      }
      if (plus == std::string_view::npos) break;
      at = plus + 1;
    }
    score_.tracks.back().notes.push_back(std::move(note));
  }

  void FinishTrack() {
    if (score_.tracks.empty()) return;
    // Lengths such as 0.1 have no exact float form, so their sum may miss the loop by a hair.
    if (std::fabs(filled_beats_ - score_.loop_beats) > 1e-3f) {
      // The fault belongs to the track as a whole: name its track line.
      line_ = track_line_;
      std::ostringstream message;
      message << "track " << score_.tracks.back().name << " fills " << filled_beats_
              << " beats of a " << score_.loop_beats << "-beat loop";
      Fail(message.str());
    }
  }

  std::string file_name_;
  int line_ = 0;
  int track_line_ = 0;
  float filled_beats_ = 0.0f;
  NoteScore score_;
};

}  // namespace

float NoteScore::NoteFrequency(std::string_view name) {
  static constexpr int kSemitones[7] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G from C
  if (name.size() < 2 || name[0] < 'A' || name[0] > 'G') {
    throw std::invalid_argument("\"" + std::string(name) + "\" is not a note name");
  }
  int semitone = kSemitones[name[0] - 'A'];
  std::size_t at = 1;
  // The size check above makes name[1] readable. "C#" passes it, but has no digits left for the
  // octave and fails below.
  if (name[at] == '#') {
    ++semitone;
    ++at;
  } else if (name[at] == 'b') {
    --semitone;
    ++at;
  }
  int octave = 0;
  const auto result = std::from_chars(name.data() + at, name.data() + name.size(), octave);
  if (result.ec != std::errc() || result.ptr != name.data() + name.size() || octave < 0 ||
      octave > 8) {
    throw std::invalid_argument("\"" + std::string(name) + "\" is not a note name");
  }
  // A4 is 12 * 5 + 9 = 69, which gives 440 Hz exactly; Bb3 is 12 * 4 + 10 = 58. Cb4 has semitone
  // -1 and comes out as 59, the same key as B3.
  const int midi = 12 * (octave + 1) + semitone;
  return 440.0f * std::pow(2.0f, (static_cast<float>(midi) - 69.0f) / 12.0f);
}

NoteScore NoteScore::Parse(std::string_view text, const std::string& file_name) {
  return ScoreReader(file_name).Read(text);
}

NoteScore NoteScore::Load(const std::filesystem::path& path) {
  // Binary mode leaves line ends as they are; Read copes with both kinds.
  std::ifstream file(path, std::ios::binary);
  if (!file) throw std::runtime_error(path.string() + ": cannot read the tune");
  std::ostringstream text;
  text << file.rdbuf();
  return Parse(text.str(), path.string());
}

}  // namespace tidebook
