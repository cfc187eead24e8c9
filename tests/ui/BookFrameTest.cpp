/*
 * Checks the frame of the book: the curve a turning corner follows, the opening of the cover, the
 * refusal of a second turn during the first, and how popups are closed and layered. The book tests
 * boot the game through BookFixture and step it by hand, so their waits are counts of frames. Some
 * replace the loading page with one that counts its starts.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/ViewRegistry.h"
#include "engine/render/PageCurlView.h"
#include "ui/book/AutoFlip.h"
#include "ui/book/FlipPath.h"
#include "ui/frame/Paper_Base.h"
#include "ui/popups/Popup_Message.h"
#include "BookFixture.h"

namespace tidebook::testing {
namespace {

// A page that counts how often it was started.
class CountingPaper : public Paper_Base {
 public:
  // Static because the registry builds the page and the test holds no instance to ask. The value
  // outlives a test, so a test that reads it sets it to zero first.
  static inline int started = 0;
  void StartPaper() override { ++started; }
};

// Has to run before the page is shown, since the builder registered under this path is what gives
// the view its CountingPaper.
void RegisterCountingPaper() {
  ViewRegistry::Instance().Register("Prefabs/UI/Papers/Page_Loading", [](GameObject& view) {
    view.AddComponent<CountingPaper>();
  });
}

TEST(FlipPath, FollowsTheParabolaOverTheBottomEdge) {
  // The corners are 1000 apart and 300 below the middle. Nine tenths of the half width 500 is 450,
  // nine tenths of 300 is 270, and crossing twice 450 in 40 steps moves 22.5 a step.
  const FlipPath path = FlipPath::Between({-500, -300}, {500, -300}, 40);
  EXPECT_FLOAT_EQ(path.xc, 0.0f);
  EXPECT_FLOAT_EQ(path.xl, 450.0f);
  EXPECT_FLOAT_EQ(path.h, 270.0f);
  EXPECT_FLOAT_EQ(path.dx, 22.5f);
  struct Case {
    int step;
    bool forward;
    Vector2 expected;
  };
  // Forward, x is 450 - 22.5 * step and y is -270 * (x / 450)^2. Step 39 gives x = -427.5 and y =
  // -270 * 0.9025 = -243.675, one step short of the far side. Backward mirrors x.
  for (const Case& c : {Case{0, true, {450, -270}}, Case{20, true, {0, 0}}, Case{39, true, {-427.5f, -243.675f}},
                        Case{0, false, {-450, -270}}, Case{39, false, {427.5f, -243.675f}}}) {
    const Vector2 point = path.Point(c.step, c.forward);
    EXPECT_NEAR(point.x, c.expected.x, 1e-3) << c.step << (c.forward ? " forward" : " backward");
    EXPECT_NEAR(point.y, c.expected.y, 1e-2) << c.step << (c.forward ? " forward" : " backward");
  }
}

using BookFrame = BookFixture;

TEST_F(BookFrame, TheCoverOpensOntoTheTitleAndStartsItOnceAtTheEnd) {
  RegisterCountingPaper();
  ReachCover();
  EXPECT_TRUE(root().book_cover->obj_complete->activeSelf());
  EXPECT_FALSE(root().book_cover->obj_loading->activeSelf());
  CountingPaper::started = 0;
  root().book_cover->OnOpenBook();
  ASSERT_NE(root().book_cover->first_paper, nullptr);
  EXPECT_TRUE(ui().IsLocked());
  Frames(5);
  EXPECT_EQ(CountingPaper::started, 0) << "placing the title under the cover does not start it";
  ASSERT_TRUE(RunUntil([this] { return !root().book_cover->cover->activeSelf(); }));
  EXPECT_FALSE(ui().IsLocked());
  EXPECT_EQ(ui().Get_Current_Paper(), root().book_cover->first_paper);
}

// With a window the tables load on a worker while the cover is drawn: a touch before they are
// in does nothing, and one after opens the book.
TEST_F(BookFrame, WithAWindowATouchWhileTheTablesLoadDoesNothingAndOneAfterOpensTheBook) {
  // SDL's dummy driver lets the app run with a window but no display. The headless app from SetUp
  // is dropped and the managers are reset before the second app is built, and the variable is set
  // before that app starts.
  ScopedEnv no_display("SDL_VIDEODRIVER", std::string("dummy"));
  app_.reset();
  ResetManagers();
  ApplicationOptions options;
  options.fixed_delta = 1.0 / 60.0;
  app_ = std::make_unique<Application>(options);
  RegisterGameScenes(app_->world().scenes());
  IngameSceneManager::SetInterfaceBuilder([] { UIManager::I()->Initialize_Ingame(); });
  app_->world().scenes().LoadAsync("Main");
  ASSERT_TRUE(RunUntil([] { return UIManager::ExistInstance() && UIManager::I()->root_ui; }));
  EXPECT_EQ(app_->frames_presented(), 1u) << "the first frame shown is the cover's: the scenes before it show nothing";

  BookCover& cover = *root().book_cover;
  // Read before the touch, because the worker may already have finished. In that case the first
  // touch opens the book and the second is skipped, so the test holds for either timing.
  const bool touched_while_loading = !cover.loading_complete;
  cover.OnOpenBook();
  ASSERT_TRUE(RunUntil([&cover] { return cover.loading_complete; }, 600));
  EXPECT_TRUE(FileManager::I()->Ready_Table);
  ASSERT_NE(GameManager::I()->DataController(), nullptr);
  EXPECT_FALSE(l_Chapter::Rows().empty());
  if (touched_while_loading) {
    EXPECT_EQ(cover.first_paper, nullptr) << "a touch before the tables are in does nothing";
    cover.OnOpenBook();
  }
  ASSERT_NE(cover.first_paper, nullptr) << "a touch once the tables are in opens the book";
  ASSERT_TRUE(RunUntil([&cover] { return !cover.cover->activeSelf(); }));
  EXPECT_EQ(ui().Get_Current_Paper(), cover.first_paper);
}

TEST_F(BookFrame, ASecondTurnRequestDuringATurnIsRefusedAndTheLockIsReleased) {
  OpenBook();
  RegisterCountingPaper();
  CountingPaper::started = 0;
  Paper_Base* first = ui().Show_Paper(true, eUI_Paper::Page_Loading);
  ASSERT_NE(first, nullptr);
  EXPECT_TRUE(ui().IsLocked());
  Frames(1);
  // An accepted page change closes the open popups, so this message still being there shows that
  // the refusal comes before anything is closed.
  ui().Show_MessagePopup("open during the turn", {});
  EXPECT_EQ(ui().Show_Paper(true, eUI_Paper::Page_Loading), nullptr);
  EXPECT_EQ(Popup_Base::Count(), 1) << "a refused request changes nothing";
  // Forty corner points, released in the forty-first frame.
  Frames(38);
  // 1 + 38 = 39 frames have been stepped since the request. The next one starts the page and
  // releases the lock.
  EXPECT_EQ(CountingPaper::started, 0);
  Frames(1);
  EXPECT_EQ(CountingPaper::started, 1);
  EXPECT_FALSE(ui().IsLocked());
  ASSERT_TRUE(RunUntil([this] { return !ui().IsTurning(); }, 30));
  EXPECT_EQ(ui().Get_Current_Paper(), first);
  EXPECT_EQ(root().Book().GetComponent<PageCurlView>()->PreviousPaper(), nullptr);
}

TEST_F(BookFrame, APageChangeClosesEveryPopupInTheOrderTheyOpened) {
  OpenBook();
  RegisterCountingPaper();
  std::vector<int> closed;
  for (int i = 0; i < 3; ++i) {
    ui().Show_MessagePopup("message " + std::to_string(i), {});
    Popup_Base::list_popup().back()->CloseHandler = [&closed, i] { closed.push_back(i); };
  }
  ASSERT_EQ(Popup_Base::Count(), 3);
  // With several popups of one type open, the lookup gives the one opened first.
  EXPECT_EQ(Popup_Base::GetActivePopup<Popup_Message>(), Popup_Base::list_popup().front());
  ASSERT_NE(ui().Show_Paper(false, eUI_Paper::Page_Loading), nullptr);
  EXPECT_EQ(closed, (std::vector<int>{0, 1, 2}));
  EXPECT_EQ(Popup_Base::Count(), 0);
  EXPECT_FALSE(Popup_Base::ActivePopup<Popup_Message>());
}

TEST_F(BookFrame, MessagesLieAboveThePopupsThatOpenThem) {
  OpenBook();
  ui().Show_MessagePopup("on top", {});
  GameObject& view = Popup_Base::list_popup().back()->gameObject();
  EXPECT_EQ(view.parent(), root().layer2);
  const auto& children = root().gameObject().children();
  // Finds a layer's place among the root's children, where a later child lies above an earlier
  // one. The order checked is layer1, layer3, layer2, then the button lock over all three.
  auto index_of = [&](const GameObject* layer) {
    for (std::size_t i = 0; i < children.size(); ++i) {
      if (children[i].get() == layer) return static_cast<int>(i);
    }
    return -1;
  };
  EXPECT_LT(index_of(root().layer1), index_of(root().layer3));
  EXPECT_LT(index_of(root().layer3), index_of(root().layer2));
  EXPECT_LT(index_of(root().layer2), index_of(root().obj_button_lock));
}

}  // namespace
}  // namespace tidebook::testing
