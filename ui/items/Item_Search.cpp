/*
 * Builds a card that hides a find or an empty spot under a cover, and runs its turning. Build
 * makes the nodes once; Initialize then deals the card, fixing its content before any click.
 * OnClick reports the turn to the game manager and starts a routine that plays the cover
 * animation, reveals the front, waits and refreshes the popup. Show_Opened reaches the same
 * revealed state without animation or a spent turn.
 */
#include "ui/items/Item_Search.h"

#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/anim/ParticleEmitter.h"
#include "engine/core/GameObject.h"
#include "engine/core/RoutineWaits.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Panel.h"
#include "frame/InGameManager.h"
#include "records/d_Event.h"
#include "ui/events/EventViewHost.h"
#include "ui/events/Event_Search.h"
#include "ui/frame/ResourceHelper.h"
#include "ui/frame/ViewBuilder.h"

namespace tidebook {

namespace {

constexpr float kFrontIcon = 104.0f;
constexpr float kCoverInset = 6.0f;

// The cover lifts a little and turns on its upright axis until it is edge-on.
std::shared_ptr<const AnimationClip> UncoverClip() {
  // The width shrinks from 1 to 0 over 0.36 seconds while the height peaks at 1.08 halfway.
  // play_uncover waits for this clip's length, so moving the last key also moves the reveal.
  auto clip = std::make_shared<AnimationClip>("Uncover", false);
  clip->AddTrack("", "scale.x", {{0.0f, 1.0f, Ease::InQuad}, {0.36f, 0.0f}});
  clip->AddTrack("", "scale.y", {{0.0f, 1.0f, Ease::OutQuad}, {0.18f, 1.08f, Ease::InQuad}, {0.36f, 1.0f}});
  return clip;
}

// Uncover ends with scale.x at 0, so a card dealt again needs this clip to bring its cover back to
// full size.
std::shared_ptr<const AnimationClip> RestClip() {
  auto clip = std::make_shared<AnimationClip>("Rest", false);
  clip->AddTrack("", "scale.x", {{0.0f, 1.0f}});
  clip->AddTrack("", "scale.y", {{0.0f, 1.0f}});
  return clip;
}

// Sand and dust thrown up where there was nothing to find.
ParticleSettings Smoke() {
  ParticleSettings smoke;
  smoke.max_particles = 60;
  // On a card of 150 by 190 this gives an area of 90 by 57.
  smoke.area = {Item_Search::kWidth * 0.6f, Item_Search::kHeight * 0.3f};
  smoke.lifetime_min = 0.5f;
  smoke.lifetime_max = 0.9f;
  smoke.speed_min = 30.0f;
  smoke.speed_max = 90.0f;
  smoke.direction_degrees = -90.0f;
  smoke.spread_degrees = 140.0f;
  smoke.drag = 1.5f;
  smoke.size_start = 14.0f;
  smoke.size_end = 30.0f;
  smoke.colour_start = palette::FadedInk.WithAlpha(0.55f);
  smoke.colour_end = palette::Panel.WithAlpha(0.0f);
  return smoke;
}

// The middle of a card, where an effect stands.
GameObject& Centre(GameObject& parent, const std::string& name) {
  GameObject& node = parent.CreateChild(name);
  node.transform().size = {0, 0};
  return node;
}

}  // namespace

Item_Search& Item_Search::Build(GameObject& node) {
  node.transform().size = {kWidth, kHeight};
  Item_Search& item = node.AddComponent<Item_Search>();
  ViewBuilder::Node(node, "Front", 0, 0, kWidth, kHeight).AddComponent<Panel>(Panel::Look::Card);
  item.image_front = &ViewBuilder::Icon(node, "FrontIcon", "", palette::Ink, (kWidth - kFrontIcon) / 2,
                                        (kHeight - kFrontIcon) / 2, kFrontIcon);

  item.obj_find = &Centre(node, "Find");
  // Offsets count from the card's middle: -75 + 8 and -95 + 8 give -67 and -87, which puts the
  // gleam 8 inside the top left corner.
  ViewBuilder::Icon(*item.obj_find, "Gleam", "sparkles", palette::Brass, -kWidth / 2 + 8, -kHeight / 2 + 8, 44);
  item.ps_find = &item.obj_find->AddComponent<ParticleEmitter>(ParticleSettings::Sparks());
  item.obj_smoke = &Centre(node, "Smoke");
  item.ps_smoke = &item.obj_smoke->AddComponent<ParticleEmitter>(Smoke());

  // The cover is a node of its own, so the animator squeezes it while the front stays still, and
  // Reveal can switch it off whole.
  GameObject& cover = node.CreateChild("Cover");
  cover.transform().size = {kWidth, kHeight};
  item.obj_cover = &cover;
  Image& back = cover.AddComponent<Image>();
  back.color = palette::Ink;
  back.SetRaycastTarget(false);
  GameObject& inlay = ViewBuilder::Node(cover, "Inlay", kCoverInset, kCoverInset, kWidth - 2 * kCoverInset,
                                        kHeight - 2 * kCoverInset);
  Image& inlay_rule = inlay.AddComponent<Image>();
  inlay_rule.color = palette::Brass.WithAlpha(0.35f);
  inlay_rule.SetRaycastTarget(false);
  item.image_cover = &ViewBuilder::Icon(cover, "Icon", "", palette::Parchment, (kWidth - kFrontIcon) / 2,
                                        (kHeight - kFrontIcon) / 2, kFrontIcon);
  item.anim_uncover = UncoverClip();
  item.anim = &cover.AddComponent<Animator>();
  item.anim->AddState("Rest", RestClip());
  item.anim->AddState("Uncover", item.anim_uncover);

  item.button = &ViewBuilder::Node(node, "Button", 0, 0, kWidth, kHeight).AddComponent<Button>(Button::Look::Bare);
  item.button->onClick = [&item] { item.OnClick(); };
  return item;
}

// Deals the card afresh and must run before clicks count, since OnClick ignores a card without a
// view. It also clears the open state, so Show_Opened has to come after it.
void Item_Search::Initialize(Event_Search& search_view, int idx, bool treasure) {
  view = &search_view;
  index = idx;
  is_treasure = treasure;
  is_open = false;
  is_turning = false;
  // A turn still running from the previous deal would otherwise reveal the new card and refresh
  // the popup.
  StopAllRoutines();
  image_front->SetPicture(ResourceHelper::Load_Icon(treasure ? "Search/SearchTreasure" : "Search/SearchEmpty"));
  image_cover->SetPicture(search_view.CoverPicture());
  image_cover->gameObject().transform().size = {kFrontIcon, kFrontIcon};
  obj_cover->GetComponent<Image>()->color = search_view.CoverColor();
  obj_cover->SetActive(true);
  anim->Play("Rest");
  obj_smoke->SetActive(false);
  obj_find->SetActive(false);
}

void Item_Search::Show_Opened() {
  is_open = true;
  Reveal(false);
}

void Item_Search::OnClick() {
  // One card can be turned only once per deal, and none once the view reports the search finished.
  if (!view || is_open || view->Is_Finish()) return;
  // Both flags are set before the action runs, so whatever it triggers already finds this card
  // open and turning.
  is_open = true;
  is_turning = true;
  InGameManager::I()->ActionEventSearch(index);
  StartRoutine(play_uncover());
}

Routine Item_Search::play_uncover() {
  anim->Play("Uncover");
  co_await WaitSeconds{anim_uncover->Length()};
  Reveal(true);
  co_await WaitSeconds{kRevealSeconds};
  // Cleared before the refresh, so the popup sees a card that has settled.
  is_turning = false;
  view->popup->Refresh();
}

// Smoke and find exclude each other, chosen by is_treasure. Without the effect the right node is
// still switched on, but no burst is fired, as for a card opened earlier.
void Item_Search::Reveal(bool with_effect) {
  obj_cover->SetActive(false);
  obj_smoke->SetActive(!is_treasure);
  obj_find->SetActive(is_treasure);
  if (!with_effect) return;
  if (is_treasure) ps_find->Burst(60);
  else ps_smoke->Burst(24);
}

}  // namespace tidebook
