#include "frame/GameManager.h"

#include "platform/DeviceSettings.h"
#include "services/AdsManager.h"
#include "services/AnalysisManager.h"

namespace tidebook {

GameManager::GameManager() = default;
GameManager::~GameManager() = default;

void GameManager::Awake() {
  Singleton<GameManager>::Awake();
  Initialize();
}

void GameManager::Initialize() {
  if (isInit) return;
  isInit = true;
  DeviceSettings& device = DeviceSettings::Instance();
  device.SetTargetFrameRate(60);
  device.SetScreenNeverSleeps(true);
  AdsManager::I()->Initialize();
  AnalysisManager::I()->Initialize();
  scene_sheduler = std::make_unique<SceneScheduler>(*this);
}

void GameManager::SetNextScene(eScene_Type scene) {
  ClearSceneChanger();
  cor_SceneChanger = StartRoutine(scene_sheduler->Changer(scene));
}

void GameManager::ClearSceneChanger() {
  if (cor_SceneChanger == 0) return;
  StopRoutine(cor_SceneChanger);
  cor_SceneChanger = 0;
}

}  // namespace tidebook
