/*
 * Holds at most one requested scene name until Process swaps scenes: old objects go first, then
 * the factory fills the world.
 */
#include "engine/core/SceneLoader.h"

#include <stdexcept>
#include <utility>

#include "engine/core/World.h"

namespace tidebook {

void SceneLoader::Register(const std::string& name, Factory factory) {
  factories_[name] = std::move(factory);
}

bool SceneLoader::IsRegistered(const std::string& name) const { return factories_.count(name) > 0; }

void SceneLoader::LoadAsync(const std::string& name) {
  if (!IsRegistered(name)) throw std::invalid_argument("no scene named \"" + name + "\" is registered");
  pending_ = name;
}

void SceneLoader::Process(World& world) {
  if (!pending_) return;
  // The request is cleared before the factory runs, so a LoadAsync made inside it stays pending
  // for the next frame.
  const std::string name = std::exchange(pending_, std::nullopt).value();
  world.DestroySceneObjects();
  active_ = SceneInfo{name, false};
  factories_.at(name)(world);
  active_.isLoaded = true;
}

}  // namespace tidebook
