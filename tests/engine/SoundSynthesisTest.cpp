/*
 * Checks the sounds themselves, from the text of a score to finished samples. One shared library
 * of the shipped manifest is measured for length, loudness and clean ends, while the remaining
 * tests feed small manifests, scores and sample lists to the parser, the synthesisers and the wave
 * writer. Levels are compared as fractions of full 16-bit scale through Peak and Rms.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <stdexcept>

#include "engine/audio/AudioDevice.h"
#include "engine/audio/EffectSynth.h"
#include "engine/audio/NoteScore.h"
#include "engine/audio/SoundLibrary.h"
#include "engine/audio/TuneSynth.h"
#include "support/TempFolder.h"

namespace tidebook {
namespace {

constexpr int kRate = AudioDevice::kSampleRate;

// Largest absolute sample as a fraction of full scale, 0 for an empty clip. The samples are
// widened to int first, because the magnitude of -32768 does not fit in 16 bits.
float Peak(const std::vector<std::int16_t>& samples) {
  int peak = 0;
  for (std::int16_t s : samples) peak = std::max(peak, std::abs(static_cast<int>(s)));
  return peak / 32767.0f;
}

// Root mean square, a measure of average loudness. The sum is kept in double so that long clips
// don't lose small terms, and an empty clip gives 0 instead of a division by zero.
float Rms(const std::vector<std::int16_t>& samples) {
  double sum = 0.0;
  for (std::int16_t s : samples) sum += (s / 32767.0) * (s / 32767.0);
  return samples.empty() ? 0.0f : static_cast<float>(std::sqrt(sum / samples.size()));
}

// The shipped manifest, rendered once for the whole suite as the game does at start.
class ShippedSounds : public ::testing::Test {
 protected:
  // GoogleTest calls this once before the suite's first test, so the tests share one library and
  // must not depend on which clips an earlier test has used. The suite owns the pointer and
  // deletes it in TearDownTestSuite.
  static void SetUpTestSuite() {
    library = new SoundLibrary(SoundLibrary::FromManifest(SoundLibrary::DefaultManifestPath(), kRate));
  }
  static void TearDownTestSuite() {
    delete library;
    library = nullptr;
  }
  static SoundLibrary* library;
};

SoundLibrary* ShippedSounds::library = nullptr;

TEST_F(ShippedSounds, EffectsAreMadeAtTheirLengthsAndLevels) {
  // Paths with their expected lengths in seconds, checked below to within a millisecond.
  const struct {
    const char* path;
    double seconds;
  } effects[] = {
      {"Sound/Node/Dice", 0.75},  {"Sound/Node/Coin", 1.0},   {"Sound/Node/Page", 0.6},
      {"Sound/Node/Wave", 4.0},  {"Sound/Node/Sword", 1.1},  {"Sound/Node/Cannon", 1.9},
      {"Sound/Node/Bell", 2.8},  {"Sound/Node/Quill", 0.7},  {"Sound/Node/Rope", 1.15},
      {"Sound/UI/Button", 0.15}, {"Sound/UI/PageTurn", 0.6},  {"Sound/Node/Wind", 3.0},
      {"Sound/Node/Victory", 1.4}, {"Sound/Node/Defeat", 1.6}, {"Sound/Node/Chime", 2.0},
      {"Sound/Node/Crack", 0.5}, {"Sound/Node/Treasure", 1.2}, {"Sound/Node/Splash", 1.0},
      {"Sound/Node/Rain", 3.0},  {"Sound/Node/WarHorn", 1.7}, {"Sound/Node/Drums", 1.2},
  };
  for (const auto& effect : effects) {
    SCOPED_TRACE(effect.path);
    const SoundClip* clip = library->Find(effect.path);
    // The pointer is used right after, so a missing clip ends the whole test here.
    ASSERT_NE(clip, nullptr);
    EXPECT_NEAR(clip->Seconds(), effect.seconds, 0.001);
    // The peak must be audible yet leave headroom. The Rms floor catches what a peak alone would
    // miss: a single spike in an otherwise silent clip.
    EXPECT_GT(Peak(clip->samples()), 0.3f);
    EXPECT_LE(Peak(clip->samples()), 0.71f);
    EXPECT_GT(Rms(clip->samples()), 0.01f);
    EXPECT_EQ(clip->samples().back(), 0);  // faded out: no click at the end
  }
}

TEST_F(ShippedSounds, TunesLoopForWholeBarsQuietlyAndWithoutASeam) {
  const struct {
    const char* path;
    double beats;
    double tempo;
  } tunes[] = {
      {"Sound/BGM/Port_Harbour", 32, 84}, {"Sound/BGM/Port_Tavern", 24, 100},
      {"Sound/BGM/Sail_Open", 32, 72},    {"Sound/BGM/Sail_Night", 24, 66},
  };
  for (const auto& tune : tunes) {
    SCOPED_TRACE(tune.path);
    const SoundClip* clip = library->Find(tune.path);
    ASSERT_NE(clip, nullptr);
    // Length follows from beats and tempo: 24 beats at 100 a minute last 24 * 60 / 100 = 14.4
    // seconds. The tolerance is a single sample.
    EXPECT_NEAR(clip->Seconds(), tune.beats * 60.0 / tune.tempo, 1.0 / kRate);
    EXPECT_NEAR(Peak(clip->samples()), 0.45f, 0.01f);
    EXPECT_GT(Rms(clip->samples()), 0.03f);
    // When the tune loops, its last sample is followed by its first, so a large step between them
    // would be heard as a click. The subtraction is done in int and cannot overflow.
    const int seam = std::abs(clip->samples().back() - clip->samples().front());
    EXPECT_LT(seam / 32767.0f, 0.05f);
  }
}

TEST_F(ShippedSounds, AMissingPathGivesNoClip) {
  EXPECT_EQ(library->Find("Sound/Node/Kraken"), nullptr);
  EXPECT_EQ(library->Find(""), nullptr);
}

TEST(SoundLibrary, ABrokenLineIsLeftOutAndTheRestLoads) {
  const tidebook::testing::TempFolder scratch;
  const std::filesystem::path folder = scratch.path();
  {
    // The enclosing block closes both streams, so the files are fully written before the library
    // reads them.
    std::ofstream manifest(folder / "clips.txt");
    // The three bad lines fail in different ways: an unknown effect, a tune file that isn't there
    // and a path without a recipe.
    manifest << "Sound/Node/Tap effect tap\n"
                "Sound/Node/Nothing effect kazoo\n"
                "Sound/Node/Gone tune missing.notes\n"
                "just-a-path\n"
                "Sound/BGM/Short tune short.notes\n";
    std::ofstream tune(folder / "short.notes");
    tune << "tempo 120\nloop 2\ntrack a mallet 1\n  C5:1 E5+G5:1\n";
  }
  const SoundLibrary library = SoundLibrary::FromManifest(folder / "clips.txt", kRate);
  // The paths come back in alphabetical order, not manifest order: Short stands last in the file
  // but first here.
  EXPECT_EQ(library.Paths(), (std::vector<std::string>{"Sound/BGM/Short", "Sound/Node/Tap"}));
  // Two beats at 120 a minute last 2 * 0.5 = 1 second.
  EXPECT_NEAR(library.Find("Sound/BGM/Short")->Seconds(), 1.0, 1e-4);
  std::filesystem::remove_all(folder);
}

TEST(NoteScore, ReadsNotesChordsRestsAndBars) {
  const NoteScore score = NoteScore::Parse(
      "# test\ntempo 120\nloop 4\ntrack lead pluck 0.5\n  A4:1 r:1 | C4+E4+G4:2 |\n", "t.notes");
  EXPECT_DOUBLE_EQ(score.SecondsPerBeat(), 0.5);
  EXPECT_DOUBLE_EQ(score.LoopSeconds(), 2.0);
  ASSERT_EQ(score.tracks.size(), 1u);
  const ScoreTrack& lead = score.tracks[0];
  EXPECT_EQ(lead.instrument, Instrument::Pluck);
  // Two notes, not three: the rest adds no note but still takes its beat, so the chord starts at 1
  // + 1 = 2. A chord is one note with several frequencies.
  ASSERT_EQ(lead.notes.size(), 2u);
  EXPECT_FLOAT_EQ(lead.notes[0].frequencies_hz[0], 440.0f);
  EXPECT_FLOAT_EQ(lead.notes[1].start_beat, 2.0f);
  EXPECT_EQ(lead.notes[1].frequencies_hz.size(), 3u);
  // Equal temperament around A4 = 440 Hz: Bb2 lies 23 semitones lower, and 440 * 2^(-23/12) is
  // about 116.54.
  EXPECT_NEAR(NoteScore::NoteFrequency("C4"), 261.63f, 0.01f);
  EXPECT_NEAR(NoteScore::NoteFrequency("F#3"), 185.0f, 0.01f);
  EXPECT_NEAR(NoteScore::NoteFrequency("Bb2"), 116.54f, 0.01f);
}

TEST(NoteScore, FaultsNameTheirFileAndLine) {
  const struct {
    const char* text;
    const char* message;
  } cases[] = {
      {"tempo 90\nloop 2\ntrack a pluck 1\n  A4:1 H4:1\n", "bad.notes:4: \"H4\" is not a note name"},
      {"tempo 90\nloop 2\ntrack a kazoo 1\n", "bad.notes:3: unknown instrument"},
      {"tempo 90\nloop 4\ntrack a pluck 1\n  A4:1\n  B4:1\n", "bad.notes:3: track a fills 2 beats of a 4-beat loop"},
      {"tempo 90\ntrack a pluck 1\n", "bad.notes:2: loop must be given"},
      {"tempo fast\n", "bad.notes:1: tempo needs one positive number"},
      {"loop 1\n  A4:1\n", "bad.notes:2: notes before any track line"},
      {"loop 1\ntrack a pluck 1\n  A4\n", "bad.notes:3: \"A4\" is not NOTE:BEATS"},
      {"# nothing\n", "bad.notes:1: the tune has no tracks"},
  };
  for (const auto& c : cases) {
    try {
      NoteScore::Parse(c.text, "bad.notes");
      // Reached only if Parse returned normally, which means a bad score was accepted.
      ADD_FAILURE() << "accepted: " << c.text;
    } catch (const std::runtime_error& fault) {
      // Looks for the message anywhere in the text, so the exception may say more around it.
      EXPECT_NE(std::string(fault.what()).find(c.message), std::string::npos) << fault.what();
    }
  }
}

TEST(TuneSynth, ANoteRingingPastTheEndSoundsAtTheStart) {
  // One short note at the very end of the loop: its ring must be found at the start.
  const NoteScore score = NoteScore::Parse("tempo 60\nloop 1\ntrack a pluck 1\n  r:0.9 A3:0.1\n", "t");
  const std::vector<float> samples = TuneSynth::Render(score, kRate);
  // One beat at tempo 60 is one second, so the loop holds exactly kRate samples; the ring is
  // folded back and does not lengthen it.
  ASSERT_EQ(samples.size(), static_cast<std::size_t>(kRate));
  float start_energy = 0.0f;
  // Adds up the first tenth of a second, where the score has only a rest, so sound found here can
  // only be the wrapped ring.
  for (int i = 0; i < kRate / 10; ++i) start_energy += std::fabs(samples[i]);
  EXPECT_GT(start_energy, 10.0f);
}

TEST(SoundClip, ItsWaveImageReadsBackAsTheSameSamples) {
  const SoundClip clip("Sound/UI/Button", SoundClip::ToPcm({0.0f, 0.5f, -1.0f, 2.0f}), kRate);
  const std::string image = clip.WaveImage();
  SDL_AudioSpec format;
  Uint8* buffer = nullptr;
  Uint32 length = 0;
  // The 1 tells SDL to close the stream itself. The buffer it fills is ours to release with
  // SDL_FreeWAV.
  ASSERT_NE(SDL_LoadWAV_RW(SDL_RWFromConstMem(image.data(), static_cast<int>(image.size())), 1, &format,
                           &buffer, &length),
            nullptr);
  EXPECT_EQ(format.freq, kRate);
  EXPECT_EQ(format.channels, 1);
  // Four samples of two bytes each; checked before the samples are indexed.
  ASSERT_EQ(length, 8u);
  const auto* samples = reinterpret_cast<const std::int16_t*>(buffer);
  // 0.5 * 32767 = 16383.5, rounded up. Scaling by 32767 on both sides makes -1 come out as -32767,
  // not -32768.
  EXPECT_EQ(samples[1], 16384);
  EXPECT_EQ(samples[2], -32767);
  EXPECT_EQ(samples[3], 32767);  // clipped
  SDL_FreeWAV(buffer);
}

TEST(EffectSynth, KnowsItsRecipesOnly) {
  EXPECT_TRUE(EffectSynth::Knows("bell"));
  EXPECT_FALSE(EffectSynth::Knows("kazoo"));
  // An unknown name throws instead of giving silence, so callers can ask Knows first.
  EXPECT_THROW(EffectSynth::Render("kazoo", kRate), std::invalid_argument);
}

}  // namespace
}  // namespace tidebook
