/*
 * Gives the name by which the scheduler loads and recognises a scene; values outside the enum give
 * "None".
 */
#include "frame/eScene_Type.h"

namespace tidebook {

std::string SceneTypeName(eScene_Type scene) {
  switch (scene) {
    case eScene_Type::Main: return "Main";
    case eScene_Type::Ingame: return "Ingame";
    case eScene_Type::Empty: return "Empty";
    case eScene_Type::None: return "None";
  }
  return "None";
}

}  // namespace tidebook
