#pragma once

#include <cmath>
#include <numbers>

namespace tidebook {

// A sine that dies away exponentially, made by turning a phasor a fixed angle each sample
// (no sin() per sample): the ring of a struck body, bar or bell partial.
class DampedSine {
 public:
  DampedSine(float frequency_hz, float decay_seconds, float sample_rate)
      : audible_(frequency_hz < sample_rate * 0.45f) {
    const double angle = 2.0 * std::numbers::pi * frequency_hz / sample_rate;
    const double shrink = std::exp(-1.0 / (decay_seconds * sample_rate));
    step_re_ = shrink * std::cos(angle);
    step_im_ = shrink * std::sin(angle);
  }

  // False above the sample rate's reach: such a partial would alias, so it stays silent.
  bool Audible() const { return audible_; }

  float Next() {
    const float value = static_cast<float>(im_);
    const double re = re_ * step_re_ - im_ * step_im_;
    im_ = re_ * step_im_ + im_ * step_re_;
    re_ = re;
    return audible_ ? value : 0.0f;
  }

 private:
  bool audible_;
  double step_re_ = 1.0;
  double step_im_ = 0.0;
  double re_ = 1.0;
  double im_ = 0.0;
};

}  // namespace tidebook
