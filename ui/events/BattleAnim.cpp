/*
 * Plays one battle turn on a small stage: the camera zooms in, the blow lands with its marks and
 * sparks, and the camera zooms out again. The zoom is made by moving the scenery and both fighters
 * between two sets of anchors, one at rest and one close up, while the blow's clips swing the
 * close-up anchors beneath them. Build has to come first, then Play starts each turn. Is_Finish is
 * false while a turn runs, and ResetStage, which ends the turn, sets it again.
 */
#include "ui/events/BattleAnim.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>

#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/anim/Motion.h"
#include "engine/anim/ParticleEmitter.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjectSpace.h"
#include "engine/core/RoutineWaits.h"
#include "engine/core/World.h"
#include "engine/render/Mask.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Panel.h"
#include "tables/l_DuelSkills.h"
#include "ui/deck/SailorController.h"
#include "ui/frame/ViewBuilder.h"

namespace tidebook {

namespace {

constexpr float kFigureY = BattleAnim::kFigureY;
constexpr Vector2 kBackgroundAt{BattleAnim::kWidth / 2, BattleAnim::kHeight / 2};
constexpr Vector2 kBackgroundZoomAt{BattleAnim::kWidth / 2, BattleAnim::kHeight / 2 + 14};
constexpr Vector2 kPlayerAt{BattleAnim::kPlayerX, kFigureY};
constexpr Vector2 kEnemyAt{BattleAnim::kEnemyX, kFigureY};
// The fighters' close-up places mirror each other, 300 units in from either side.
constexpr Vector2 kPlayerZoomAt{300.0f, kFigureY - 6};
constexpr Vector2 kEnemyZoomAt{BattleAnim::kWidth - 300.0f, kFigureY - 6};
constexpr float kMarkerSize = 88.0f;
constexpr float kClipLength = 0.6f;

// A point on the stage that things are put under; the clips swing its one child.
GameObject& Anchor(GameObject& stage, const std::string& name, Vector2 at) {
  GameObject& anchor = ViewBuilder::Node(stage, name, at.x, at.y, 0, 0);
  ViewBuilder::Node(anchor, "Swing", 0, 0, 0, 0);
  // The inner node is returned, so the anchor fields of BattleAnim hold the swings and not the
  // placed points. That is why their rest is 0, 0 wherever the anchor stands.
  return *anchor.FindChild("Swing");
}

// What the camera moves: centred on its anchor.
GameObject& Mover(GameObject& parent, const std::string& name, float w, float h) {
  GameObject& mover = parent.CreateChild(name);
  mover.transform().size = {w, h};
  return mover;
}

GameObject& Marker(GameObject& stage, const std::string& name, const char* icon, Color tint, Vector2 at) {
  // The place given is the marker's centre, while Icon takes the top left corner, 44 units up and
  // to the left.
  return ViewBuilder::Icon(stage, name, icon, tint, at.x - kMarkerSize / 2, at.y - kMarkerSize / 2, kMarkerSize)
      .gameObject();
}

// The blow's damage on a slip of parchment over the struck figure, readable over anything.
Label& DamageText(GameObject& stage, const std::string& name, Vector2 at) {
  GameObject& slip = ViewBuilder::Node(stage, name, at.x - 100, at.y - 40, 200, 80);
  slip.AddComponent<Panel>(Panel::Look::Inset);
  TextStyle style = ViewBuilder::LineStyle(type_size::Title, FontFace::GothicBold, TextAlign::Center, palette::SignalRed);
  style.vertical_align = TextVerticalAlign::Middle;
  return ViewBuilder::Text(slip, "Value", "", style, 8, 0, 184, 80);
}

ParticleEmitter& HitEffect(GameObject& stage, const std::string& name, Vector2 at) {
  ParticleSettings sparks = ParticleSettings::Sparks();
  sparks.spread_degrees = 360.0f;
  sparks.size_start = 9.0f;
  sparks.size_end = 2.0f;
  GameObject& node = ViewBuilder::Node(stage, name, at.x, at.y, 0, 0);
  return node.AddComponent<ParticleEmitter>(sparks, static_cast<std::uint32_t>(name.size()));
}

// The swing of a turn's blow: the striker lunges at the other, who reels back, and the deck
// jolts. Keys end where they start so the held end pose is the resting one.
std::shared_ptr<const AnimationClip> BlowClip(const char* name, bool left_strikes) {
  // The sign carries the direction: a blow from the left moves both fighters to the right, one
  // from the right moves both to the left.
  const float toward = left_strikes ? 1.0f : -1.0f;
  // These paths must match the names that Build gives the close-up anchors and Anchor gives their
  // child; the resting anchors are not touched by a blow.
  const std::string striker = left_strikes ? "ZoomPlayer/Swing" : "ZoomEnemy/Swing";
  const std::string struck = left_strikes ? "ZoomEnemy/Swing" : "ZoomPlayer/Swing";
  auto clip = std::make_shared<AnimationClip>(name, false);
  clip->AddTrack(striker, "position.x", {{0, 0, Ease::OutQuad}, {0.14f, 90 * toward, Ease::InOutQuad}, {0.45f, 0}});
  clip->AddTrack(striker, "rotation", {{0, 0}, {0.14f, 6 * toward, Ease::InOutQuad}, {0.45f, 0}});
  // The struck figure holds still until 0.14, when the lunge is at its furthest, then is thrown
  // back 46 units by 0.26 and returns by the clip's end.
  clip->AddTrack(struck, "position.x", {{0, 0}, {0.14f, 0, Ease::OutQuad}, {0.26f, 46 * toward, Ease::InOutQuad}, {kClipLength, 0}});
  clip->AddTrack(struck, "rotation", {{0, 0}, {0.14f, 0, Ease::OutQuad}, {0.26f, 9 * toward, Ease::InOutQuad}, {kClipLength, 0}});
  // The jolt starts at the same 0.14 and dies away in ever smaller steps: 8, -6, 3, 0.
  clip->AddTrack("ZoomBackground/Swing", "position.y",
                 {{0, 0}, {0.14f, 0}, {0.18f, 8}, {0.24f, -6}, {0.3f, 3}, {0.36f, 0}});
  clip->SetLength(kClipLength);
  return clip;
}

int HitCount(eBattleBehavior behavior, const l_DuelSkills* skill) {
  if (behavior == eBattleBehavior::Attack) return 1;
  if (behavior == eBattleBehavior::Skill && skill && skill->Have_Type(e_SkillEffectType::Attack)) {
    // A skill that attacks lands at least once: points of 3 give three hits, points of 0 still
    // give one. Skills without an attack effect, and other behaviors, give none.
    return std::max(1, skill->Get_YPoint(e_SkillEffectType::Attack));
  }
  return 0;
}

// Puts object under a new parent where it stands now on the stage. Anchors are unscaled points,
// so only the place and the turn carry over.
void Reparent(GameObject& object, GameObject& parent) {
  // The place has to be read before SetParent, since it depends on the old parent.
  const Vector2 at = ObjectSpace::LocalToCanvas(object).Apply({0, 0});
  // The parents' turns are exchanged so the object looks unturned by the move: one at 0 under a
  // swing turned by 6 gets 6 under a parent at 0.
  const float turned = object.transform().rotation_degrees + object.parent()->transform().rotation_degrees -
                       parent.transform().rotation_degrees;
  object.SetParent(&parent);
  object.transform().position = ObjectSpace::CanvasToLocal(parent, at);
  object.transform().rotation_degrees = turned;
}

}  // namespace

BattleAnim& BattleAnim::Build(GameObject& node) {
  node.transform().size = {kWidth, kHeight};
  node.AddComponent<Mask>();
  BattleAnim& stage = node.AddComponent<BattleAnim>();

  stage.anchor_background = &Anchor(node, "Background", kBackgroundAt);
  stage.zoom_background = &Anchor(node, "ZoomBackground", kBackgroundZoomAt);
  stage.tran_background = &Mover(*stage.anchor_background, "Scenery", kWidth, kHeight);
  stage.image_background = &ViewBuilder::Node(*stage.tran_background, "Sky", 0, 0, kWidth, kHeight).AddComponent<Image>();
  stage.image_background->SetRaycastTarget(false);
  // The fighters stand over the scenery's see-through colours: shades, drawn again as they move.
  ViewBuilder::Shade(*stage.tran_background, "Sea", 0, kHeight - 96, kWidth, 96, palette::Sea.WithAlpha(0.22f));
  stage.image_background_icon = &ViewBuilder::Icon(*stage.tran_background, "Ship", "", palette::Ink,
                                                   kWidth / 2 - 230, 10, 460);
  // Drawn again wherever the fighters move over it.
  stage.image_background_icon->tint_in_raster = true;
  ViewBuilder::Shade(*stage.tran_background, "Deck", 0, kHeight - 30, kWidth, 30, palette::Desk.WithAlpha(0.55f));

  // Built after both background anchors and before the fighters' anchors, so it darkens the
  // scenery at either zoom and leaves the fighters bright.
  Image& backdrop = ViewBuilder::Block(node, "Backdrop", 0, 0, kWidth, kHeight, palette::Night.WithAlpha(0.35f));
  stage.obj_backdrop = &backdrop.gameObject();
  stage.obj_backdrop->SetActive(false);

  stage.anchor_player = &Anchor(node, "Player", kPlayerAt);
  stage.anchor_enemy = &Anchor(node, "Enemy", kEnemyAt);
  stage.zoom_player = &Anchor(node, "ZoomPlayer", kPlayerZoomAt);
  stage.zoom_enemy = &Anchor(node, "ZoomEnemy", kEnemyZoomAt);
  // The holders have no size of their own, so a fighter's place is simply that of its anchor.
  stage.tran_player = &Mover(*stage.anchor_player, "Fighter", 0, 0);
  stage.tran_enemy = &Mover(*stage.anchor_enemy, "Opponent", 0, 0);

  stage.hit_left = &HitEffect(node, "HitLeft", {kPlayerZoomAt.x + 30, kFigureY - 60});
  stage.hit_right = &HitEffect(node, "HitRight", {kEnemyZoomAt.x - 30, kFigureY - 60});
  constexpr float kBeside = 240.0f;
  // The marks stand on the outer side of each close-up fighter. On the left that is 300 - 240 =
  // 60, so a mark covers 16 to 104.
  stage.obj_evade_left = &Marker(node, "EvadeLeft", "dodge", palette::Sea, {kPlayerZoomAt.x - kBeside, 170});
  stage.obj_evade_right = &Marker(node, "EvadeRight", "dodge", palette::Sea, {kEnemyZoomAt.x + kBeside, 170});
  stage.obj_counter_left =
      &Marker(node, "CounterLeft", "sword-clash", palette::Brass, {kPlayerZoomAt.x - kBeside, 260});
  stage.obj_counter_right =
      &Marker(node, "CounterRight", "sword-clash", palette::Brass, {kEnemyZoomAt.x + kBeside, 260});
  stage.text_damage_left = &DamageText(node, "DamageLeft", {kPlayerZoomAt.x, 104});
  stage.text_damage_right = &DamageText(node, "DamageRight", {kEnemyZoomAt.x, 104});
  // The label's parent is the slip of parchment, so switching it takes the paper and the number
  // together.
  stage.obj_damage_left = stage.text_damage_left->gameObject().parent();
  stage.obj_damage_right = stage.text_damage_right->gameObject().parent();

  stage.clip_left_attack = BlowClip("Battle LeftAttack", true);
  stage.clip_right_attack = BlowClip("Battle RightAttack", false);
  stage.anim = &node.AddComponent<Animator>();
  // A clip without tracks: playing it takes the animator off a blow without moving anything
  // itself.
  stage.anim->AddState("Rest", std::make_shared<AnimationClip>("Rest", false));
  stage.anim->AddState("Battle LeftAttack", stage.clip_left_attack);
  stage.anim->AddState("Battle RightAttack", stage.clip_right_attack);
  stage.HideMarkers();
  return stage;
}

void BattleAnim::Play(const d_Battle& battle) {
  // The old turn has to stop first, or it would go on moving the stage after the reset.
  StopAllRoutines();
  ResetStage();
  // Set after ResetStage, which turns it to true.
  Is_Finish = false;
  StartRoutine(play_turn(battle));
}

void BattleAnim::ResetStage() {
  HideMarkers();
  obj_backdrop->SetActive(false);
  // Taken off the blow before the swings are straightened below, so that the clip doesn't write
  // over them.
  anim->Play("Rest");
  // A turn broken off in mid-blow leaves these swings displaced. They are the three nodes that the
  // blow clips move.
  for (GameObject* anchor : {zoom_background, zoom_player, zoom_enemy}) {
    anchor->transform().position = {0, 0};
    anchor->transform().rotation_degrees = 0;
  }
  const auto settle = [](GameObject& object, GameObject& anchor) {
    object.SetParent(&anchor);
    object.transform().position = {0, 0};
    object.transform().scale = {1, 1};
    object.transform().rotation_degrees = 0;
  };
  // Whatever the zoom had reached, the scenery and fighters go back under their resting anchors at
  // full rest. Doing this outright lets a turn be cut short at any point.
  settle(*tran_background, *anchor_background);
  settle(*tran_player, *anchor_player);
  settle(*tran_enemy, *anchor_enemy);
  Is_Finish = true;
}

// Runs the whole turn in order: zoom in, show the outcome, wait for the blow, zoom out, reset. The
// battle is taken by value because the routine goes on after Play has returned, when the caller's
// record may be gone.
Routine BattleAnim::play_turn(d_Battle battle) {
  co_await zoom(true);

  obj_backdrop->SetActive(true);
  // Either side may have no figure; the rest of the turn plays without it.
  if (player) player->SetTrigger(battle.player_behavior);
  if (enemy) enemy->SetTrigger(battle.enemy_behavior);
  obj_evade_left->SetActive(battle.player_evade);
  obj_evade_right->SetActive(battle.enemy_evade);
  const bool counter = battle.battle_state == eBattleState::CountAttack;
  // Damage above zero is dealt by the player and below zero by the enemy, so the counter mark goes
  // to the side that struck. A counter of exactly 0 is marked on the left.
  obj_counter_left->SetActive(counter && battle.damage >= 0);
  obj_counter_right->SetActive(counter && battle.damage < 0);
  // The sign tells the side and is not shown: a damage of 5 reads "-5" on the right slip, and -5
  // reads "-5" on the left. At 0 neither slip is shown.
  const std::string shown = "-" + std::to_string(std::abs(battle.damage));
  obj_damage_left->SetActive(battle.damage < 0);
  obj_damage_right->SetActive(battle.damage > 0);
  text_damage_left->SetText(shown);
  text_damage_right->SetText(shown);
  // Started without being awaited, so the sparks and shakes run alongside the blow clip.
  StartRoutine(play_hits(HitCount(battle.player_behavior, battle.t_active_skill),
                         HitCount(battle.enemy_behavior, battle.t_enemy_skill)));
  // Without damage no one lunges; the stage just holds for wait_time so the poses and marks can be
  // seen.
  if (battle.damage != 0) {
    const bool left_lands = battle.damage > 0;
    anim->Play(left_lands ? "Battle LeftAttack" : "Battle RightAttack");
    co_await WaitSeconds{(left_lands ? clip_left_attack : clip_right_attack)->Length()};
  } else {
    co_await WaitSeconds{wait_time};
  }
  // The darkening goes before the camera pulls back, while the marks and slips stay until
  // ResetStage.
  obj_backdrop->SetActive(false);

  co_await zoom(false);
  // Called from within the running turn, so ResetStage itself must not stop routines; Play does
  // that separately.
  ResetStage();
}

Routine BattleAnim::play_hits(int player_hits, int enemy_hits) {
  // Both sides' hits share the same beats: with 3 against 1, the first beat strikes both figures
  // and the next two strike the enemy alone.
  const int steps = std::max(player_hits, enemy_hits);
  for (int i = 0; i < steps; ++i) {
    if (i < player_hits) Hit(*hit_right, enemy);
    if (i < enemy_hits) Hit(*hit_left, player);
    co_await WaitSeconds{attack_interval};
  }
}

void BattleAnim::Hit(ParticleEmitter& effect, SailorController* struck) {
  effect.Burst(18);
  // The shake takes nine tenths of the interval, so it is over before the next beat shakes the
  // same figure. The sparks fly even when there is no figure.
  if (struck) Motion::Shake(struck->gameObject(), 7.0f, attack_interval * 0.9);
}

// Moves the scenery and both fighters to the close-up anchors, or back to the resting ones, over
// scale_time. Each object changes parent first without a visible jump, and the distance left to
// the new anchor is then shrunk to nothing.
Routine BattleAnim::zoom(bool in) {
  struct Move {
    GameObject* object;
    Vector2 from_position;
    float from_scale;
    float from_rotation;
    float to_scale;
  };
  GameObject* const objects[] = {tran_background, tran_player, tran_enemy};
  // Objects, targets and scales are matched by index, so the three lists must keep the same order.
  GameObject* const targets[] = {in ? zoom_background : anchor_background, in ? zoom_player : anchor_player,
                                 in ? zoom_enemy : anchor_enemy};
  const float scales[] = {in ? background_zoom_scale : 1.0f, in ? character_zoom_scale : 1.0f,
                          in ? character_zoom_scale : 1.0f};
  Move moves[3];
  for (int i = 0; i < 3; ++i) {
    Reparent(*objects[i], *targets[i]);
    Transform& t = objects[i]->transform();
    float rotation = t.rotation_degrees;
    // Brings a turn such as 350 degrees to -10, so that straightening up takes the short way
    // round.
    if (rotation > 180.0f) rotation -= 360.0f;
    moves[i] = {objects[i], t.position, t.scale.x, rotation, scales[i]};
  }
  float elapsed = 0.0f;
  while (elapsed < scale_time) {
    const float k = elapsed / scale_time;
    for (const Move& move : moves) {
      Transform& t = move.object->transform();
      // The target is always 0, 0 under the new anchor, so the start is merely scaled down: from
      // 200, a quarter of the way leaves 150.
      t.position = {move.from_position.x * (1 - k), move.from_position.y * (1 - k)};
      const float scale = move.from_scale + (move.to_scale - move.from_scale) * k;
      t.scale = {scale, scale};
      // The turn is straightened on the way out alone; on the way in it stays as Reparent set it.
      if (!in) t.rotation_degrees = move.from_rotation * (1 - k);
    }
    co_await NextFrame();
    // Time is added after the wait, so the first frame shows the objects exactly where they stood.
    elapsed += static_cast<float>(gameObject().world().clock().DeltaSeconds());
  }
  // The loop ends without a step at the full time, so the end pose is set here. With a scale_time
  // of 0 this is the whole move.
  for (const Move& move : moves) {
    Transform& t = move.object->transform();
    t.position = {0, 0};
    t.scale = {move.to_scale, move.to_scale};
    if (!in) t.rotation_degrees = 0;
  }
}

void BattleAnim::HideMarkers() {
  for (GameObject* marker : {obj_evade_left, obj_evade_right, obj_counter_left, obj_counter_right}) {
    marker->SetActive(false);
  }
  obj_damage_left->SetActive(false);
  obj_damage_right->SetActive(false);
}

}  // namespace tidebook
