#pragma once

#include "frame/GameManager.h"
#include "frame/InGameManager.h"
#include "records/FileManager.h"
#include "services/AdsManager.h"
#include "services/AnalysisManager.h"
#include "services/SoundManager.h"
#include "ui/frame/UIManager.h"

namespace tidebook {

// Each game of a test or benchmark process starts from fresh managers: the last one's quit is
// forgotten.
inline void ResetManagersForNewGame() {
  GameManager::ResetForNewWorld();
  InGameManager::ResetForNewWorld();
  UIManager::ResetForNewWorld();
  FileManager::ResetForNewWorld();
  AdsManager::ResetForNewWorld();
  AnalysisManager::ResetForNewWorld();
  SoundManager::ResetForNewWorld();
}

}  // namespace tidebook
