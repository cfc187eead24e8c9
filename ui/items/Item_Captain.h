#pragma once

#include "engine/core/Component.h"
#include "records/d_Sailor.h"

namespace tidebook {

class GameObject;
class Image;
class Label;
class Translation;
class l_Sailor;

// One card of the captain carousel: the class's picture and name on the left page, the
// captain's name and story on the right.
class Item_Captain : public Component {
 public:
  static constexpr float kWidth = 1832.0f;
  static constexpr float kHeight = 700.0f;
  // Lays the card out on node and gives its component.
  static Item_Captain& Build(GameObject& node);

  // A fresh captain of the row's class, proposed under the class's captain name.
  void Initialize(const l_Sailor& data);
  d_Sailor& Captain() { return captain_; }
  const l_Sailor* Table() const { return table_; }

  Image* image_captain = nullptr;
  Translation* text_class = nullptr;
  Label* text_name = nullptr;
  Translation* text_story = nullptr;

 private:
  d_Sailor captain_;
  const l_Sailor* table_ = nullptr;
};

}  // namespace tidebook
