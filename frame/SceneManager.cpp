/*
 * Start raises the flag the scheduler waits for; Close drops it and destroys the owning object.
 */
#include "frame/SceneManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace tidebook {

void SceneManager::Start() { isPlaying = true; }

void SceneManager::Close() {
  isPlaying = false;
  gameObject().world().Destroy(gameObject());
}

}  // namespace tidebook
