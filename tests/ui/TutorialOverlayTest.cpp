/*
 * Tests the tutorial in two layers. The plan, a function of the story's step and the screen, is
 * checked against made-up scenes without a game; the overlay popup that carries it out is then run
 * in an in-process game on a port voyage, with bare pages and popups standing in where only their
 * presence matters. Overlay tests set the story's step, open the overlay, and let frames pass so
 * that it looks at the screen again.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/core/ObjectSpace.h"
#include "engine/widgets/Label.h"
#include "records/d_Game.h"
#include "tables/l_Language.h"
#include "ui/frame/Paper_Base.h"
#include "ui/frame/TutorialTarget.h"
#include "ui/popups/Popup_Message.h"
#include "ui/popups/Popup_SailorInfo.h"
#include "ui/popups/Popup_Tutorial.h"
#include "ui/popups/TutorialPlan.h"
#include "VoyageFixture.h"

namespace tidebook::testing {
namespace {

// A screen made up for the plan: the page it is on, the popups open and the marked controls.
struct FakeScene {
  eUI_Paper paper = eUI_Paper::Page_Main;
  std::set<eUI_Popup> popups;
  std::set<std::string> targets;
  bool event_over = false;

  // The functions returned read this object through its pointer, so it must outlive them. The
  // temporary FakeScene{} below lasts until the end of its full expression, and so through the
  // call to For.
  TutorialPlan::Scene Scene() const {
    return {[this](eUI_Paper p) { return p == paper; }, [this](eUI_Popup p) { return popups.contains(p); },
            [this](const std::string& t) { return targets.contains(t); }, [this] { return event_over; }};
  }
};

// These three helpers set only what their kind needs. The other fields keep their defaults, which
// the table test compares as well, so a Lock plan must not carry a pointer or a report.
TutorialPlan Pointer(const char* name) {
  TutorialPlan plan;
  plan.kind = TutorialPlan::Kind::Pointer;
  plan.pointer = name;
  return plan;
}

TutorialPlan Report(eTutorial step) {
  TutorialPlan plan;
  plan.kind = TutorialPlan::Kind::Report;
  plan.report = step;
  return plan;
}

TutorialPlan Of(TutorialPlan::Kind kind) {
  TutorialPlan plan;
  plan.kind = kind;
  return plan;
}

// Each row gives a step and a scene, in the order page, open popups, marked targets, event over,
// and what the plan must be.
TEST(TutorialPlan, EachStepShowsWhatItsPageAndOpenPopupsAllow) {
  using P = eUI_Popup;
  using K = TutorialPlan::Kind;
  struct Case {
    const char* name;
    eTutorial step;
    FakeScene scene;
    TutorialPlan expected;
  };
  // Rows with the same step show which part of the scene decides. For Tuto4_6 at the port the
  // pointer is obj_tuto_4_2 with no popup open, obj_tuto_4_5 with the tavern open, and
  // obj_tuto_4_6 once the sailor's sheet is open as well. For Tuto7_8 it is the marked control
  // obj_tuto_7_8 that tells the sailing view from the food view.
  const Case cases[] = {
      {"start", eTutorial::None, {}, Of(K::Start)},
      {"end", eTutorial::End, {}, Of(K::Close)},
      {"beyond the end", static_cast<eTutorial>(51), {eUI_Paper::Page_Port}, Of(K::Nothing)},
      {"a port step on another page", eTutorial::Tuto3_2, {eUI_Paper::Page_Main}, Of(K::Nothing)},
      {"shipyard from the port", eTutorial::Tuto3_3, {eUI_Paper::Page_Port}, Pointer("obj_tuto_3_2")},
      {"inside the shipyard", eTutorial::Tuto3_3, {eUI_Paper::Page_Port, {P::Popup_Shipyard}}, Pointer("obj_tuto_3_3")},
      {"the tavern's timer runs", eTutorial::Tuto4_4, {eUI_Paper::Page_Port, {P::Popup_Tavern}}, Of(K::Lock)},
      {"recruit, sheet not open", eTutorial::Tuto4_6, {eUI_Paper::Page_Port, {P::Popup_Tavern}}, Pointer("obj_tuto_4_5")},
      {"recruit, sheet open", eTutorial::Tuto4_6, {eUI_Paper::Page_Port, {P::Popup_Tavern, P::Popup_SailorInfo}},
       Pointer("obj_tuto_4_6")},
      {"recruit, tavern closed", eTutorial::Tuto4_6, {eUI_Paper::Page_Port}, Pointer("obj_tuto_4_2")},
      {"chapter page", eTutorial::Tuto5_5, {eUI_Paper::Page_Chapter}, Pointer("obj_tuto_5_5")},
      {"day start", eTutorial::Tuto5_6, {eUI_Paper::Page_NextDay}, Pointer("obj_tuto_5_6")},
      {"already at sea", eTutorial::Tuto5_6, {eUI_Paper::Page_Sail}, Report(eTutorial::Tuto5_6)},
      {"day start elsewhere", eTutorial::Tuto5_6, {eUI_Paper::Page_Port}, Of(K::Nothing)},
      {"last event step, popup closed", eTutorial::Tuto6_10, {eUI_Paper::Page_Sail}, Report(eTutorial::Tuto6_10)},
      {"last event step, popup open", eTutorial::Tuto6_10, {eUI_Paper::Page_Sail, {P::Popup_Event}},
       Pointer("obj_tuto_event_next")},
      {"event steps, the event not yet opened", eTutorial::Tuto6_8, {eUI_Paper::Page_Sail},
       Pointer("obj_tuto_event_button")},
      {"event steps, the event ended sooner", eTutorial::Tuto6_8, {eUI_Paper::Page_Sail, {}, {}, true},
       Report(eTutorial::Tuto6_8)},
      {"event steps, the event ended, its popup still open", eTutorial::Tuto6_9,
       {eUI_Paper::Page_Sail, {P::Popup_Event}, {}, true}, Pointer("obj_tuto_event_next")},
      {"day end, the event still open", eTutorial::Tuto7_2, {eUI_Paper::Page_Sail, {P::Popup_Event}},
       Pointer("obj_tuto_event_next")},
      {"day end", eTutorial::Tuto7_2, {eUI_Paper::Page_Sail}, Pointer("obj_tuto_event_button")},
      {"return, food view", eTutorial::Tuto7_8, {eUI_Paper::Page_Sail, {P::Popup_FinishDay}}, Pointer("obj_tuto_7_5")},
      {"return, sailing view", eTutorial::Tuto7_8, {eUI_Paper::Page_Sail, {P::Popup_FinishDay}, {"obj_tuto_7_8"}},
       Pointer("obj_tuto_7_8")},
      {"return message", eTutorial::Tuto7_9, {eUI_Paper::Page_Sail, {P::Popup_FinishDay, P::Popup_Message}},
       Pointer("obj_tuto_7_9")},
      {"home again", eTutorial::Tuto7_10, {eUI_Paper::Page_Port}, Report(eTutorial::Tuto7_10)},
      {"voyage end awaited on a homeward morning", eTutorial::Tuto7_11, {eUI_Paper::Page_NextDay}, Of(K::Nothing)},
      {"voyage end, a level change to close", eTutorial::Tuto7_12, {eUI_Paper::Page_Sail, {P::Popup_FinishSail, P::Popup_Level}},
       Of(K::Nothing)},
      {"voyage end elsewhere", eTutorial::Tuto7_12, {eUI_Paper::Page_Port}, Report(eTutorial::Tuto7_12)},
      {"voyage end distributing", eTutorial::Tuto7_12, {eUI_Paper::Page_Sail}, Of(K::Lock)},
      {"free port closed", eTutorial::Tuto7_14, {eUI_Paper::Page_Port}, Report(eTutorial::Tuto7_14)},
      {"free port open", eTutorial::Tuto7_14, {eUI_Paper::Page_Port, {P::Popup_FreePort}}, Pointer("obj_tuto_7_14")},
      {"guide in the settings", eTutorial::Tuto8_3, {eUI_Paper::Page_Port, {P::Popup_Setting}}, Pointer("obj_tuto_8_3")},
  };
  // The row's name goes with each check, so a failure tells which scene it came from.
  for (const Case& c : cases) {
    const TutorialPlan plan = TutorialPlan::For(c.step, c.scene.Scene());
    EXPECT_EQ(plan.kind, c.expected.kind) << c.name;
    EXPECT_EQ(plan.pointer, c.expected.pointer) << c.name;
    EXPECT_EQ(plan.report, c.expected.report) << c.name;
  }
  // Messages are checked apart from the table, whose loop compares neither the text nor the offer
  // to skip.
  const TutorialPlan choice = TutorialPlan::For(eTutorial::Tuto2_1, FakeScene{}.Scene());
  EXPECT_EQ(choice.kind, TutorialPlan::Kind::Message);
  EXPECT_EQ(choice.text, e_Language::Tuto_2_1);
  EXPECT_TRUE(choice.offers_skip);
  EXPECT_FALSE(TutorialPlan::For(eTutorial::Tuto8_4, FakeScene{}.Scene()).offers_skip);
}

// A page that only carries its name, for the steps that need one.
class NamedPaper : public Paper_Base {};

class TutorialOverlay : public VoyageFixture {
 protected:
  // The port must be prepared after the base set-up, as the story and the book come from there.
  void SetUp() override {
    VoyageFixture::SetUp();
    PreparePort();
  }
  // Puts an empty page into the book under the name that belongs to paper, and makes it the
  // current one. The plan asks only which page is up, so the page needs no content.
  void PutPage(eUI_Paper paper) {
    GameObject& view = root().Book().CreateChild(PaperName(paper));
    root().Show_Forced_Paper(view.AddComponent<NamedPaper>());
  }
  // Adds a bare popup to the layer. Its object's name is the only thing that ties it to popup, so
  // it has to come from PopupName for the overlay to take it as open.
  Popup_Base& FakePopup(eUI_Popup popup) {
    GameObject& view = Layer().CreateChild(PopupName(popup));
    return view.AddComponent<Popup_Base>();
  }
  // Lets some frames pass before the picture, so that it is not taken in the first moment of a
  // change.
  void Look(const std::string& name) {
    Frames(12);
    Shot(name);
  }
};

TEST_F(TutorialOverlay, ASecondStoryMaySkipAndTheFinishClosesTheOverlay) {
  // This flag belongs to the whole game, not to the current story, whose own tutorial_finished is
  // checked at the end. It stands for a player who has been through the tutorial in an earlier
  // story.
  GameManager::I()->DataController()->data_game().tutorial_finished = true;
  int finished = 0;
  Popup_Tutorial* tutorial = Popup_Tutorial::OpenIfRunning([&finished] { ++finished; });
  ASSERT_NE(tutorial, nullptr);
  EXPECT_EQ(story().tutorial_state, eTutorial::None) << "opening the overlay changes nothing yet";
  Frames(1);
  EXPECT_EQ(story().tutorial_state, eTutorial::Tuto1_1) << "an untouched tutorial starts by itself";
  EXPECT_TRUE(tutorial->obj_message->activeSelf());
  EXPECT_EQ(tutorial->text_message->text(), l_Language::GetLanguage(e_Language::Tuto_1_1));
  EXPECT_TRUE(tutorial->obj_next_btn->activeSelf());
  Look("tutorial_message_en");
  // From Tuto1_1 one click leads to Tuto2_1, the step with a choice: skip and OK take the place of
  // the next button.
  tutorial->OnClick_Next();
  EXPECT_EQ(story().tutorial_state, eTutorial::Tuto2_1);
  EXPECT_TRUE(tutorial->obj_skip_btn->activeSelf());
  EXPECT_TRUE(tutorial->obj_ok_btn->activeSelf());
  EXPECT_FALSE(tutorial->obj_next_btn->activeSelf());
  // Skipping does not finish at once. It goes to Tuto2_2, and the next click from there sets the
  // story's flag and runs the callback, which must happen exactly once.
  tutorial->OnClick_Skip();
  EXPECT_EQ(story().tutorial_state, eTutorial::Tuto2_2);
  tutorial->OnClick_Next();
  EXPECT_TRUE(story().tutorial_finished);
  EXPECT_EQ(finished, 1);
  // The overlay is looked for after one more frame, which gives its closing time to take effect.
  Frames(1);
  EXPECT_FALSE(Popup_Base::ActivePopup<Popup_Tutorial>());
  EXPECT_EQ(Popup_Tutorial::OpenIfRunning(), nullptr) << "a finished tutorial opens nothing";
}

TEST_F(TutorialOverlay, StepsThatReportThemselvesMoveOnUntilOneNeedsItsPage) {
  // No page is put up yet, so the voyage-end steps, which report themselves away from the sail
  // page, can run on. Tuto7_14 reports only at the port, and there the chain has to stop.
  story().tutorial_state = eTutorial::Tuto7_11;
  Popup_Tutorial* tutorial = Popup_Tutorial::OpenIfRunning();
  ASSERT_NE(tutorial, nullptr);
  EXPECT_EQ(story().tutorial_state, eTutorial::Tuto7_11) << "laying the overlay out reports nothing";
  Frames(4);
  EXPECT_EQ(story().tutorial_state, eTutorial::Tuto7_14) << "each step that reports itself, one a frame";
  // While it waits for its page the overlay shows neither a hand nor a message.
  EXPECT_EQ(tutorial->ShownPointer(), nullptr);
  EXPECT_FALSE(tutorial->obj_message->activeSelf());

  // The port without the free port popup is the scene in which the plan reports Tuto7_14, which
  // leads on to the message of Tuto8_1.
  PutPage(eUI_Paper::Page_Port);
  Frames(2);
  EXPECT_EQ(story().tutorial_state, eTutorial::Tuto8_1) << "entering the port without its summary reports the step";
  EXPECT_TRUE(tutorial->obj_message->activeSelf());
}

TEST_F(TutorialOverlay, ThePointerFollowsThePopupsTheRecruitOpens) {
  PutPage(eUI_Paper::Page_Port);
  story().tutorial_state = eTutorial::Tuto4_6;
  Popup_Tutorial* tutorial = Popup_Tutorial::OpenIfRunning();
  ASSERT_NE(tutorial, nullptr);
  // Read with no frame in between: opening the overlay already lays out the pointer for the
  // current screen.
  EXPECT_EQ(tutorial->ShownPointer(), tutorial->obj_pointers.at("obj_tuto_4_2"));
  FakePopup(eUI_Popup::Popup_Tavern);
  Frames(1);
  EXPECT_EQ(tutorial->ShownPointer(), tutorial->obj_pointers.at("obj_tuto_4_5"));

  while (story().Is_FullCrew()) story().RemoveCrew(story().list_crew.back().uid);
  // The recruit offered in the tavern. Crew are dismissed above until a place is free, so that
  // Accept has room for him.
  story().data_recruited = GameManager::I()->DataController()->CreateSailor(42);
  Popup_SailorInfo& sheet = *ui().Show_Popup<Popup_SailorInfo>(eUI_Popup::Popup_SailorInfo);
  sheet.Initialize_Tavern(0, nullptr);
  Frames(1);
  GameObject* pointer = tutorial->ShownPointer();
  ASSERT_EQ(pointer, tutorial->obj_pointers.at("obj_tuto_4_6"));
  Frames(12);
  // The button and the pointer's frame hang under different popups, so both are turned into canvas
  // coordinates before they are compared.
  const RectF accept = ObjectSpace::CanvasBounds(*sheet.obj_Accept_btn);
  const RectF frame = ObjectSpace::CanvasBounds(*pointer->FindChild("Frame"));
  // The frame has to reach past the button on the left, on the right and at the top, so that it
  // surrounds the button and does not cover it.
  EXPECT_LT(frame.x, accept.x);
  EXPECT_GT(frame.x + frame.w, accept.x + accept.w);
  EXPECT_LT(frame.y, accept.y);
  Look("tutorial_pointer_en");
  // The sheet itself reports the step when the recruit is accepted; the overlay is not clicked.
  sheet.OnClick_Accept();
  EXPECT_EQ(story().tutorial_state, eTutorial::Tuto4_7);
}

TEST_F(TutorialOverlay, TheReturnMessageTakesThePointerAndItsOkMovesOn) {
  PutPage(eUI_Paper::Page_Sail);
  story().tutorial_state = eTutorial::Tuto7_9;
  Popup_Tutorial* tutorial = Popup_Tutorial::OpenIfRunning();
  ASSERT_NE(tutorial, nullptr);
  FakePopup(eUI_Popup::Popup_FinishDay);
  Frames(1);
  // With the day's end open and no obj_tuto_7_8 marked, the plan takes this for the food view and
  // points at obj_tuto_7_5, though the step is already Tuto7_9.
  EXPECT_EQ(tutorial->ShownPointer(), tutorial->obj_pointers.at("obj_tuto_7_5"));
  // The callback is empty, so the step that follows the OK comes from the message popup and not
  // from its caller.
  ui().Show_MessagePopup("Turn for home?", {});
  Frames(12);
  ASSERT_EQ(tutorial->ShownPointer(), tutorial->obj_pointers.at("obj_tuto_7_9"));
  auto* message = Popup_Base::GetActivePopup<Popup_Message>();
  const RectF ok = ObjectSpace::CanvasBounds(*message->gameObject().FindChild("Card/OK"));
  const RectF frame = ObjectSpace::CanvasBounds(*tutorial->ShownPointer()->FindChild("Frame"));
  // The frame's centre has to meet that of the OK button within one unit. A frame at x 100 with
  // width 60 has its centre at 130, as has a button at 110 with width 40.
  EXPECT_NEAR(frame.x + frame.w / 2, ok.x + ok.w / 2, 1.0f);
  EXPECT_NEAR(frame.y + frame.h / 2, ok.y + ok.h / 2, 1.0f);
  Look("tutorial_message_pointer_en");
  message->OnClick_Ok();
  EXPECT_EQ(story().tutorial_state, eTutorial::Tuto7_10);
  EXPECT_EQ(tutorial->ShownPointer(), nullptr) << "the day-start page is not the sail page";
}

}  // namespace
}  // namespace tidebook::testing
