#pragma once

#include "engine/core/Component.h"

namespace tidebook {

class GameObject;
class Image;
class d_Chapter;

// The picture of one chapter in the chapter page's carousel; the page slides two of them.
class Item_Chapter : public Component {
 public:
  static Item_Chapter& Build(GameObject& node, float width, float height);

  Image* image_icon = nullptr;
  const d_Chapter* data = nullptr;

  void Initialize(const d_Chapter& chapter);
};

}  // namespace tidebook
