#pragma once

#include "engine/core/Routine.h"
#include "engine/core/SceneLoader.h"
#include "frame/eScene_Type.h"

namespace tidebook {

class GameManager;
class SceneManager;

// Moves the game between scenes, always through the empty scene so the old scene's
// resources go before the new one loads.
class SceneScheduler {
 public:
  explicit SceneScheduler(GameManager& owner) : owner_(owner) {}

  eScene_Type preScene = eScene_Type::None;
  eScene_Type nextScene = eScene_Type::None;
  SceneManager* curSceneManager = nullptr;
  SceneInfo sceneInfo;
  bool IsEmptyScene = false;

  SceneManager* CurSceneManager() const { return curSceneManager; }
  eScene_Type CurrentScene() const;
  bool ScenePlaying() const;
  // The change sequence towards scene; the game manager owns and advances it.
  Routine Changer(eScene_Type scene);

 private:
  // One frame's worth of the change: exactly one of the three branches. True when done.
  bool Step(eScene_Type target);

  GameManager& owner_;
};

}  // namespace tidebook
