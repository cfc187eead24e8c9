/*
 * Turns a shape, frequency and Q into normalised coefficients, then filters one sample per call
 * from the last two inputs and outputs. Moving the frequency keeps that history, so a sweep runs
 * on without a restart.
 */
#include "engine/audio/BiquadFilter.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace tidebook {

BiquadFilter::BiquadFilter(Shape shape, float frequency_hz, float q, float sample_rate)
    : shape_(shape), q_(q), sample_rate_(sample_rate) {
  SetFrequency(frequency_hz);
}

void BiquadFilter::SetFrequency(float frequency_hz) {
  // Keeps w0 between 0 and pi, where its sine is positive; at 44100 Hz the ceiling is 19845 Hz.
  const float nyquist_safe = std::clamp(frequency_hz, 10.0f, sample_rate_ * 0.45f);
  const float w0 = 2.0f * std::numbers::pi_v<float> * nyquist_safe / sample_rate_;
  const float cos_w0 = std::cos(w0);
  const float alpha = std::sin(w0) / (2.0f * q_);
  float b0 = 0, b1 = 0, b2 = 0;
  switch (shape_) {
    case Shape::LowPass:
      b0 = (1.0f - cos_w0) * 0.5f;
      b1 = 1.0f - cos_w0;
      b2 = b0;
      break;
    case Shape::HighPass:
      b0 = (1.0f + cos_w0) * 0.5f;
      b1 = -(1.0f + cos_w0);
      b2 = b0;
      break;
    case Shape::BandPass:  // 0 dB at the centre
      b0 = alpha;
      b1 = 0.0f;
      b2 = -alpha;
      break;
  }
  const float a0 = 1.0f + alpha;
  // Dividing by a0 here spares Process a division per sample.
  b0_ = b0 / a0;
  b1_ = b1 / a0;
  b2_ = b2 / a0;
  a1_ = -2.0f * cos_w0 / a0;
  a2_ = (1.0f - alpha) / a0;
}

float BiquadFilter::Process(float input) {
  const float output = b0_ * input + b1_ * x1_ + b2_ * x2_ - a1_ * y1_ - a2_ * y2_;
  // The older value shifts first, or x2_ would receive the new input.
  x2_ = x1_;
  x1_ = input;
  y2_ = y1_;
  y1_ = output;
  return output;
}

}  // namespace tidebook
