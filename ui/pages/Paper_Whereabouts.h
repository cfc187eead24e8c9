#pragma once

#include "ui/frame/Paper_Base.h"

namespace tidebook {

class GameObject;

// Says where the current story stands, in port or at sea, for as long as the port and sail
// pages are not part of the game; its button goes back to the title.
class Paper_Whereabouts : public Paper_Base {
 public:
  static void BuildView(GameObject& view);
  void RefreshPaper() override;

 private:
  GameObject* content_ = nullptr;
};

}  // namespace tidebook
