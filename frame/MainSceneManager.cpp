/*
 * Starting this scene marks it playing, then at once asks for startScene next.
 */
#include "frame/MainSceneManager.h"

#include "frame/GameManager.h"

namespace tidebook {

void MainSceneManager::Start() {
  SceneManager::Start();
  Initialize();
}

void MainSceneManager::Initialize() { GameManager::I()->SetNextScene(startScene); }

}  // namespace tidebook
