#include "frame/SceneManager.h"

#include "engine/GameObject.h"
#include "engine/World.h"

namespace tidebook {

void SceneManager::Start() { isPlaying = true; }

void SceneManager::Close() {
  isPlaying = false;
  gameObject().world().Destroy(gameObject());
}

}  // namespace tidebook
