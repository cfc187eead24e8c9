#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Component.h"

namespace tidebook {

class AnimationClip;
class Animator;
class GameObject;

// The pet's figure: one short animation in port (it trots along the quay) and one at sea (it
// perches on the rail), and a tap that asks for its gift.
class PetController : public Component {
 public:
  static constexpr float kSize = 200.0f;
  // The figures the game ships, one per pet asset name.
  static constexpr std::array<const char*, 5> kFigures = {"ShipCat", "Parrot", "Monkey", "Gull", "Tortoise"};
  // Lays out the figure of a pet asset on view (its template under "Prefabs/UI/Pet/").
  static void BuildFigure(GameObject& view, const std::string& asset_name);

  Animator* anim = nullptr;
  std::shared_ptr<const AnimationClip> clip_port;
  std::shared_ptr<const AnimationClip> clip_sail;
  bool is_sailing = false;
  std::string state_name = "Port";
  std::function<void()> on_click_handler;

  float GetAnimLength() const;
  // Plays the place's animation from this many seconds in.
  void Play(float time);
  void OnClick_Pet();

  void OnEnable() override;
};

}  // namespace tidebook
