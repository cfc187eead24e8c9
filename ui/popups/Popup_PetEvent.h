#pragma once

#include <array>

#include "tables/e_Language.h"
#include "ui/frame/Popup_Base.h"

namespace tidebook {

class GameObject;
class Image;
class Label;
class d_Pet;

// The pet's gift: what it brings this time, paid out once the player has watched an advert.
class Popup_PetEvent : public Popup_Base {
 public:
  static constexpr e_Language kWatchAdvert{40331};
  static void BuildView(GameObject& view);

  const d_Pet* pet = nullptr;
  Image* image_pet = nullptr;
  // One icon per gift kind, in ePetEvent order.
  std::array<GameObject*, 4> obj_icons{};
  Label* text_amount = nullptr;

  // Draws the gift (gold in port) and keeps the pet.
  void setup_base();
  void setup_ui();
  void OnClick_Ad();
  void callback_ad();
};

}  // namespace tidebook
