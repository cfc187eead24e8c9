#pragma once

#include "frame/SceneManager.h"

namespace tidebook {

// The start scene's manager: it brings up the game manager and moves on to startScene.
class MainSceneManager : public SceneManager {
 public:
  eScene_Type startScene = eScene_Type::Ingame;

  void Start() override;
  eScene_Type SceneName() const override { return eScene_Type::Main; }
  void Initialize() override;
};

}  // namespace tidebook
