/*
 * Finds a builder by path, creates an empty object in the tree and lets the builder fill it there,
 * so the builder can already reach its parent and world. Registering a path again replaces its
 * builder.
 */
#include "engine/core/ViewRegistry.h"

#include <exception>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "platform/PlatformLog.h"

namespace tidebook {

ViewRegistry& ViewRegistry::Instance() {
  // Created on first use, so static registrars can run in any order.
  static ViewRegistry registry;
  return registry;
}

void ViewRegistry::Register(const std::string& path, Builder builder) { builders_[path] = std::move(builder); }

bool ViewRegistry::Has(const std::string& path) const { return builders_.count(path) > 0; }

GameObject* ViewRegistry::Instantiate(const std::string& path, World& world, GameObject* parent) const {
  auto found = builders_.find(path);
  if (found == builders_.end()) return nullptr;
  const std::size_t slash = path.rfind('/');
  std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
  GameObject& view = parent ? parent->CreateChild(std::move(name)) : world.CreateObject(std::move(name));
  try {
    found->second(view);
  } catch (const std::exception& failure) {
    PlatformLog::Error("the view \"" + path + "\" failed to build: " + failure.what());
    // The half-built object is already in the tree and must be taken out before null is returned.
    world.Destroy(view);
    return nullptr;
  }
  return &view;
}

ViewRegistry::Registrar::Registrar(const std::string& path, Builder builder) {
  Instance().Register(path, std::move(builder));
}

}  // namespace tidebook
