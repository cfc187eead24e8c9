#include "engine/audio/EffectSynth.h"

#include <algorithm>
#include <initializer_list>
#include <utility>
#include <cmath>
#include <numbers>
#include <stdexcept>
#include <string>

#include "engine/audio/BiquadFilter.h"
#include "engine/audio/DampedSine.h"
#include "engine/audio/WhiteNoise.h"

namespace tidebook {

namespace {

constexpr float kTwoPi = 2.0f * std::numbers::pi_v<float>;
constexpr float kEffectPeak = 0.7f;

// A buffer of a given length with the tools every recipe uses.
class Take {
 public:
  Take(float seconds, int rate, std::uint32_t seed)
      : rate_(static_cast<float>(rate)), samples_(static_cast<std::size_t>(seconds * rate)), noise_(seed) {}

  float rate() const { return rate_; }
  WhiteNoise& noise() { return noise_; }
  std::size_t At(float seconds) const { return static_cast<std::size_t>(std::max(0.0f, seconds) * rate_); }

  void Add(std::size_t index, float value) {
    if (index < samples_.size()) samples_[index] += value;
  }

  // A decaying sine starting at `start`: the ring of a body, a bar or a bell partial.
  void Ring(float start, float frequency, float amplitude, float decay_seconds) {
    DampedSine sine(frequency, decay_seconds, rate_);
    if (!sine.Audible()) return;
    const std::size_t first = At(start);
    const std::size_t count = At(decay_seconds * 6.0f);
    const float attack_samples = 0.0008f * rate_;
    for (std::size_t i = 0; i < count; ++i) {
      const float attack = std::min(1.0f, static_cast<float>(i) / attack_samples);
      Add(first + i, amplitude * attack * sine.Next());
    }
  }

  // Filtered noise shaped by an envelope of its own time (seconds from start).
  template <typename Envelope>
  void Hiss(float start, float seconds, BiquadFilter filter, float amplitude, Envelope envelope) {
    const std::size_t first = At(start);
    const std::size_t count = At(seconds);
    // The last few milliseconds fade, so that a burst cut short does not click.
    const float fade = std::max(1.0f, std::min(0.01f * rate_, count * 0.25f));
    for (std::size_t i = 0; i < count; ++i) {
      const float t = static_cast<float>(i) / rate_;
      const float tail = std::min(1.0f, static_cast<float>(count - i) / fade);
      Add(first + i, amplitude * envelope(t) * tail * filter.Process(noise_.Next()));
    }
  }

  BiquadFilter Filter(BiquadFilter::Shape shape, float frequency, float q) const {
    return BiquadFilter(shape, frequency, q, rate_);
  }

  // Sustained sounds sound louder at the same peak, so they may ask for a lower one.
  std::vector<float> Finish(float peak_level = kEffectPeak) {
    float peak = 0.0f;
    for (float sample : samples_) peak = std::max(peak, std::fabs(sample));
    if (peak > 0.0f) {
      for (float& sample : samples_) sample *= peak_level / peak;
    }
    // A short fade so that no effect ends on a click.
    const std::size_t fade = std::min(samples_.size(), At(0.02f));
    for (std::size_t i = 0; i < fade; ++i) samples_[samples_.size() - 1 - i] *= static_cast<float>(i) / fade;
    return std::move(samples_);
  }

 private:
  float rate_;
  std::vector<float> samples_;
  WhiteNoise noise_;
};

auto Decay(float seconds) {
  return [seconds](float t) { return std::exp(-t / seconds); };
}

// Two dice dropped on a table: bright knocks on a wooden body, bouncing closer and softer.
std::vector<float> Dice(int rate) {
  Take take(0.75f, rate, 11);
  const float bounces[2][7] = {{0.00f, 0.15f, 0.27f, 0.36f, 0.43f, 0.48f, 0.52f},
                               {0.035f, 0.17f, 0.30f, 0.38f, 0.44f, 0.50f, 0.55f}};
  for (int die = 0; die < 2; ++die) {
    float loudness = die == 0 ? 1.0f : 0.8f;
    for (float at : bounces[die]) {
      const float detune = take.noise().Between(0.95f, 1.05f);
      take.Hiss(at, 0.01f, take.Filter(BiquadFilter::Shape::BandPass, 3200.0f * detune, 1.8f),
                1.6f * loudness, Decay(0.0015f));
      take.Ring(at, 205.0f * detune, 0.55f * loudness, 0.035f);
      take.Ring(at, 470.0f * detune, 0.4f * loudness, 0.028f);
      take.Ring(at, 1130.0f * detune, 0.25f * loudness, 0.014f);
      loudness *= 0.68f;
    }
  }
  return take.Finish();
}

// A small heap of coins: short metallic clinks with inharmonic partials.
std::vector<float> Coins(int rate) {
  Take take(1.0f, rate, 23);
  const float clinks[] = {0.0f, 0.06f, 0.15f, 0.21f, 0.33f, 0.41f};
  const float ratios[] = {1.0f, 1.47f, 2.09f, 2.56f, 3.12f};
  const float levels[] = {1.0f, 0.6f, 0.45f, 0.3f, 0.2f};
  const float decays[] = {0.22f, 0.16f, 0.11f, 0.08f, 0.05f};
  float loudness = 1.0f;
  for (float at : clinks) {
    const float base = take.noise().Between(2100.0f, 3000.0f);
    for (int p = 0; p < 5; ++p) take.Ring(at, base * ratios[p], 0.3f * levels[p] * loudness, decays[p]);
    take.Hiss(at, 0.004f, take.Filter(BiquadFilter::Shape::HighPass, 4000.0f, 0.7f), 0.5f * loudness,
              Decay(0.001f));
    loudness *= 0.82f;
  }
  return take.Finish();
}

// A page turned: a rustle whose colour rises and falls, grainy, with a soft flap at the end.
std::vector<float> Page(int rate) {
  Take take(0.6f, rate, 37);
  BiquadFilter band = take.Filter(BiquadFilter::Shape::BandPass, 800.0f, 0.8f);
  const std::size_t count = take.At(0.52f);
  float grain = 1.0f;
  for (std::size_t i = 0; i < count; ++i) {
    const float t = static_cast<float>(i) / take.rate();
    if (i % take.At(0.004f) == 0) grain = take.noise().Between(0.55f, 1.0f);
    const float swell = t < 0.18f ? std::sin(t / 0.18f * std::numbers::pi_v<float> * 0.5f)
                                  : std::max(0.0f, 1.0f - (t - 0.18f) / 0.34f);
    band.SetFrequency(600.0f + 1400.0f * std::sin(std::min(1.0f, t / 0.45f) * std::numbers::pi_v<float>));
    take.Add(i, band.Process(take.noise().Next()) * swell * grain);
  }
  take.Ring(0.42f, 120.0f, 0.25f, 0.04f);
  return take.Finish();
}

// One wave rolling in and drawing back: deep noise that opens up as it breaks, foam on top.
std::vector<float> Waves(int rate) {
  Take take(4.0f, rate, 41);
  BiquadFilter body = take.Filter(BiquadFilter::Shape::LowPass, 300.0f, 0.7f);
  BiquadFilter foam = take.Filter(BiquadFilter::Shape::HighPass, 3000.0f, 0.7f);
  const std::size_t count = take.At(4.0f);
  for (std::size_t i = 0; i < count; ++i) {
    const float t = static_cast<float>(i) / take.rate();
    const float swell = t < 1.6f ? 0.5f - 0.5f * std::cos(t / 1.6f * std::numbers::pi_v<float>)
                                 : std::exp(-(t - 1.6f) / 0.8f);
    if (i % 64 == 0) body.SetFrequency(180.0f + 900.0f * swell);
    const float n = take.noise().Next();
    take.Add(i, body.Process(n) * swell + 0.07f * foam.Process(n) * swell * swell);
  }
  return take.Finish();
}

// A blade drawn: a scrape that opens into a ringing of steel.
std::vector<float> Sword(int rate) {
  Take take(1.1f, rate, 53);
  take.Hiss(0.0f, 0.2f, take.Filter(BiquadFilter::Shape::HighPass, 2500.0f, 0.8f), 0.45f,
            [](float t) { return std::min(1.0f, t / 0.15f) * (t < 0.18f ? 1.0f : 0.0f); });
  const float partials[] = {1870.0f, 2790.0f, 4120.0f, 5350.0f};
  const float decays[] = {0.5f, 0.35f, 0.25f, 0.15f};
  for (int p = 0; p < 4; ++p) take.Ring(0.14f, partials[p], 0.35f / (p + 1), decays[p]);
  return take.Finish();
}

// A cannon some way off: a falling boom, a burst of smoke and a long rumble.
std::vector<float> Cannon(int rate) {
  Take take(1.9f, rate, 67);
  const std::size_t count = take.At(1.9f);
  float phase = 0.0f;
  for (std::size_t i = 0; i < count; ++i) {
    const float t = static_cast<float>(i) / take.rate();
    phase += (42.0f + 70.0f * std::exp(-t / 0.08f)) / take.rate();
    take.Add(i, std::sin(kTwoPi * phase) * std::exp(-t / 0.5f) * std::min(1.0f, t / 0.002f));
  }
  take.Hiss(0.0f, 1.5f, take.Filter(BiquadFilter::Shape::LowPass, 500.0f, 0.7f), 1.2f, Decay(0.3f));
  take.Hiss(0.0f, 0.03f, take.Filter(BiquadFilter::Shape::BandPass, 1500.0f, 1.0f), 0.8f, Decay(0.006f));
  take.Hiss(0.05f, 1.8f, take.Filter(BiquadFilter::Shape::LowPass, 120.0f, 0.7f), 1.5f, Decay(0.8f));
  return take.Finish();
}

// The ship's bell struck twice: long inharmonic partials and the clapper's tick.
std::vector<float> Bell(int rate) {
  Take take(2.8f, rate, 71);
  const float ratios[] = {0.5f, 1.0f, 1.2f, 1.5f, 2.0f, 2.74f, 3.0f, 4.1f};
  const float levels[] = {0.35f, 1.0f, 0.5f, 0.3f, 0.35f, 0.2f, 0.15f, 0.08f};
  const float decays[] = {1.3f, 0.9f, 0.6f, 0.5f, 0.4f, 0.25f, 0.2f, 0.12f};
  for (float strike : {0.0f, 0.55f}) {
    for (int p = 0; p < 8; ++p) take.Ring(strike, 700.0f * ratios[p], 0.25f * levels[p], decays[p]);
    take.Hiss(strike, 0.004f, take.Filter(BiquadFilter::Shape::HighPass, 3000.0f, 0.7f), 0.3f, Decay(0.001f));
  }
  return take.Finish();
}

// A quill on paper: three scratchy strokes.
std::vector<float> Quill(int rate) {
  Take take(0.7f, rate, 83);
  const float strokes[3][2] = {{0.0f, 0.14f}, {0.22f, 0.12f}, {0.42f, 0.18f}};
  for (const auto& stroke : strokes) {
    const float length = stroke[1];
    WhiteNoise& grain = take.noise();
    float level = 1.0f;
    int countdown = 0;
    take.Hiss(stroke[0], length, take.Filter(BiquadFilter::Shape::BandPass, 4200.0f, 1.1f), 1.0f,
              [&, length](float t) {
                if (countdown-- <= 0) {
                  level = grain.Between(0.3f, 1.0f);
                  countdown = 90;
                }
                return level * std::sin(std::numbers::pi_v<float> * std::min(1.0f, t / length));
              });
  }
  return take.Finish();
}

// A rope creaking under load: stick-slip pulses ringing a hollow body, twice.
std::vector<float> Rope(int rate) {
  Take take(1.15f, rate, 97);
  const float creaks[2][3] = {{0.0f, 110.0f, 0.5f}, {0.58f, 85.0f, 0.5f}};
  for (const auto& creak : creaks) {
    BiquadFilter low = take.Filter(BiquadFilter::Shape::BandPass, 700.0f, 4.0f);
    BiquadFilter high = take.Filter(BiquadFilter::Shape::BandPass, 1400.0f, 3.0f);
    const std::size_t first = take.At(creak[0]);
    const std::size_t count = take.At(creak[2]);
    float until_pulse = 0.0f;
    for (std::size_t i = 0; i < count; ++i) {
      const float t = static_cast<float>(i) / take.rate();
      float impulse = 0.0f;
      until_pulse -= 1.0f;
      if (until_pulse <= 0.0f) {
        impulse = 1.0f;
        until_pulse = take.rate() / (creak[1] * take.noise().Between(0.85f, 1.15f));
      }
      const float envelope = std::sin(std::numbers::pi_v<float> * t / creak[2]);
      take.Add(first + i, (low.Process(impulse) + 0.6f * high.Process(impulse)) * envelope);
    }
  }
  return take.Finish();
}

// A button: a small tap on wood.
std::vector<float> Tap(int rate) {
  Take take(0.15f, rate, 101);
  take.Ring(0.0f, 820.0f, 1.0f, 0.018f);
  take.Ring(0.0f, 1950.0f, 0.4f, 0.008f);
  take.Hiss(0.0f, 0.003f, take.Filter(BiquadFilter::Shape::BandPass, 3000.0f, 1.0f), 0.6f, Decay(0.001f));
  return take.Finish();
}

// Wind over the deck: a hollow band of noise that wanders in pitch, in gusts.
std::vector<float> Wind(int rate) {
  Take take(3.0f, rate, 107);
  BiquadFilter band = take.Filter(BiquadFilter::Shape::BandPass, 600.0f, 2.5f);
  const std::size_t count = take.At(3.0f);
  for (std::size_t i = 0; i < count; ++i) {
    const float t = static_cast<float>(i) / take.rate();
    if (i % 64 == 0) band.SetFrequency(600.0f + 220.0f * std::sin(kTwoPi * 0.31f * t) + 90.0f * std::sin(kTwoPi * 0.77f * t));
    const float gust = 0.55f + 0.45f * std::sin(kTwoPi * 0.45f * t - 1.2f);
    const float edges = std::min({1.0f, t / 0.6f, (3.0f - t) / 0.6f});
    take.Add(i, band.Process(take.noise().Next()) * gust * edges);
  }
  return take.Finish(0.5f);
}

// Struck wooden bars, one note after another: each a fundamental and a short knock above it.
void Bars(Take& take, std::initializer_list<std::pair<float, float>> notes, float decay) {
  for (const auto& [at, frequency] : notes) {
    take.Ring(at, frequency, 0.6f, decay);
    take.Ring(at, frequency * 3.93f, 0.15f, decay * 0.12f);
  }
}

// A small win: a rising major arpeggio on wooden bars.
std::vector<float> Victory(int rate) {
  Take take(1.4f, rate, 109);
  Bars(take, {{0.0f, 523.25f}, {0.11f, 659.25f}, {0.22f, 783.99f}, {0.33f, 1046.5f}}, 0.45f);
  take.Ring(0.33f, 523.25f, 0.3f, 0.5f);
  return take.Finish();
}

// A loss: three falling notes in minor, low and slow.
std::vector<float> Defeat(int rate) {
  Take take(1.6f, rate, 113);
  Bars(take, {{0.0f, 440.0f}, {0.26f, 349.23f}, {0.52f, 293.66f}}, 0.55f);
  take.Ring(0.52f, 146.83f, 0.5f, 0.6f);
  return take.Finish();
}

// A light chime: a small high bell struck once, and once more softly.
std::vector<float> Chime(int rate) {
  Take take(2.0f, rate, 127);
  const float ratios[] = {1.0f, 2.0f, 2.76f, 5.4f};
  const float decays[] = {0.9f, 0.6f, 0.4f, 0.15f};
  for (const auto& [at, loudness] : {std::pair{0.0f, 1.0f}, std::pair{0.28f, 0.45f}}) {
    for (int p = 0; p < 4; ++p) take.Ring(at, 1320.0f * ratios[p], 0.3f * loudness / (p + 1), decays[p]);
  }
  return take.Finish();
}

// Wood giving way or struck hard: a sharp burst and a dull knock, with a smaller one after.
std::vector<float> Crack(int rate) {
  Take take(0.5f, rate, 131);
  for (const auto& [at, loudness] : {std::pair{0.0f, 1.0f}, std::pair{0.09f, 0.45f}}) {
    take.Hiss(at, 0.03f, take.Filter(BiquadFilter::Shape::BandPass, 1800.0f, 0.8f), 1.4f * loudness, Decay(0.004f));
    take.Ring(at, 160.0f, 0.6f * loudness, 0.05f);
    take.Ring(at, 380.0f, 0.4f * loudness, 0.03f);
    take.Ring(at, 850.0f, 0.2f * loudness, 0.015f);
  }
  return take.Finish();
}

// Something found: a quick run of high, glassy notes over a clink of coins.
std::vector<float> Sparkle(int rate) {
  Take take(1.2f, rate, 137);
  const float notes[] = {1318.5f, 1568.0f, 1975.5f, 2349.3f, 2637.0f};
  for (int n = 0; n < 5; ++n) take.Ring(0.06f * n, notes[n], 0.25f, 0.3f);
  take.Ring(0.0f, 2600.0f, 0.12f, 0.15f);
  take.Ring(0.0f, 3820.0f, 0.08f, 0.1f);
  return take.Finish();
}

// Something falling into water: a wash whose colour sinks, then drops coming down.
std::vector<float> Splash(int rate) {
  Take take(1.0f, rate, 139);
  BiquadFilter body = take.Filter(BiquadFilter::Shape::LowPass, 3000.0f, 0.7f);
  const std::size_t count = take.At(0.7f);
  for (std::size_t i = 0; i < count; ++i) {
    const float t = static_cast<float>(i) / take.rate();
    if (i % 64 == 0) body.SetFrequency(400.0f + 2600.0f * std::exp(-t / 0.15f));
    take.Add(i, body.Process(take.noise().Next()) * std::min(1.0f, t / 0.01f) * std::exp(-t / 0.22f));
  }
  for (int drop = 0; drop < 6; ++drop) {
    take.Ring(take.noise().Between(0.2f, 0.75f), take.noise().Between(900.0f, 1800.0f), 0.12f, 0.02f);
  }
  return take.Finish();
}

// Rain on deck and canvas: many small ticks over a soft hiss.
std::vector<float> Rain(int rate) {
  Take take(3.0f, rate, 149);
  auto edges = [](float t) { return std::min({1.0f, t / 0.5f, (3.0f - t) / 0.5f}); };
  take.Hiss(0.0f, 3.0f, take.Filter(BiquadFilter::Shape::LowPass, 1200.0f, 0.7f), 0.25f, edges);
  for (int tick = 0; tick < 260; ++tick) {
    const float at = take.noise().Between(0.0f, 2.95f);
    const float loudness = take.noise().Between(0.2f, 1.0f) * edges(at);
    take.Hiss(at, 0.004f, take.Filter(BiquadFilter::Shape::BandPass, take.noise().Between(2000.0f, 4500.0f), 1.5f),
              loudness, Decay(0.001f));
  }
  return take.Finish();
}

// A horn blown far off: a low reedy tone that swells and fades, with a slight waver.
std::vector<float> Horn(int rate) {
  Take take(1.7f, rate, 151);
  BiquadFilter mellow = take.Filter(BiquadFilter::Shape::LowPass, 900.0f, 0.7f);
  const std::size_t count = take.At(1.7f);
  float phase = 0.0f;
  for (std::size_t i = 0; i < count; ++i) {
    const float t = static_cast<float>(i) / take.rate();
    phase += 110.0f * (1.0f + 0.004f * std::sin(kTwoPi * 5.0f * t)) / take.rate();
    phase -= std::floor(phase);
    float tone = 0.0f;
    for (int harmonic = 1; harmonic <= 8; ++harmonic) tone += std::sin(kTwoPi * harmonic * phase) / harmonic;
    const float envelope = std::min({1.0f, t / 0.18f, (1.7f - t) / 0.45f});
    take.Add(i, mellow.Process(tone) * envelope);
  }
  return take.Finish(0.35f);
}

// Drums: three low thumps, the last the strongest.
std::vector<float> Drums(int rate) {
  Take take(1.2f, rate, 157);
  for (const auto& [at, loudness] : {std::pair{0.0f, 0.7f}, std::pair{0.33f, 0.7f}, std::pair{0.66f, 1.0f}}) {
    take.Ring(at, 85.0f, loudness, 0.12f);
    take.Ring(at, 170.0f, 0.4f * loudness, 0.05f);
    take.Hiss(at, 0.05f, take.Filter(BiquadFilter::Shape::LowPass, 600.0f, 0.7f), 0.5f * loudness, Decay(0.015f));
  }
  return take.Finish();
}

struct Recipe {
  std::string_view name;
  std::vector<float> (*render)(int rate);
};

constexpr Recipe kRecipes[] = {
    {"dice", Dice},     {"coins", Coins},     {"page", Page},     {"waves", Waves},   {"sword", Sword},
    {"cannon", Cannon}, {"bell", Bell},       {"quill", Quill},   {"rope", Rope},     {"tap", Tap},
    {"wind", Wind},     {"victory", Victory}, {"defeat", Defeat}, {"chime", Chime},   {"crack", Crack},
    {"sparkle", Sparkle}, {"splash", Splash}, {"rain", Rain},     {"horn", Horn},     {"drums", Drums},
};

}  // namespace

bool EffectSynth::Knows(std::string_view effect) {
  return std::any_of(std::begin(kRecipes), std::end(kRecipes),
                     [effect](const Recipe& recipe) { return recipe.name == effect; });
}

std::vector<float> EffectSynth::Render(std::string_view effect, int sample_rate) {
  for (const Recipe& recipe : kRecipes) {
    if (recipe.name == effect) return recipe.render(sample_rate);
  }
  throw std::invalid_argument("no sound effect named \"" + std::string(effect) + "\"");
}

}  // namespace tidebook
