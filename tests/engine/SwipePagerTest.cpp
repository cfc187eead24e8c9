/*
 * Drags across a pager of three pages and checks when it turns, springs back or stays put. The
 * fixture sends pointer input through a router, ticks the world between moves and records what the
 * pager reports through its two callbacks. The last test nests a scrolling list inside the pages
 * to see which of the two takes the drag.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/input/InputRouter.h"
#include "engine/widgets/ScrollList.h"
#include "engine/widgets/SwipePager.h"

namespace tidebook {
namespace {

constexpr float kWidth = 1000.0f;

struct Fixture {
  // Must stay the first member: area and input are initialised from the world, and members are
  // built in the order they are declared.
  World world;
  GameObject& area = world.CreateObject("pages");
  SwipePager* pager = nullptr;
  InputRouter input{world};
  std::vector<int> settled;
  float last_offset = 0.0f;

  // Starts on page 1 of pages 0 to 2, so there is a neighbour on either side.
  Fixture() {
    area.transform().size = {kWidth, 600};
    pager = &area.AddComponent<SwipePager>();
    pager->SetPages(3, 1, kWidth);
    pager->on_move = [this](float offset) { last_offset = offset; };
    pager->on_settle = [this](int page) { settled.push_back(page); };
  }

  // A drag of dx in even steps over the given frames, then the pages left to settle.
  void Drag(float dx, int frames) {
    Vector2 at{500, 300};
    input.PointerDown(at);
    for (int frame = 0; frame < frames; ++frame) {
      // The frame count sets the speed: -150 over 3 frames moves 50 a frame, -120 over 30 frames
      // only 4.
      at.x += dx / static_cast<float>(frames);
      input.PointerMove(at);
      world.Tick(1.0 / 60);
    }
    input.PointerUp(at);
    // One second of ticks lets a turn or a spring back finish before the test looks.
    for (int frame = 0; frame < 60; ++frame) world.Tick(1.0 / 60);
  }
};

TEST(SwipePager, AFarOrFastDragTurnsToTheNeighbourAndAShortSlowOneSpringsBack) {
  struct Case {
    const char* what;
    float dx;
    int frames;
    std::vector<int> settled;
    int current;
  };
  // The last two cases cover nearly the same distance, about an eighth of the page width, so only
  // speed separates them: roughly 240 units a second springs back, 3000 turns. An empty settled
  // list also means that springing back reports no page.
  const std::vector<Case> cases = {
      {"far to the left: the next page", -400, 20, {2}, 2},
      {"far to the right: the previous page", 400, 20, {0}, 0},
      {"a short slow drag", -120, 30, {}, 1},
      {"a short flick", -150, 3, {2}, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Fixture fixture;
    fixture.Drag(c.dx, c.frames);
    EXPECT_EQ(fixture.settled, c.settled);
    EXPECT_EQ(fixture.pager->current(), c.current);
    EXPECT_FALSE(fixture.pager->IsMoving());
    // The offset is measured from the current page, so it is 0 again after a turn as well as after
    // a spring back.
    EXPECT_FLOAT_EQ(fixture.pager->offset(), 0.0f);
  }
}

TEST(SwipePager, PastTheLastPageOrWhileOffNothingTurns) {
  Fixture fixture;
  // Page 2 is the last, so a drag to the left has no page to turn to.
  fixture.pager->SetPages(3, 2, kWidth);
  fixture.Drag(-600, 20);
  EXPECT_TRUE(fixture.settled.empty());
  EXPECT_EQ(fixture.pager->current(), 2);

  // A drag to the right would reach page 1 if the pager were on. The offset staying 0 shows that
  // the pages didn't even follow the finger.
  fixture.pager->SetEnabled(false);
  fixture.Drag(600, 20);
  EXPECT_TRUE(fixture.settled.empty());
  EXPECT_FLOAT_EQ(fixture.last_offset, 0.0f);
}

TEST(SwipePager, ThePagesFollowTheFingerWhileItMoves) {
  Fixture fixture;
  fixture.input.PointerDown({500, 300});
  fixture.input.PointerMove({300, 300});
  // The offset is the full distance from the press, 300 - 500 = -200, and it is reported on the
  // move itself, without a tick.
  EXPECT_FLOAT_EQ(fixture.last_offset, -200.0f);
  fixture.input.PointerMove({250, 300});
  EXPECT_FLOAT_EQ(fixture.last_offset, -250.0f);
  EXPECT_TRUE(fixture.pager->IsMoving());
}

// A list inside the pages keeps the sideways drags it can scroll by and leaves the others to
// the pages.
TEST(SwipePager, AListInsideTakesOnlyTheDragsItCanScrollBy) {
  // Three entries take about 330 of the 1000 wide row and cannot scroll; fifty take about 5500 and
  // can.
  for (const int entries : {3, 50}) {
    SCOPED_TRACE(entries);
    Fixture fixture;
    GameObject& row = fixture.area.CreateChild("row");
    // Anchor and pivot share the top left corner and the size is the area's own, so the row covers
    // the pages and the drag starts on the list.
    row.transform().anchor = row.transform().pivot = {0, 0};
    row.transform().size = fixture.area.transform().size;
    auto& list = row.AddComponent<ScrollList>(ScrollList::Axis::Horizontal, 100, 10);
    list.SetTotalCount(entries);
    list.RefillFromStart();
    fixture.world.Tick(1.0 / 60);
    fixture.Drag(-400, 20);
    const bool list_scrolls = entries == 50;
    // Exactly one of the two moves: either the list scrolls and the pager stays on page 1, or the
    // pager turns to 2 and the list stays at its start.
    EXPECT_EQ(fixture.pager->current(), list_scrolls ? 1 : 2);
    EXPECT_EQ(list.scrollOffset() > 0.0f, list_scrolls);
  }
}

}  // namespace
}  // namespace tidebook
