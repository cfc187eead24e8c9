/*
 * Resolves paths to pictures through the running application's art library and to views through
 * the view registry. A view is loaded in two steps, first a template that only records a
 * registered path, then an instance built from it.
 */
#include "ui/frame/ResourceLoader.h"

#include "engine/app/Application.h"
#include "engine/core/ViewRegistry.h"
#include "engine/core/World.h"
#include "engine/render/ArtLibrary.h"

namespace tidebook {

template <>
Picture ResourceLoader::Load<Picture>(const std::string& path) {
  Application* app = Application::Current();
  if (!app) return {};
  return app->art().LoadPicture(path);
}

template <>
ViewTemplate ResourceLoader::Load<ViewTemplate>(const std::string& path) {
  // Checking here lets Instantiate recognise an unknown path by its empty template.
  if (!ViewRegistry::Instance().Has(path)) return {};
  return ViewTemplate{path};
}

GameObject* ResourceLoader::LoadViewOfResource(const std::string& name, const std::string& path,
                                               GameObject* parent) {
  // The pointer as second argument selects the full-path overload below.
  return LoadViewOfResource(path + "/" + name, parent);
}

GameObject* ResourceLoader::LoadViewOfResource(const std::string& fullpath, GameObject* parent) {
  return Instantiate(Load<ViewTemplate>(fullpath), parent);
}

GameObject* ResourceLoader::Instantiate(const ViewTemplate& view, GameObject* parent) {
  if (view.Empty()) return nullptr;
  // A parent decides the world, so the new view joins the same one; the current world serves only
  // for roots.
  World* world = parent ? &parent->world() : World::Current();
  if (!world) return nullptr;
  return ViewRegistry::Instance().Instantiate(view.path, *world, parent);
}

}  // namespace tidebook
