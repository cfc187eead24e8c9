#pragma once

#include <string>

#include "engine/core/Component.h"
#include "frame/eScene_Type.h"

namespace tidebook {

// The manager every scene carries on an object named "SceneManager"; the scene scheduler
// adopts it while its scene is current.
class SceneManager : public Component {
 public:
  bool isPlaying = false;

  void Start() override;
  virtual void Close();
  virtual eScene_Type SceneName() const { return eScene_Type::None; }
  virtual void Initialize() {}
  virtual void OnUnhandledException(const std::string& /*log*/, const std::string& /*stackTrace*/) {}
};

}  // namespace tidebook
