#pragma once

#include <string>

#include "engine/render/Color.h"
#include "engine/render/Texture.h"

namespace tidebook {

// What a picture path resolves to: a game-icons silhouette (rasterised at the size it is drawn)
// or a ready texture, with the tint its art entry gives. Empty when nothing is there.
struct Picture {
  std::string icon;
  TexturePtr texture;
  Color tint = colors::White;
  // Set for a picture path without an art entry: drawn as a visible stand-in.
  bool placeholder = false;

  bool Empty() const { return icon.empty() && !texture && !placeholder; }
};

}  // namespace tidebook
