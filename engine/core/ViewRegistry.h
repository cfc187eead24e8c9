#pragma once

#include <functional>
#include <map>
#include <string>

namespace tidebook {

class GameObject;
class World;

// View templates by resource path ("Prefabs/UI/Popup/Popup_Tavern"): C++ builders registered
// under their path. Instantiating makes a fresh object named after the path's last segment and
// lets the builder fill it; an unknown path or a failing builder gives none.
class ViewRegistry {
 public:
  using Builder = std::function<void(GameObject& view)>;

  // The game's registry; tests may make their own.
  static ViewRegistry& Instance();

  void Register(const std::string& path, Builder builder);
  bool Has(const std::string& path) const;
  // Under parent, or as a new root of world when parent is none.
  GameObject* Instantiate(const std::string& path, World& world, GameObject* parent = nullptr) const;

  // Registers from a static initialiser: `static ViewRegistry::Registrar r("Prefabs/...", Build);`
  struct Registrar {
    Registrar(const std::string& path, Builder builder);
  };

 private:
  std::map<std::string, Builder> builders_;
};

}  // namespace tidebook
