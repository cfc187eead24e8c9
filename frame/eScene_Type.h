#pragma once

#include <string>

namespace tidebook {

// The scenes of the game; the scene to load is the value's name.
enum class eScene_Type { Main = 0, Ingame = 1, Empty = 2, None = 3 };

std::string SceneTypeName(eScene_Type scene);

}  // namespace tidebook
