#pragma once

namespace tidebook {

// A second-order filter for the synthesiser (the usual audio-cookbook shapes). Cheap enough to
// run per voice per sample; its centre may be moved while it runs for sweeps.
class BiquadFilter {
 public:
  enum class Shape { LowPass, HighPass, BandPass };

  BiquadFilter(Shape shape, float frequency_hz, float q, float sample_rate);

  void SetFrequency(float frequency_hz);
  float Process(float input);

 private:
  Shape shape_;
  float q_;
  float sample_rate_;
  float b0_ = 0, b1_ = 0, b2_ = 0, a1_ = 0, a2_ = 0;
  float x1_ = 0, x2_ = 0, y1_ = 0, y2_ = 0;
};

}  // namespace tidebook
