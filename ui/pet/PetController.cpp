/*
 * Builds the pet's figure and plays its animation for port or sea. BuildFigure sets up a tappable
 * body with a picture on it, and an Animator with one state for each place. OnEnable picks the
 * state from the current story, so the figure must be enabled before Play is called. GetAnimLength
 * tells the scheduler how long a show lasts, and a tap is passed on through on_click_handler.
 */
#include "ui/pet/PetController.h"

#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/anim/Easing.h"
#include "engine/core/GameObject.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "frame/GameManager.h"
#include "records/d_Story.h"
#include "rules/DataController.h"
#include "ui/frame/ResourceHelper.h"
#include "ui/frame/ViewBuilder.h"

namespace tidebook {

namespace {

// In port the pet trots in from the left, sits a while, hops once and trots off again.
std::shared_ptr<const AnimationClip> PortClip() {
  // The pet comes in from 260 to the left within 1.2 seconds and leaves to the right between 4.8
  // and 6.0. Since y grows downwards, the -40 at 2.9 seconds is the top of the hop, which lands at
  // 3.2.
  auto clip = std::make_shared<AnimationClip>("Port", false);
  clip->AddTrack("Body", "position.x", {{0.0f, -260.0f, Ease::OutQuad}, {1.2f, 0.0f}, {4.8f, 0.0f, Ease::InQuad},
                                        {6.0f, 260.0f}});
  clip->AddTrack("Body", "position.y", {{0.0f, 0.0f}, {2.6f, 0.0f, Ease::OutQuad}, {2.9f, -40.0f, Ease::InQuad},
                                        {3.2f, 0.0f}, {6.0f, 0.0f}});
  // The horizontal and vertical scale tracks use equal keys, so the figure grows and shrinks
  // without being stretched. Change them together.
  clip->AddTrack("Body", "scale.x", {{0.0f, 0.0f, Ease::OutQuad}, {0.4f, 1.0f}, {5.6f, 1.0f, Ease::InQuad},
                                     {6.0f, 0.0f}});
  clip->AddTrack("Body", "scale.y", {{0.0f, 0.0f, Ease::OutQuad}, {0.4f, 1.0f}, {5.6f, 1.0f, Ease::InQuad},
                                     {6.0f, 0.0f}});
  return clip;
}

// At sea it lands on the rail, sways with the ship and flies off.
std::shared_ptr<const AnimationClip> SailClip() {
  auto clip = std::make_shared<AnimationClip>("Sail", false);
  clip->AddTrack("Body", "position.y", {{0.0f, -200.0f, Ease::OutQuad}, {0.8f, 0.0f}, {5.2f, 0.0f, Ease::InQuad},
                                        {6.0f, -200.0f}});
  // The sway begins at 0.8 seconds, when the landing ends, and is back at 0 by 4.8, before the
  // take-off at 5.2.
  clip->AddTrack("Body", "rotation", {{0.8f, 0.0f, Ease::InOutQuad}, {1.8f, -8.0f, Ease::InOutQuad},
                                      {2.8f, 8.0f, Ease::InOutQuad}, {3.8f, -8.0f, Ease::InOutQuad},
                                      {4.8f, 0.0f}});
  clip->AddTrack("Body", "scale.x", {{0.0f, 0.0f, Ease::OutQuad}, {0.5f, 1.0f}, {5.5f, 1.0f, Ease::InQuad},
                                     {6.0f, 0.0f}});
  clip->AddTrack("Body", "scale.y", {{0.0f, 0.0f, Ease::OutQuad}, {0.5f, 1.0f}, {5.5f, 1.0f, Ease::InQuad},
                                     {6.0f, 0.0f}});
  return clip;
}

// Without a game, controller or story the answer is false, which selects the port animation.
bool StoryAtSea() {
  GameManager* game = GameManager::I();
  const DataController* controller = game ? game->DataController() : nullptr;
  const d_Story* story = controller ? controller->cur_story() : nullptr;
  return story && story->Is_Sailing();
}

}  // namespace

void PetController::BuildFigure(GameObject& view, const std::string& asset_name) {
  view.transform().size = {kSize, kSize};
  PetController& pet = view.AddComponent<PetController>();
  // The clip tracks address this child by its name, so "Body" must match the name used in both
  // clips.
  GameObject& body = view.CreateChild("Body");
  body.transform().size = {kSize, kSize};
  // The pivot lies at the middle of the lower edge, so scaling and swaying turn about the feet
  // rather than the centre.
  body.transform().pivot = {0.5f, 1.0f};
  body.transform().anchor = {0.5f, 1.0f};
  Button& button = body.AddComponent<Button>(Button::Look::Bare);
  button.onClick = [&pet] { pet.OnClick_Pet(); };
  Image& picture = ViewBuilder::Node(body, "Picture", 0, 0, kSize, kSize).AddComponent<Image>();
  picture.SetPicture(ResourceHelper::Load_PetIcon(asset_name));
  picture.preserve_aspect = true;
  // The picture covers the body, so it lets touches through to the button there.
  picture.SetRaycastTarget(false);
  pet.clip_port = PortClip();
  pet.clip_sail = SailClip();
  pet.anim = &view.AddComponent<Animator>();
  pet.anim->AddState("Port", pet.clip_port);
  pet.anim->AddState("Sail", pet.clip_sail);
}

void PetController::OnEnable() {
  is_sailing = StoryAtSea();
  state_name = is_sailing ? "Sail" : "Port";
}

float PetController::GetAnimLength() const {
  // Asks the story afresh instead of using is_sailing, so the length can be read before the figure
  // has ever been enabled.
  const std::shared_ptr<const AnimationClip>& clip = StoryAtSea() ? clip_sail : clip_port;
  return clip ? clip->Length() : 0.0f;
}

void PetController::Play(float time) {
  const float length = GetAnimLength();
  // The animator takes a fraction of the clip, not seconds: 1.5 seconds into a 6-second clip gives
  // 0.25. A zero length would divide by zero, so it starts at 0.
  anim->Play(state_name, length > 0.0f ? time / length : 0.0f);
}

void PetController::OnClick_Pet() {
  if (on_click_handler) {
    // Calls a copy, so the running function survives even if the handler replaces on_click_handler
    // or brings about the end of this figure.
    std::function<void()> handler = on_click_handler;
    handler();
  }
}

}  // namespace tidebook
