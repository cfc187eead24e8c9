#pragma once

#include <string>

#include "engine/render/Picture.h"
#include "ui/frame/ViewTemplate.h"

namespace tidebook {

class GameObject;

// Loads from the game's resources by path: view templates from the view registry, pictures
// and materials from the art library. Nothing stored at a path gives none.
class ResourceLoader {
 public:
  template <typename T>
  static T Load(const std::string& path);

  // folder path + "/" + name; none on any failure.
  static GameObject* LoadViewOfResource(const std::string& name, const std::string& path,
                                        GameObject* parent = nullptr);
  // A new instance of the template at fullpath, under parent (a new root without one).
  static GameObject* LoadViewOfResource(const std::string& fullpath, GameObject* parent = nullptr);
  static GameObject* Instantiate(const ViewTemplate& view, GameObject* parent = nullptr);
};

template <>
Picture ResourceLoader::Load<Picture>(const std::string& path);
template <>
ViewTemplate ResourceLoader::Load<ViewTemplate>(const std::string& path);

}  // namespace tidebook
