/*
 * Shows one spoken line in a bubble above or below a speaker, then reports its end through a
 * callback. Build makes an anchor with four tails for each side but a single body, which Place
 * moves to the side in use. Initialize picks the line, places the bubble and starts loop_speech,
 * which opens it, waits, closes it and calls Finish. is_playing guards Finish while a speech runs,
 * and Is_Finish tells others whether it is over. Hide ends a speech early without the callback.
 */
#include "ui/popups/Popup_Dialogue.h"

#include <algorithm>

#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/anim/Easing.h"
#include "engine/core/GameObject.h"
#include "engine/core/RoutineWaits.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Panel.h"
#include "frame/GameManager.h"
#include "records/d_Story.h"
#include "rules/DataCalculator.h"
#include "rules/DataController.h"
#include "tables/l_Dialogue.h"
#include "tables/l_Language.h"
#include "tables/l_SystemVariable.h"
#include "ui/frame/ViewBuilder.h"

namespace tidebook {

namespace {

constexpr float kTailSize = 34.0f;
constexpr float kTailGap = 10.0f;
// The public length must match the offset of a tail's centre from its anchor, 10 + 17 = 27.
static_assert(kTailGap + kTailSize * 0.5f == Popup_Dialogue::kTailLength);
constexpr float kSwing = 0.18f;
// Where each tail sits along the bubble, from its left edge: far left of the speaker the
// bubble hangs to the right of its tail, far right to the left.
constexpr std::array<float, 4> kTailX = {0.86f * Popup_Dialogue::kWidth, 0.62f * Popup_Dialogue::kWidth,
                                         0.38f * Popup_Dialogue::kWidth, 0.14f * Popup_Dialogue::kWidth};

// Scales both axes alike within 0.18 seconds. Growing overshoots slightly before it settles,
// shrinking starts slowly and speeds up.
std::shared_ptr<const AnimationClip> ScaleClip(const char* name, float from, float to) {
  auto clip = std::make_shared<AnimationClip>(name, false);
  const Ease ease = to > from ? Ease::OutBack : Ease::InQuad;
  clip->AddTrack("", "scale.x", {{0.0f, from, ease}, {kSwing, to}});
  clip->AddTrack("", "scale.y", {{0.0f, from, ease}, {kSwing, to}});
  return clip;
}

// One side of the bubble: its anchor and the four tails, pointing down at the speaker when the
// bubble is above, up when it is below.
GameObject& Side(GameObject& root, const char* name, bool up, std::array<GameObject*, 4>& tails, GameObject*& look) {
  GameObject& anchor = ViewBuilder::Node(root, name, 0, 0, 0, 0);
  look = &ViewBuilder::Node(anchor, up ? "Up" : "Down", 0, 0, 0, 0);
  for (std::size_t i = 0; i < tails.size(); ++i) {
    GameObject& tail = ViewBuilder::Node(*look, "Tail" + std::to_string(i), 0, 0, kTailSize, kTailSize);
    tail.transform().pivot = {0.5f, 0.5f};
    tail.transform().rotation_degrees = 45.0f;
    // The square is turned by 45 degrees about its centre, 27 from the anchor. The body's edge
    // runs through that centre, so half of the diamond sticks out towards the speaker, ending
    // about 3 short of the anchor.
    tail.transform().position = {0.0f, up ? -kTailGap - kTailSize * 0.5f : kTailGap + kTailSize * 0.5f};
    Image& fill = tail.AddComponent<Image>();
    fill.color = palette::Panel;
    fill.SetRaycastTarget(false);
    tails[i] = &tail;
  }
  return anchor;
}

}  // namespace

Popup_Dialogue& Popup_Dialogue::Build(GameObject& parent) {
  GameObject& root = ViewBuilder::Node(parent, "Dialogue", 0, 0, 0, 0);
  Popup_Dialogue& dialogue = root.AddComponent<Popup_Dialogue>();
  GameObject& bubble = ViewBuilder::Node(root, "Bubble", 0, 0, 0, 0);
  dialogue.obj_dialogue = &bubble;
  dialogue.tran_up = &Side(bubble, "UpAnchor", true, dialogue.obj_up_arrow, dialogue.obj_up);
  dialogue.tran_down = &Side(bubble, "DownAnchor", false, dialogue.obj_down_arrow, dialogue.obj_down);

  // Starts under the upper anchor only for want of a side; Place gives it a new parent for each
  // speech.
  GameObject& body = ViewBuilder::Node(*dialogue.tran_up, "Body", 0, 0, kWidth, kHeight);
  // Speech has one bubble; a shout is the same bubble with a brass rim round it.
  constexpr float kRim = 6.0f;
  dialogue.obj_powerful_bg = &ViewBuilder::Node(body, "PowerfulBg", -kRim, -kRim, kWidth + 2 * kRim, kHeight + 2 * kRim);
  Image& shout = dialogue.obj_powerful_bg->AddComponent<Image>();
  shout.color = palette::Brass;
  shout.SetRaycastTarget(false);
  dialogue.obj_default_bg = &ViewBuilder::Node(body, "DefaultBg", 0, 0, kWidth, kHeight);
  dialogue.obj_default_bg->AddComponent<Panel>(Panel::Look::Card);
  TextStyle line = ViewBuilder::Style(type_size::Body, FontFace::Serif, TextAlign::Center);
  line.vertical_align = TextVerticalAlign::Middle;
  line.shrink_to_fit = true;
  dialogue.text_message = &ViewBuilder::Text(body, "Message", "", line, 36, 20, kWidth - 72, kHeight - 40);

  dialogue.anim_open = ScaleClip("Open", 0.0f, 1.0f);
  dialogue.anim_close = ScaleClip("Close", 1.0f, 0.0f);
  dialogue.anim = &body.AddComponent<Animator>();
  dialogue.anim->AddState("Close", dialogue.anim_close);
  dialogue.anim->AddState("Open", dialogue.anim_open);
  bubble.SetActive(false);
  return dialogue;
}

// The borders are uneven: -400 belongs to tail 1, while 0 and 400 both belong to tail 2.
int Popup_Dialogue::TailIndex(float x) {
  if (x < -400.0f) return 0;
  if (x < 0.0f) return 1;
  if (x <= 400.0f) return 2;
  return 3;
}

float Popup_Dialogue::ShiftInside(float speaker_x, float row_width) {
  // One x inside each of TailIndex's four ranges, in tail order.
  static constexpr std::array<float, 4> kShiftFor = {-450.0f, -200.0f, 200.0f, 450.0f};
  // The middle tails first, so a bubble that fits anywhere hangs evenly over its speaker.
  static constexpr std::array<int, 4> kPreference = {2, 1, 3, 0};
  int best = kPreference.front();
  float best_overflow = -1.0f;
  // Tries each tail and adds up how far the bubble would reach past either end of the row. For a
  // speaker at 0 in a wide row, tail 3 leaves only 0.14 of the width outside, the least of the
  // four, so the result is 450.
  for (int tail : kPreference) {
    const float left = speaker_x - kTailX[static_cast<std::size_t>(tail)];
    const float overflow = std::max(0.0f, -left) + std::max(0.0f, left + kWidth - row_width);
    // The negative start accepts the first tail. A later one must win by more than 0.5, so ties
    // and rounding differences keep the preferred order.
    if (best_overflow < 0.0f || overflow + 0.5f < best_overflow) {
      best = tail;
      best_overflow = overflow;
    }
  }
  return kShiftFor[static_cast<std::size_t>(best)];
}

void Popup_Dialogue::OnEnable() {
  // Part of its view's layout, never one of the open popups.
  is_playing = false;
  Is_Finish = true;
  // Build sets this field only after adding the component, so it may still be null when the
  // component is first enabled.
  if (obj_dialogue) obj_dialogue->SetActive(false);
}

void Popup_Dialogue::Initialize(bool up, float x, e_DialogueTrigerType triger, const d_Sailor& data,
                                std::function<void()> callback, std::int32_t gift_item_id) {
  x_pos = x;
  // The sailor is kept by address and not copied. The callback replaces the one before it, so an
  // earlier speech that was cut short does not report its end.
  sailor = &data;
  on_close_handler = std::move(callback);
  is_up = up;
  const d_Sail* sail = nullptr;
  const d_Ship* ship = nullptr;
  const DataController* game = GameManager::I() ? GameManager::I()->DataController() : nullptr;
  // Sail and ship are passed on only during a voyage; otherwise both stay null and the line is
  // chosen without them.
  if (d_Story* story = game ? game->cur_story() : nullptr; story && story->Is_Sailing()) {
    sail = &story->data_sail;
    ship = story->Cur_Ship();
  }
  dialogue = DataCalculator::Calc_RandomDialogue(data, triger, sail, ship, gift_item_id);
  if (!dialogue || dialogue->DialogueLID() <= 0) {
    // With no line to say and no speech running, the callback runs here, before Initialize
    // returns, so callers must be ready for that.
    Finish();
    return;
  }
  obj_dialogue->SetActive(true);
  text_message->SetText(l_Language::GetLanguage(dialogue->DialogueLID()));
  // Stops an earlier speech first, or its pending Finish would close the new bubble halfway.
  StopRoutine(speech_);
  is_playing = false;
  Is_Finish = false;
  const bool powerful = dialogue->BubbleType() == 1;
  // Only the rim is switched; the plain background stays on beneath both kinds of speech.
  obj_powerful_bg->SetActive(powerful);
  obj_up->SetActive(up);
  obj_down->SetActive(!up);
  Place(up, x);
  speech_ = StartRoutine(loop_speech());
}

void Popup_Dialogue::Place(bool up, float x) {
  const int tail = TailIndex(x);
  std::array<GameObject*, 4>& tails = up ? obj_up_arrow : obj_down_arrow;
  for (std::size_t i = 0; i < tails.size(); ++i) {
    tails[i]->SetActive(static_cast<int>(i) == tail);
    // Shifts the row of tails so that the chosen one lies at 0, right on the anchor. With tail 2
    // chosen, tail 3 would sit 0.24 of the width to its left.
    tails[i]->transform().position.x = kTailX[i] - kTailX[static_cast<std::size_t>(tail)];
  }
  GameObject* anchor = up ? tran_up : tran_down;
  anchor->transform().position = {x, 0.0f};
  GameObject& body = anim->gameObject();
  body.SetParent(anchor);
  const float tail_x = kTailX[static_cast<std::size_t>(tail)];
  // The pivot is the point where the tail meets the body, so the bubble grows out of the tail and
  // shrinks back into it. For tail 3 above the speaker that is 0.14 along the bottom edge.
  body.transform().pivot = {tail_x / kWidth, up ? 1.0f : 0.0f};
  body.transform().position = {0.0f, up ? -kTailGap - kTailSize * 0.5f : kTailGap + kTailSize * 0.5f};
}

Routine Popup_Dialogue::loop_speech() {
  is_playing = true;
  anim->Play("Open");
  // The full time is 0.18 seconds to open, the table's DialogueTime, and 0.18 to close.
  co_await WaitSeconds{anim_open->Length()};
  co_await WaitSeconds{static_cast<double>(l_SystemVariable::GetData<std::int32_t>(e_SystemVariable::DialogueTime))};
  anim->Play("Close");
  co_await WaitSeconds{anim_close->Length()};
  // Must be cleared before the call, since Finish returns at once while a speech is playing.
  is_playing = false;
  Finish();
}

void Popup_Dialogue::Finish() {
  if (is_playing) return;
  Is_Finish = true;
  if (on_close_handler) {
    // Called through a copy, so the running function survives if the call assigns
    // on_close_handler. Is_Finish is already true by then.
    std::function<void()> handler = on_close_handler;
    handler();
  }
  if (obj_dialogue) obj_dialogue->SetActive(false);
}

void Popup_Dialogue::Hide() {
  // Stopping the routine also drops its call to Finish, so the callback does not run.
  StopRoutine(speech_);
  anim->Play("Close");
  is_playing = false;
  Is_Finish = true;
  obj_dialogue->SetActive(false);
}

}  // namespace tidebook
