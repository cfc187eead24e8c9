#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>

namespace tidebook {

class World;

struct SceneInfo {
  std::string name;
  bool isLoaded = false;
};

// Scenes by name, each built by a registered factory. A load replaces the current scene's
// objects (those not marked to survive) and completes on the next frame.
class SceneLoader {
 public:
  using Factory = std::function<void(World&)>;

  void Register(const std::string& name, Factory factory);
  bool IsRegistered(const std::string& name) const;
  // A second request before the first completes replaces it.
  void LoadAsync(const std::string& name);
  bool IsLoading() const { return pending_.has_value(); }
  const SceneInfo& ActiveScene() const { return active_; }

  // Called by the world at the start of every frame.
  void Process(World& world);

 private:
  std::map<std::string, Factory> factories_;
  SceneInfo active_;
  std::optional<std::string> pending_;
};

}  // namespace tidebook
