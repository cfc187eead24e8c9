/*
 * Checks that a list of 1000 entries is shown through a small pool of reused cells. The fixture
 * counts the cells built and records the indices bound, and its binder renames a cell after its
 * entry, so a test can tell which entry a cell shows. The tests move the list by offset, by index
 * or by pointer, then compare the cells with the entries in view.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/input/InputRouter.h"
#include "engine/widgets/ScrollList.h"

namespace tidebook {
namespace {

struct Fixture {
  World world;
  GameObject& viewport = world.CreateObject("list");
  ScrollList* list = nullptr;
  int built = 0;
  std::vector<int> bound;

  // The viewport measures 700 along the scrolling axis either way, so both axes need the same
  // pool. The callbacks go in before the count and the refill, so the first cells are counted and
  // named too. They capture this, so the fixture must not move.
  explicit Fixture(ScrollList::Axis axis) {
    viewport.transform().size = axis == ScrollList::Axis::Vertical ? Vector2{600, 700} : Vector2{700, 200};
    list = &viewport.AddComponent<ScrollList>(axis, 100, 10);
    list->SetCellBuilder([this](GameObject&) { ++built; });
    list->SetCellBinder([this](GameObject& cell, int index) {
      bound.push_back(index);
      cell.SetName("Entry" + std::to_string(index));
    });
    list->SetTotalCount(1000);
    list->RefillFromStart();
  }

  // Every entry in view has exactly one cell, showing that entry.
  void ExpectCellsMatchView() {
    const int first = list->FirstVisibleIndex();
    // Six entries from the first visible one are surely in view: the sixth begins 5 * 110 = 550
    // after the first, within the 700 of the viewport. The minimum stops the loop at entry 999.
    for (int index = first; index < std::min(1000, first + 6); ++index) {
      GameObject* cell = list->CellForIndex(index);
      // A failed assertion leaves only this helper; the calling test carries on.
      ASSERT_NE(cell, nullptr) << "entry " << index;
      EXPECT_EQ(cell->name(), "Entry" + std::to_string(index));
    }
  }
};

TEST(ScrollList, ThousandEntriesKeepAConstantPoolOfCells) {
  for (auto axis : {ScrollList::Axis::Vertical, ScrollList::Axis::Horizontal}) {
    Fixture fixture(axis);
    const int pool = fixture.list->CellCount();
    EXPECT_EQ(pool, 8);  // ceil(700 / 110) + 1
    // 37 shares no factor with the 110 from one entry to the next, so the steps stop at many
    // different places within an entry, not just at its edges.
    for (float offset = 0; offset <= fixture.list->MaxOffset(); offset += 37) {
      fixture.list->SetScrollOffset(offset);
      fixture.ExpectCellsMatchView();
    }
    fixture.list->ScrollToIndex(999);
    fixture.ExpectCellsMatchView();
    EXPECT_EQ(fixture.list->CellCount(), pool);
    // Equal counts mean the whole scroll built nothing beyond the first pool, and the children of
    // Content show that no extra cell was left behind.
    EXPECT_EQ(fixture.built, pool);
    EXPECT_EQ(fixture.viewport.FindChild("Content")->children().size(), static_cast<std::size_t>(pool));
  }
}

TEST(ScrollList, RefillStartsAtZeroAndRefreshRebindsInPlace) {
  Fixture fixture(ScrollList::Axis::Vertical);
  fixture.list->ScrollToIndex(500);
  ASSERT_NE(fixture.list->CellForIndex(500), nullptr);
  // Entry 500 lies some 55000 units down the list, yet its cell sits at the padding: cell
  // positions already have the scroll offset taken off.
  EXPECT_FLOAT_EQ(fixture.list->CellForIndex(500)->transform().position.y, fixture.list->padding);
  // Forgets the bindings made by the refill and the scroll, so that only those from RefreshCells
  // are compared.
  fixture.bound.clear();
  fixture.list->RefreshCells();
  // The entry above still shows a sliver in the padding, so the pool starts there.
  EXPECT_EQ(std::set<int>(fixture.bound.begin(), fixture.bound.end()), (std::set<int>{499, 500, 501, 502, 503, 504, 505, 506}));
  fixture.list->RefillFromStart();
  EXPECT_EQ(fixture.list->scrollOffset(), 0.0f);
  EXPECT_NE(fixture.list->CellForIndex(0), nullptr);
}

TEST(ScrollList, ShrinkingTheCountHidesSpareCellsAndClampsTheOffset) {
  Fixture fixture(ScrollList::Axis::Vertical);
  fixture.list->ScrollToIndex(900);
  // Three entries take about 3 * 110 = 330 of the 700 in view, so there is nothing to scroll and
  // the offset must drop to 0.
  fixture.list->SetTotalCount(3);
  EXPECT_EQ(fixture.list->scrollOffset(), 0.0f);
  EXPECT_NE(fixture.list->CellForIndex(2), nullptr);
  EXPECT_EQ(fixture.list->CellForIndex(3), nullptr);
}

TEST(ScrollList, AFlingKeepsScrollingAfterReleaseAndComesToRest) {
  Fixture fixture(ScrollList::Axis::Vertical);
  InputRouter input(fixture.world);
  input.PointerDown({960, 700});
  float y = 700;
  for (int frame = 0; frame < 6; ++frame) {
    y -= 40;
    // A tick after each move gives the drag a speed: 40 units per sixtieth of a second, or 2400 a
    // second.
    input.PointerMove({960, y});
    fixture.world.Tick(1.0 / 60);
  }
  input.PointerUp({960, y});
  const float released = fixture.list->scrollOffset();
  // Half a second must carry the list over 100 units further; the ten seconds after that must
  // bring it to rest.
  for (int frame = 0; frame < 30; ++frame) fixture.world.Tick(1.0 / 60);
  EXPECT_GT(fixture.list->scrollOffset(), released + 100);
  for (int frame = 0; frame < 600; ++frame) fixture.world.Tick(1.0 / 60);
  EXPECT_FALSE(fixture.list->IsMoving());
  fixture.ExpectCellsMatchView();
}

}  // namespace
}  // namespace tidebook
