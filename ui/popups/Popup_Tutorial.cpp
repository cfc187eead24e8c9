/*
 * Lays the running tutorial step over the screen as a message, a pointer at a control or a screen
 * lock. Initialize() and Refresh() copy the story's step into cur_state, and setup_state() asks
 * TutorialPlan what that step shows in the present scene. Steps that advance the tutorial are
 * parked in pending_step_ and run by a later Update(); the tutorial's notification then comes back
 * through the subscribed handler as a Refresh(). Otherwise Update() watches for a changed page or
 * popup count and keeps the pointer on its target.
 */
#include "ui/popups/Popup_Tutorial.h"

#include <algorithm>

#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/anim/Easing.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjectSpace.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Panel.h"
#include "frame/GameManager.h"
#include "frame/InGameManager.h"
#include "records/d_Story.h"
#include "rules/DataController.h"
#include "tables/l_Language.h"
#include "ui/frame/Paper_Base.h"
#include "ui/frame/TutorialTarget.h"
#include "ui/frame/UIManager.h"
#include "ui/frame/ViewBuilder.h"
#include "ui/popups/TutorialHand.h"

namespace tidebook {

namespace {

constexpr float kMessageWidth = 1240.0f;
constexpr float kMessageHeight = 380.0f;
constexpr float kFrameInset = 10.0f;
constexpr float kEdge = 5.0f;
constexpr float kHandSize = 110.0f;

DataController* Game() {
  GameManager* game = GameManager::I();
  return game ? game->DataController() : nullptr;
}

// A brass frame around the marked control and a hand that nods at it, never blinking.
GameObject& BuildPointer(GameObject& root, const std::string& name) {
  // The frame and its edges start with zero size, as PlaceEdges() sizes them once a target is
  // known. Children are looked up again by these names, so the names must match there.
  GameObject& pointer = ViewBuilder::Node(root, name, 0, 0, 0, 0);
  GameObject& frame = ViewBuilder::Node(pointer, "Frame", 0, 0, 0, 0);
  const char* edges[] = {"Top", "Bottom", "Left", "Right"};
  for (const char* edge : edges) ViewBuilder::Block(frame, edge, 0, 0, 0, 0, palette::Brass);
  GameObject& hand = ViewBuilder::Node(pointer, "Hand", 0, 0, kHandSize, kHandSize);
  // The hand turns about its middle so that its finger aims at the target's centre.
  hand.transform().pivot = {0.5f, 0.5f};
  Image& icon = ViewBuilder::Icon(hand, "Icon", "pointing", palette::Brass, 0, 0, kHandSize);
  icon.gameObject().transform().pivot = {0.5f, 0.5f};
  icon.gameObject().transform().position = {kHandSize / 2, kHandSize / 2};
  // The nod draws the finger back along itself and returns it to the target's edge.
  constexpr float kNod = 11.0f;
  // Both axes go from 55 to 44 at 0.6 and back to 55 at 1.2, a diagonal stroke that ends where it
  // began. The icon moves inside the hand, so turning the hand turns the stroke with it.
  auto nod = std::make_shared<AnimationClip>("Nod", true);
  nod->AddTrack("Icon", "position.x", {{0.0f, kHandSize / 2, Ease::InOutQuad},
                                       {0.6f, kHandSize / 2 - kNod, Ease::InOutQuad},
                                       {1.2f, kHandSize / 2}});
  nod->AddTrack("Icon", "position.y", {{0.0f, kHandSize / 2, Ease::InOutQuad},
                                       {0.6f, kHandSize / 2 - kNod, Ease::InOutQuad},
                                       {1.2f, kHandSize / 2}});
  hand.AddComponent<Animator>().AddState("Nod", nod);
  pointer.SetActive(false);
  return pointer;
}

// The hand keeps to the page its target lies on; a target across the spine may use both.
RectF HandArea(const RectF& box) {
  const RectF book = ViewBuilder::BookRect();
  const float spine = book.x + ViewBuilder::kPageWidth;
  // Both tests are strict: a box that merely ends at the spine stays on the left page, and one
  // that starts there belongs to the right.
  if (box.x < spine && box.Right() > spine) return book;
  const RectF left{book.x, book.y, ViewBuilder::kPageWidth, book.h};
  return box.Center().x < spine ? left : RectF{spine, book.y, ViewBuilder::kPageWidth, book.h};
}

void PlaceEdges(GameObject& frame, const RectF& box) {
  frame.transform().position = {box.x, box.y};
  frame.transform().size = {box.w, box.h};
  // Edges are placed relative to the frame and lie inside it: in a 200 by 100 box the bottom edge
  // starts at y 95 and the right one at x 195.
  auto edge = [&frame](const char* name, float x, float y, float w, float h) {
    GameObject& line = *frame.FindChild(name);
    line.transform().position = {x, y};
    line.transform().size = {w, h};
  };
  edge("Top", 0, 0, box.w, kEdge);
  edge("Bottom", 0, box.h - kEdge, box.w, kEdge);
  edge("Left", 0, 0, kEdge, box.h);
  edge("Right", box.w - kEdge, 0, kEdge, box.h);
}

}  // namespace

void Popup_Tutorial::BuildView(GameObject& view) {
  Popup_Tutorial& popup = view.AddComponent<Popup_Tutorial>();
  ViewBuilder::Fill(view, ObjectSpace::kCanvasWidth, ObjectSpace::kCanvasHeight);

  GameObject& lock = ViewBuilder::Node(view, "ScreenLock", 0, 0, ObjectSpace::kCanvasWidth, ObjectSpace::kCanvasHeight);
  lock.AddComponent<Image>().color = palette::Night.WithAlpha(0.0f);
  popup.obj_screen_lock = &lock;

  // Each name serves three times: as the key in obj_pointers, as the node's name and as the id by
  // which PlacePointer() finds its TutorialTarget.
  for (const char* name : kPointers) popup.obj_pointers[name] = &BuildPointer(view, name);

  GameObject& message = ViewBuilder::Node(view, "Message", 0, 0, ObjectSpace::kCanvasWidth, ObjectSpace::kCanvasHeight);
  message.AddComponent<Panel>(Panel::Look::Overlay);
  popup.obj_message = &message;
  GameObject& card = ViewBuilder::Node(message, "Card", (ObjectSpace::kCanvasWidth - kMessageWidth) / 2,
                                       ObjectSpace::kCanvasHeight - kMessageHeight - 72, kMessageWidth, kMessageHeight);
  card.AddComponent<Panel>(Panel::Look::Card);
  ViewBuilder::Icon(card, "Quill", "quill-ink", palette::Sea, 56, 56, 120);
  TextStyle body = ViewBuilder::Style(type_size::Body, FontFace::Serif);
  body.vertical_align = TextVerticalAlign::Middle;
  body.shrink_to_fit = true;
  popup.text_message = &ViewBuilder::Text(card, "Text", "", body, 210, 44, kMessageWidth - 270, 190);
  const float button_y = kMessageHeight - 48 - layout::TouchTarget;
  // Next and OK occupy the same rectangle at x 856, so setup_state() shows one or the other. Skip
  // starts at 512 and ends at 832, 24 short of them.
  Button& next = ViewBuilder::LidButton(card, "Next", e_Language::Continue, Button::Look::Ink,
                                        kMessageWidth - 64 - 320, button_y, 320);
  next.onClick = [&popup] { popup.OnClick_Next(); };
  popup.obj_next_btn = &next.gameObject();
  Button& ok = ViewBuilder::LidButton(card, "OK", e_Language::OK, Button::Look::Ink, kMessageWidth - 64 - 320,
                                      button_y, 320);
  ok.onClick = [&popup] { popup.OnClick_Next(); };
  popup.obj_ok_btn = &ok.gameObject();
  Button& skip = ViewBuilder::LidButton(card, "Skip", e_Language::Skip, Button::Look::Parchment,
                                        kMessageWidth - 64 - 2 * 320 - 24, button_y, 320);
  skip.onClick = [&popup] { popup.OnClick_Skip(); };
  popup.obj_skip_btn = &skip.gameObject();
  popup.HideAll();
}

Popup_Tutorial* Popup_Tutorial::OpenIfRunning(std::function<void()> on_finish) {
  const DataController* game = Game();
  const d_Story* story = game ? game->cur_story() : nullptr;
  if (!story || story->tutorial_finished || !UIManager::ExistInstance()) return nullptr;
  // One overlay at a time: one still open is set up again.
  auto* popup = Popup_Base::GetActivePopup<Popup_Tutorial>();
  if (popup && popup->IsClosing()) popup = nullptr;
  if (!popup) popup = UIManager::I()->Show_Popup<Popup_Tutorial>(eUI_Popup::Popup_Tutorial);
  if (!popup) return nullptr;
  // The handler goes in before Initialize(), which may find the tutorial over and call it at once.
  // The popup returned may therefore be closing already.
  popup->on_finish_handler = std::move(on_finish);
  popup->Initialize();
  return popup;
}

void Popup_Tutorial::OnEnable() {
  Popup_Base::OnEnable();
  // subscribed_ keeps a second enable from adding the handler twice. The handler holds this popup,
  // so it has to be removed before the popup goes.
  if (DataController* game = Game(); game && !subscribed_) {
    subscription_ = game->on_updata_tutorial_handler.Add([this] { Refresh(); });
    subscribed_ = true;
  }
}

void Popup_Tutorial::Unsubscribe() {
  if (!subscribed_) return;
  // Cleared first, so OnDisable() followed by OnDestroy() removes the handler once.
  subscribed_ = false;
  if (GameManager::ExistInstance()) {
    if (DataController* game = Game()) game->on_updata_tutorial_handler.Remove(subscription_);
  }
}

void Popup_Tutorial::OnDisable() {
  Unsubscribe();
  Popup_Base::OnDisable();
}

void Popup_Tutorial::OnDestroy() {
  Unsubscribe();
  Popup_Base::OnDestroy();
}

void Popup_Tutorial::setup_data() {
  const DataController* game = Game();
  const d_Story* story = game ? game->cur_story() : nullptr;
  cur_state = story ? story->tutorial_state : eTutorial::End;
}

void Popup_Tutorial::Initialize() {
  setup_data();
  setup_state();
}

void Popup_Tutorial::Refresh() {
  if (IsClosing()) return;
  setup_data();
  setup_state();
}

// Hands the plan its questions about the screen as functions, each reading the state at the moment
// it is called. Pages and popups are recognised by object name, and a closing popup counts as
// shut.
TutorialPlan::Scene Popup_Tutorial::CurrentScene() {
  TutorialPlan::Scene scene;
  scene.paper_is = [](eUI_Paper paper) {
    const Paper_Base* current = UIManager::I()->Get_Current_Paper();
    return current && current->gameObject().name() == PaperName(paper);
  };
  scene.popup_open = [](eUI_Popup popup) {
    for (const Popup_Base* open : Popup_Base::list_popup()) {
      if (!open->IsClosing() && open->gameObject().name() == PopupName(popup)) return true;
    }
    return false;
  };
  scene.target_shown = [](const std::string& pointer) { return TutorialTarget::Shown(pointer) != nullptr; };
  scene.day_event_over = [] {
    const DataController* game = Game();
    const d_Story* story = game ? game->cur_story() : nullptr;
    if (!story) return false;
    const d_Event& event = story->data_sail.cur_event;
    return event.Is_Finish() || event.state == eEventState::Delay;
  };
  return scene;
}

void Popup_Tutorial::HideAll() {
  // Forgetting the placed pointer makes the next PlacePointer() work out the hand anew even if the
  // box has not moved.
  placed_pointer_ = nullptr;
  obj_message->SetActive(false);
  obj_screen_lock->SetActive(false);
  for (auto& [name, pointer] : obj_pointers) pointer->SetActive(false);
}

void Popup_Tutorial::setup_state() {
  HideAll();
  pending_step_ = nullptr;
  seen_paper_ = UIManager::I()->Get_Current_Paper();
  seen_popups_ = Popup_Base::list_popup().size();
  const TutorialPlan plan = TutorialPlan::For(cur_state, CurrentScene());
  switch (plan.kind) {
    case TutorialPlan::Kind::Nothing: return;
    // Starting and reporting wait for Update(), because setup_state() may itself be running inside
    // the tutorial's notification, and a direct call would notify again from within it.
    case TutorialPlan::Kind::Start: pending_step_ = [] { InGameManager::I()->StartTutorial(); }; return;
    case TutorialPlan::Kind::Message:
      obj_message->SetActive(true);
      text_message->SetText(l_Language::GetLanguage(plan.text));
      // With a skip offered the card shows Skip and OK, otherwise Next alone.
      obj_next_btn->SetActive(!plan.offers_skip);
      obj_skip_btn->SetActive(plan.offers_skip);
      obj_ok_btn->SetActive(plan.offers_skip);
      return;
    case TutorialPlan::Kind::Pointer:
      // at() throws if the plan names a pointer that is not in kPointers.
      obj_pointers.at(plan.pointer)->SetActive(true);
      PlacePointer();
      return;
    case TutorialPlan::Kind::Lock: obj_screen_lock->SetActive(true); return;
    case TutorialPlan::Kind::Report:
      pending_step_ = [report = plan.report] { InGameManager::I()->NextTutorial(report); };
      return;
    case TutorialPlan::Kind::Close: {
      OnClose();
      if (on_finish_handler) {
        // A copy is called, so the function stays alive even if the call replaces
        // on_finish_handler or destroys this popup.
        std::function<void()> handler = on_finish_handler;
        handler();
      }
      return;
    }
  }
}

void Popup_Tutorial::OnClick_Next() { InGameManager::I()->NextTutorial(cur_state); }

void Popup_Tutorial::OnClick_Skip() { InGameManager::I()->SkipTutorial(); }

// setup_state() hides all pointers before showing one, so the first active one found is the only
// one.
GameObject* Popup_Tutorial::ShownPointer() const {
  for (const auto& [name, pointer] : obj_pointers) {
    if (pointer->activeSelf()) return pointer;
  }
  return nullptr;
}

void Popup_Tutorial::PlacePointer() {
  GameObject* pointer = ShownPointer();
  if (!pointer) return;
  const TutorialTarget* target = TutorialTarget::Shown(pointer->name());
  GameObject& frame = *pointer->FindChild("Frame");
  GameObject& hand = *pointer->FindChild("Hand");
  // With no target on screen only the frame and hand are hidden; the pointer stays active, so a
  // later Update() brings them back when the target appears.
  frame.SetActive(target != nullptr);
  hand.SetActive(target != nullptr);
  if (!target) return;
  const RectF bounds = ObjectSpace::CanvasBounds(target->gameObject());
  // Grows the target by 10 on each side: 80 by 40 at (100, 200) becomes 100 by 60 at (90, 190).
  const RectF box{bounds.x - kFrameInset, bounds.y - kFrameInset, bounds.w + 2 * kFrameInset,
                  bounds.h + 2 * kFrameInset};
  PlaceEdges(frame, box);
  // Update() comes here frame after frame, and placing the hand means walking the active objects,
  // so that is done only when the box or the pointer has changed.
  if (box == placed_box_ && pointer == placed_pointer_) return;
  placed_box_ = box;
  placed_pointer_ = pointer;
  const TutorialHand::Placement place = TutorialHand::Place(box, kHandSize, HandArea(box), SightsAround(*target));
  hand.transform().position = place.centre;
  hand.transform().rotation_degrees = place.rotation_degrees;
}

// What a player reads or touches around the target: the texts and the other buttons of the page
// or popup it lies on, but not the target's own (the frame keeps the hand off those).
std::vector<RectF> Popup_Tutorial::SightsAround(const TutorialTarget& target) const {
  // Climbs to the ancestor just below the root: along root, page, card, button it goes from the
  // button up to the page.
  const GameObject* view = &target.gameObject();
  while (view->parent() && view->parent()->parent()) view = view->parent();
  std::vector<RectF> sights;
  view->world().VisitActive([&](GameObject& object) {
    if (!object.IsDescendantOf(*view) || &object == &target.gameObject() || object.IsDescendantOf(target.gameObject())) {
      return true;
    }
    if (Label* label = object.GetComponent<Label>(); label && !label->text().empty()) {
      // Takes the area of the text rather than of the whole label, mapped into canvas coordinates
      // like the target's box.
      sights.push_back(ObjectSpace::LocalToCanvas(object).MapBounds(label->TextRect()));
    } else if (const Button* button = object.GetComponent<Button>(); button && button->look != Button::Look::Bare) {
      sights.push_back(ObjectSpace::CanvasBounds(object));
    }
    return true;
  });
  return sights;
}

void Popup_Tutorial::Update() {
  if (IsClosing()) return;
  if (pending_step_) {
    // The step notifies the tutorial, which lays the overlay out again.
    const std::function<void()> step = std::move(pending_step_);
    // Emptied before the call, because step() can lead back into setup_state(), which may park the
    // next step here. The local variable keeps the running function alive meanwhile.
    pending_step_ = nullptr;
    step();
    return;
  }
  // A popup opened or closed, or the page changed: the step may show something else now.
  if (seen_paper_ != UIManager::I()->Get_Current_Paper() || seen_popups_ != Popup_Base::list_popup().size()) {
    Refresh();
    return;
  }
  // Repeated on frames without other work, so the brass frame follows a target that moves.
  PlacePointer();
}

}  // namespace tidebook
