/*
 * Runs a scene change as a state machine that takes one step a frame. From Main to Ingame, it
 * closes Main's manager and loads Empty, waits until Empty is active, loads Ingame, then adopts
 * Ingame's manager once that is playing. IsEmptyScene and curSceneManager pick the step, so both
 * must change together.
 */
#include "frame/SceneScheduler.h"

#include "engine/core/GameObject.h"
#include "engine/core/RoutineWaits.h"
#include "engine/core/World.h"
#include "frame/GameManager.h"
#include "frame/SceneManager.h"
#include "platform/PlatformLog.h"

namespace tidebook {

eScene_Type SceneScheduler::CurrentScene() const {
  return curSceneManager ? curSceneManager->SceneName() : eScene_Type::None;
}

bool SceneScheduler::ScenePlaying() const { return curSceneManager && curSceneManager->isPlaying; }

Routine SceneScheduler::Changer(eScene_Type scene) {
  nextScene = scene;
  PlatformLog::Info("scene change towards " + SceneTypeName(scene));
  while (!Step(scene)) co_await NextFrame();
}

bool SceneScheduler::Step(eScene_Type target) {
  World& world = owner_.gameObject().world();
  SceneLoader& scenes = world.scenes();
  if (IsEmptyScene) {
    sceneInfo = scenes.ActiveScene();
    // Empty must be active, loaded and no load pending before the next load starts; until then
    // each frame just looks again.
    if (sceneInfo.name == SceneTypeName(eScene_Type::Empty) && sceneInfo.isLoaded && !scenes.IsLoading()) {
      IsEmptyScene = false;
      PlatformLog::Info("scene change: loading " + SceneTypeName(nextScene));
      scenes.LoadAsync(SceneTypeName(nextScene));
    }
    return false;
  }
  if (!curSceneManager) {
    GameObject* holder = world.Find("SceneManager");
    SceneManager* found = holder ? holder->GetComponentInChildren<SceneManager>() : nullptr;
    // A manager with the closed scene's name is passed over, so the outgoing one is not adopted
    // again.
    if (found && found->isPlaying && found->SceneName() != preScene) {
      curSceneManager = found;
      found->gameObject().SetParent(&owner_.gameObject());
      PlatformLog::Info("scene change: " + SceneTypeName(found->SceneName()) + " is running");
      if (found->SceneName() == target) {
        owner_.ClearSceneChanger();
        return true;
      }
    }
    return false;
  }
  if (curSceneManager->SceneName() != nextScene) {
    // The name is read and the pointer cleared before Close, since the manager's object is
    // destroyed there.
    SceneManager* closing = curSceneManager;
    preScene = closing->SceneName();
    curSceneManager = nullptr;
    // Closing destroys the manager's object, which also takes it out from under the game manager.
    closing->Close();
    IsEmptyScene = true;
    PlatformLog::Info("scene change: closed " + SceneTypeName(preScene) + ", loading Empty");
    scenes.LoadAsync(SceneTypeName(eScene_Type::Empty));
  }
  return false;
}

}  // namespace tidebook
