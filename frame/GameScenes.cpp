/*
 * Registers a builder under each scene name; the "Main" and "Ingame" builders create one object
 * carrying that scene's manager component, while "Empty" adds nothing to its world.
 */
#include "frame/GameScenes.h"

#include "engine/core/GameObject.h"
#include "engine/core/SceneLoader.h"
#include "engine/core/World.h"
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
