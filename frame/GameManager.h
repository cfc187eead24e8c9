#pragma once

#include <memory>

#include "frame/SceneScheduler.h"
#include "frame/Singleton.h"
#include "frame/eScene_Type.h"

namespace tidebook {

// Created first, lives for the whole run: owns the scene scheduler and the game controller.
class GameManager : public Singleton<GameManager> {
 public:
  GameManager();
  ~GameManager() override;

  std::unique_ptr<SceneScheduler> scene_sheduler;
  bool isInit = false;
  RoutineId cor_SceneChanger = 0;

  SceneScheduler& SceneController() { return *scene_sheduler; }

  void Awake() override;
  void Initialize();
  void SetNextScene(eScene_Type scene);
  void ClearSceneChanger();
};

}  // namespace tidebook
