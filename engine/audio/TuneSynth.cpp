#include "engine/audio/TuneSynth.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>

#include "engine/audio/BiquadFilter.h"
#include "engine/audio/DampedSine.h"
#include "engine/audio/WhiteNoise.h"

namespace tidebook {

namespace {

constexpr float kTwoPi = 2.0f * std::numbers::pi_v<float>;
// Music sits well under the effects.
constexpr float kMusicPeak = 0.45f;
// No note rings longer than this after its start.
constexpr float kLongestRing = 4.0f;

// Karplus-Strong with a softened pluck: a short burst of filtered noise circulates in a delay
// line one period long, losing its highs on every pass like a gut string on a wooden body.
std::vector<float> Pluck(float frequency, float held_seconds, int rate, std::uint32_t seed) {
  constexpr float kRelease = 0.35f;
  const float ring = std::min(kLongestRing, held_seconds + kRelease);
  std::vector<float> out(static_cast<std::size_t>(ring * rate));
  const int period = std::max(2, static_cast<int>(std::lround(rate / frequency - 0.5f)));
  std::vector<float> line(static_cast<std::size_t>(period));
  WhiteNoise noise(seed);
  float smooth = 0.0f;
  for (float& sample : line) {
    smooth += 0.45f * (noise.Next() - smooth);
    sample = smooth;
  }
  BiquadFilter body(BiquadFilter::Shape::LowPass, 2800.0f, 0.7f, static_cast<float>(rate));
  const std::size_t held = static_cast<std::size_t>(held_seconds * rate);
  std::size_t at = 0;
  for (std::size_t i = 0; i < out.size(); ++i) {
    const std::size_t next = (at + 1) % line.size();
    const float current = line[at];
    const float damping = i < held ? 0.9985f : 0.990f;
    line[at] = damping * 0.5f * (current + line[next]);
    at = next;
    const float attack = std::min(1.0f, static_cast<float>(i) / (0.002f * rate));
    // Let go of the string: the damper silences it over the release, whatever its pitch.
    const float release =
        i < held ? 1.0f : std::max(0.0f, 1.0f - static_cast<float>(i - held) / (kRelease * rate));
    out[i] = body.Process(current) * attack * release;
  }
  return out;
}

// One cycle of the pad's soft waveform: a sine with a little of its second and third
// harmonics, read by phase with linear interpolation.
class PadWave {
 public:
  PadWave() {
    for (std::size_t i = 0; i <= kSize; ++i) {
      const float x = kTwoPi * static_cast<float>(i) / kSize;
      table_[i] = std::sin(x) + 0.25f * std::sin(2.0f * x) + 0.08f * std::sin(3.0f * x);
    }
  }
  float At(float phase) const {
    const float position = phase * kSize;
    const std::size_t index = static_cast<std::size_t>(position);
    const float fraction = position - static_cast<float>(index);
    return table_[index] + (table_[index + 1] - table_[index]) * fraction;
  }

 private:
  static constexpr std::size_t kSize = 2048;
  float table_[kSize + 1];
};

// Three slightly detuned soft oscillators, slow to rise and slow to fade, under a low-pass.
std::vector<float> Pad(float frequency, float held_seconds, int rate) {
  static const PadWave wave;
  const float release = 0.9f;
  const float attack = std::min(0.5f, 0.35f * held_seconds);
  std::vector<float> out(static_cast<std::size_t>((held_seconds + release) * rate));
  BiquadFilter warmth(BiquadFilter::Shape::LowPass, 1300.0f, 0.6f, static_cast<float>(rate));
  const float detune[3] = {0.996f, 1.0f, 1.004f};
  float phase[3] = {0.0f, 0.33f, 0.66f};
  for (std::size_t i = 0; i < out.size(); ++i) {
    const float t = static_cast<float>(i) / rate;
    float envelope = t < attack ? t / attack : 1.0f;
    if (t > held_seconds) envelope *= std::max(0.0f, 1.0f - (t - held_seconds) / release);
    float sum = 0.0f;
    for (int o = 0; o < 3; ++o) {
      phase[o] += frequency * detune[o] / rate;
      if (phase[o] >= 1.0f) phase[o] -= 1.0f;
      sum += wave.At(phase[o]);
    }
    out[i] = warmth.Process(sum / 3.0f) * envelope * 0.6f;
  }
  return out;
}

// A wooden bar: the fundamental rings, the high partials knock and die at once.
std::vector<float> Mallet(float frequency, float held_seconds, int rate) {
  const float ring = std::min(kLongestRing, std::min(held_seconds, 1.2f) + 0.9f);
  std::vector<float> out(static_cast<std::size_t>(ring * rate), 0.0f);
  const float partials[3][3] = {{1.0f, 1.0f, 0.45f}, {3.93f, 0.3f, 0.06f}, {9.2f, 0.06f, 0.015f}};
  for (const auto& partial : partials) {
    DampedSine sine(frequency * partial[0], partial[2], static_cast<float>(rate));
    if (!sine.Audible()) continue;
    for (std::size_t i = 0; i < out.size(); ++i) out[i] += partial[1] * 0.7f * sine.Next();
  }
  for (std::size_t i = 0; i < out.size() && i < static_cast<std::size_t>(0.001f * rate); ++i) {
    out[i] *= static_cast<float>(i) / (0.001f * rate);
  }
  return out;
}

// A brush or shaker: noise through a band around the note, quick to come and go.
std::vector<float> Brush(float frequency, float held_seconds, int rate, std::uint32_t seed) {
  const float decay = 0.05f + 0.04f * std::min(held_seconds, 1.0f);
  std::vector<float> out(static_cast<std::size_t>((decay * 6.0f) * rate));
  WhiteNoise noise(seed);
  BiquadFilter band(BiquadFilter::Shape::BandPass, frequency, 1.4f, static_cast<float>(rate));
  for (std::size_t i = 0; i < out.size(); ++i) {
    const float t = static_cast<float>(i) / rate;
    const float envelope = std::min(1.0f, t / 0.004f) * std::exp(-t / decay);
    out[i] = band.Process(noise.Next()) * envelope * 1.6f;
  }
  return out;
}

// Every voice ends on silence, so that cutting it off makes no click.
void FadeTail(std::vector<float>& voice, int rate) {
  const std::size_t fade = std::min(voice.size(), static_cast<std::size_t>(0.02f * rate));
  for (std::size_t i = 0; i < fade; ++i) voice[voice.size() - 1 - i] *= static_cast<float>(i) / fade;
}

}  // namespace

std::vector<float> TuneSynth::Render(const NoteScore& score, int sample_rate) {
  const std::size_t length = static_cast<std::size_t>(std::lround(score.LoopSeconds() * sample_rate));
  std::vector<float> loop(length, 0.0f);
  if (length == 0) return loop;
  std::uint32_t seed = 12345;
  for (const ScoreTrack& track : score.tracks) {
    for (const ScoreNote& note : track.notes) {
      const float held = static_cast<float>(note.beats * score.SecondsPerBeat());
      const std::size_t start =
          static_cast<std::size_t>(std::lround(note.start_beat * score.SecondsPerBeat() * sample_rate));
      const float voice_gain = track.volume / std::sqrt(static_cast<float>(note.frequencies_hz.size()));
      for (float frequency : note.frequencies_hz) {
        seed = seed * 1664525u + 1013904223u;
        std::vector<float> voice;
        switch (track.instrument) {
          case Instrument::Pluck: voice = Pluck(frequency, held, sample_rate, seed); break;
          case Instrument::Pad: voice = Pad(frequency, held, sample_rate); break;
          case Instrument::Mallet: voice = Mallet(frequency, held, sample_rate); break;
          case Instrument::Brush: voice = Brush(frequency, held, sample_rate, seed); break;
        }
        FadeTail(voice, sample_rate);
        for (std::size_t i = 0; i < voice.size(); ++i) loop[(start + i) % length] += voice[i] * voice_gain;
      }
    }
  }
  float peak = 0.0f;
  for (float sample : loop) peak = std::max(peak, std::fabs(sample));
  if (peak > 0.0f) {
    for (float& sample : loop) sample *= kMusicPeak / peak;
  }
  return loop;
}

}  // namespace tidebook
