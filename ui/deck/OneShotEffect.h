#pragma once

#include "engine/core/Component.h"

namespace tidebook {

class ParticleEmitter;

// A particle effect that plays once and removes its view when its last particle has faded.
class OneShotEffect : public Component {
 public:
  ParticleEmitter* ps = nullptr;

  void OnEnable() override;
  void Update() override;
  void OnDisable() override;

 private:
  float lifetime_ = 0.0f;
  float timer_ = 0.0f;
};

}  // namespace tidebook
