#pragma once

#include <functional>

#include "frame/SceneManager.h"

namespace tidebook {

// The game scene's manager: it has the interface build the book.
class IngameSceneManager : public SceneManager {
 public:
  // The interface layer sits above the frame, so it tells the frame how the book is built
  // (UIManager's Initialize_Ingame) when the game starts.
  static void SetInterfaceBuilder(std::function<void()> builder);

  void Start() override;
  eScene_Type SceneName() const override { return eScene_Type::Ingame; }
  void Initialize() override;

 private:
  static std::function<void()>& InterfaceBuilder();
};

}  // namespace tidebook
