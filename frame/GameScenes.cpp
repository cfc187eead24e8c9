#include "frame/GameScenes.h"

#include "engine/GameObject.h"
#include "engine/SceneLoader.h"
#include "engine/World.h"
#include "frame/IngameSceneManager.h"
#include "frame/MainSceneManager.h"

namespace tidebook {

void RegisterGameScenes(SceneLoader& scenes) {
  scenes.Register("Main", [](World& world) {
    world.CreateObject("SceneManager").AddComponent<MainSceneManager>();
  });
  scenes.Register("Empty", [](World&) {});
  scenes.Register("Ingame", [](World& world) {
    world.CreateObject("SceneManager").AddComponent<IngameSceneManager>();
  });
}

}  // namespace tidebook
