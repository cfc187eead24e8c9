/*
 * Starts the game's services once, switches scenes and builds the game data. Awake leads to
 * Initialize, which creates the scheduler that SetNextScene needs; Init_game_setting comes later,
 * once the tables are loaded, and creates the controller.
 */
#include "frame/GameManager.h"

#include "platform/DeviceSettings.h"
#include "rules/DataController.h"
#include "services/AdsManager.h"
#include "services/AnalysisManager.h"
#include "services/SoundManager.h"
#include "tables/l_BaseMoraleCheck.h"
#include "tables/l_Dialogue.h"
#include "tables/l_Effect.h"
#include "tables/l_EffectType.h"
#include "tables/l_LinkBuff.h"
#include "tables/l_ShipType.h"

namespace tidebook {

// Defined here, not in the header, because destroying data_controller needs the complete
// DataController type.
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
  // Stops a change still under way, so that two do not run at once.
  ClearSceneChanger();
  cor_SceneChanger = StartRoutine(scene_sheduler->Changer(scene));
}

void GameManager::ClearSceneChanger() {
  if (cor_SceneChanger == 0) return;
  StopRoutine(cor_SceneChanger);
  cor_SceneChanger = 0;
}

}  // namespace tidebook

namespace tidebook {

void GameManager::Init_game_setting() {
  l_Effect::ListToDictionary();
  l_EffectType::ListToDictionary();
  l_ShipType::ListToDictionary();
  l_BaseMoraleCheck::ListToDictionary();
  l_LinkBuff::ListToDictionary();
  l_Dialogue::ListToDictionary();
  // The word class is needed because the method DataController hides the type's name in this
  // scope.
  data_controller = std::make_unique<class DataController>();
  data_controller->Initialize();
  data_controller->Load();
  // The volume callbacks keep this raw pointer, so code that replaces or resets data_controller
  // must set the source again.
  class DataController* controller = data_controller.get();
  SoundManager::SetVolumeSource([controller] { return controller->BGM_Volume(); },
                                [controller] { return controller->SFX_Volume(); });
}

}  // namespace tidebook
