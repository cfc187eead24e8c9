/*
 * Destroys its own view once the longest particle lifetime has passed and no particle is left, or
 * as soon as it is disabled.
 */
#include "ui/deck/OneShotEffect.h"

#include "engine/anim/ParticleEmitter.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace tidebook {

void OneShotEffect::OnEnable() {
  if (!ps) ps = gameObject().GetComponent<ParticleEmitter>();
  lifetime_ = ps ? ps->simulation().settings().lifetime_max : 0.0f;
  timer_ = 0.0f;
}

void OneShotEffect::Update() {
  const bool alive = ps && !ps->simulation().particles().empty();
  // The timer keeps an effect that has not emitted yet from ending at once.
  if (timer_ > lifetime_ && !alive) {
    gameObject().world().Destroy(gameObject());
    return;
  }
  timer_ += static_cast<float>(gameObject().world().clock().DeltaSeconds());
}

void OneShotEffect::OnDisable() {
  if (!gameObject().IsDestroyed()) gameObject().world().Destroy(gameObject());
}

}  // namespace tidebook
