#pragma once

#include <memory>

#include "frame/SceneScheduler.h"
#include "services/utility/Singleton.h"
#include "frame/eScene_Type.h"

namespace tidebook {

class DataController;

// Created first, lives for the whole run: owns the scene scheduler and the game controller.
class GameManager : public Singleton<GameManager> {
 public:
  GameManager();
  ~GameManager() override;

  std::unique_ptr<SceneScheduler> scene_sheduler;
  std::unique_ptr<class DataController> data_controller;
  bool isInit = false;
  RoutineId cor_SceneChanger = 0;

  SceneScheduler& SceneController() { return *scene_sheduler; }
  class DataController* DataController() { return data_controller.get(); }

  void Awake() override;
  void Initialize();
  void SetNextScene(eScene_Type scene);
  void ClearSceneChanger();
  // The completion step of table loading: the lookup dictionaries, then the controller and the
  // save files.
  void Init_game_setting();
};

}  // namespace tidebook
