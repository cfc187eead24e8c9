/*
 * Drives one figure through two nodes: the outer one holds its place, size and mirroring, and the
 * Body child holds the picture that the animation clips move. BuildView makes both along with the
 * animator's states, and Initialize then chooses the facing and the picture for a sailor or an
 * enemy. After that, SetTrigger starts motions, Change_PositonAndScale moves the outer node over
 * time, and the time getters tell callers how long the current clip still runs.
 */
#include "ui/deck/SailorController.h"

#include <cmath>
#include <memory>

#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/RoutineWaits.h"
#include "engine/core/World.h"
#include "engine/widgets/Image.h"
#include "frame/HashField.h"
#include "records/d_Sailor.h"
#include "services/utility/GameUtility.h"
#include "tables/l_Enemy.h"
#include "ui/frame/ResourceHelper.h"
#include "ui/frame/ViewBuilder.h"

namespace tidebook {

namespace {

std::shared_ptr<AnimationClip> Clip(const char* name, bool looping, float length,
                                    std::vector<std::pair<const char*, std::vector<Keyframe>>> tracks) {
  auto clip = std::make_shared<AnimationClip>(name, looping);
  // The tracks find their node by name, so this has to match the child that BuildView creates.
  for (auto& [property, keys] : tracks) clip->AddTrack("Body", property, std::move(keys));
  clip->SetLength(length);
  return clip;
}

// A figure's motions, all on its body so the figure's own place and mirroring stay the caller's.
void AddStates(Animator& anim) {
  // The keys are absolute places in the figure's box, and 100, 120 is the body's rest. Skill, for
  // one, takes y from 120 to 60 and back. A change to the body's place in BuildView has to be made
  // here too.
  constexpr float y = SailorController::kHeight / 2;
  anim.AddState("Idle", Clip("Idle", true, 2.4f, {{"position.y", {{0, y}, {1.2f, y - 6, Ease::InOutQuad}, {2.4f, y}}}}));
  anim.AddState("Ready", Clip("Ready", true, 1.0f, {{"position.y", {{0, y + 4}, {0.5f, y - 2}, {1.0f, y + 4}}}}));
  anim.AddState("Attack", Clip("Attack", false, 0.5f, {{"position.x", {{0, 100}, {0.2f, 60}, {0.5f, 100}}}}));
  anim.AddState("Skill", Clip("Skill", false, 0.7f, {{"position.y", {{0, y}, {0.3f, y - 60}, {0.7f, y}}}}));
  anim.AddState("Defence", Clip("Defence", false, 0.5f, {{"position.x", {{0, 100}, {0.2f, 124}, {0.5f, 100}}}}));
  anim.AddState("Down", Clip("Down", false, 0.4f, {{"rotation", {{0, 0}, {0.4f, 80}}}, {"position.y", {{0, y}, {0.4f, y + 70}}}}));
  for (const char* state : {"Idle", "Ready", "Attack", "Skill", "Defence", "Down"}) {
    // State and trigger share one name, so a new motion needs its state added above and its name
    // in this list.
    anim.AddTransitionFromAny(state, state);
  }
  // Down is left out on purpose of the return to Idle: the figure stays lying until another
  // trigger comes.
  for (const char* state : {"Attack", "Skill", "Defence"}) anim.AddTransitionOnEnd(state, "Idle");
}

}  // namespace

void SailorController::BuildView(GameObject& view) {
  view.transform().size = {kWidth, kHeight};
  SailorController& figure = view.AddComponent<SailorController>();
  figure.tran = &view;
  GameObject& body = view.CreateChild("Body");
  body.transform().size = {kWidth, kHeight};
  body.transform().position = {kWidth / 2, kHeight / 2};
  body.transform().anchor = {0, 0};
  Image& picture = body.AddComponent<Image>();
  picture.preserve_aspect = true;
  picture.SetRaycastTarget(false);
  figure.renderers.push_back(&picture);
  figure.anim = &view.AddComponent<Animator>();
  AddStates(*figure.anim);
}

void SailorController::Initialize(const d_Sailor& sailor, bool is_right) {
  type = sailor.Type();
  asset_name = sailor.AssetName();
  // An enemy's drawing left from an earlier use would otherwise win over the sailor's in
  // ApplyLook.
  enemy_asset.clear();
  Face(is_right);
  ApplyLook();
}

void SailorController::Initialize(const l_Enemy& enemy, bool is_right) {
  type = enemy.EnemyClassType();
  asset_name = enemy.EnemyAsset();
  enemy_asset = asset_name;
  Face(is_right);
  ApplyLook();
}

void SailorController::Face(bool is_right) {
  Vector2& scale = gameObject().transform().scale;
  // Taking the size without its sign makes repeated calls harmless: a scale of 1.2 turned right is
  // -1.2 however often it is asked for.
  scale.x = std::fabs(scale.x) * (is_right ? -1.0f : 1.0f);
}

void SailorController::ApplyLook() {
  // Looks are tried from the most fitting down: the enemy's or class's figure, then the sailor
  // texture, then the portrait. An empty picture or a placeholder counts as not found.
  Picture look = enemy_asset.empty() ? ResourceHelper::Load_ClassFigure(type)
                                     : ResourceHelper::Load_EnemyFigure(enemy_asset, type);
  if (!look.Empty() && !look.placeholder) {
    for (Image* part : renderers) part->SetPicture(look);
    return;
  }
  look = ResourceHelper::Load_SailorTexture(type, asset_name);
  // Without a material of its own the figure is drawn as the sailor's portrait.
  if (look.Empty() || look.placeholder) look = ResourceHelper::Load_SailorIcon(asset_name);
  for (Image* part : renderers) part->SetPicture(look);
}

void SailorController::SetTrigger(eBattleBehavior behavior) {
  switch (behavior) {
    case eBattleBehavior::Attack: SetTrigger(HashField::Attack); break;
    case eBattleBehavior::Skill: SetTrigger(HashField::Skill); break;
    // Any behavior other than Attack and Skill is shown as Defence.
    default: SetTrigger(HashField::Defence); break;
  }
}

void SailorController::SetTrigger(std::int32_t hash) {
  if (anim) anim->SetTrigger(hash);
}

void SailorController::Change_PositonAndScale(float time, Vector2 pos, float scale) {
  // Two moves at once would both write the transform, so the new one replaces the old and starts
  // from wherever that had got to.
  StopAllRoutines();
  StartRoutine(MoveTo(time, pos, scale));
}

Routine SailorController::MoveTo(float time, Vector2 pos, float scale) {
  Transform& transform = gameObject().transform();
  const Vector2 start_pos = transform.position;
  const Vector2 start_scale = transform.scale;
  // The mirroring stays with the figure while it grows or shrinks.
  const Vector2 end_scale{start_scale.x < 0 ? -scale : scale, scale};
  float elapsed = 0.0f;
  // A time of zero or less skips the loop, which also avoids the division, and the figure lands at
  // its end place at once.
  while (elapsed < time) {
    elapsed += static_cast<float>(gameObject().world().clock().DeltaSeconds());
    const double value = elapsed / time;
    const auto at = GameUtility::Linear({start_pos.x, start_pos.y}, {pos.x, pos.y}, value);
    const auto size = GameUtility::Linear({start_scale.x, start_scale.y}, {end_scale.x, end_scale.y}, value);
    transform.position = {at.x, at.y};
    transform.scale = {size.x, size.y};
    co_await NextFrame();
  }
  // The last step seldom falls exactly on the end, as elapsed may pass time, so the end values are
  // set outright.
  transform.position = pos;
  transform.scale = end_scale;
}

float SailorController::Get_CurAnimationFullTime() const {
  const AnimationClip* clip = anim ? anim->CurrentClip() : nullptr;
  return clip ? clip->Length() : 0.0f;
}

float SailorController::Get_CurAnimationCurTime() const {
  if (!anim || !anim->CurrentClip()) return 0.0f;
  const float normalized = anim->NormalizedTime();
  // A looping clip at 2.25 is a quarter through its third loop and gives 0.25; a clip that plays
  // once stays at 1 after its end.
  return anim->CurrentClip()->looping() ? normalized - std::floor(normalized) : std::fmin(normalized, 1.0f);
}

float SailorController::Get_NextAnimationTime() const {
  // An Attack clip of 0.5 seconds that is 0.4 of the way through has 0.3 seconds left. Without a
  // clip the result is 0.
  return Get_CurAnimationFullTime() * (1.0f - Get_CurAnimationCurTime());
}

}  // namespace tidebook
