/*
 * Holds one builder callback shared by the whole program and runs it on scene start, after the
 * base marks the scene playing; an empty one is skipped.
 */
#include "frame/IngameSceneManager.h"

#include <utility>

namespace tidebook {

std::function<void()>& IngameSceneManager::InterfaceBuilder() {
  static std::function<void()> builder;
  return builder;
}

void IngameSceneManager::SetInterfaceBuilder(std::function<void()> builder) {
  InterfaceBuilder() = std::move(builder);
}

void IngameSceneManager::Start() {
  SceneManager::Start();
  Initialize();
}

void IngameSceneManager::Initialize() {
  if (InterfaceBuilder()) InterfaceBuilder()();
}

}  // namespace tidebook
