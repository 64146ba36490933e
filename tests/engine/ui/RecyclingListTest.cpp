// The recycling list's arithmetic: which cells a viewport shows at an offset, the offset kept inside
// the content, and which cells are bound when the list scrolls or refreshes.
#include "engine/ui/RecyclingList.h"

#include <gtest/gtest.h>

#include <limits>
#include <vector>

namespace {

using Tavrel::Engine::RecyclingList;
using Range = RecyclingList::Range;

RecyclingList Make(int cells, float cellSize, float viewport, int columns = 1) {
    RecyclingList list;
    list.SetCellSize(cellSize);
    list.SetViewportSize(viewport);
    list.SetColumns(columns);
    list.SetCellCount(cells);
    return list;
}

TEST(RecyclingList, VisibleRanges) {
    struct Case {
        int cells;
        float cellSize;
        float viewport;
        int columns;
        float offset;
        Range visible;
        float clampedOffset;
    };
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const Case cases[] = {
        {100, 50.0f, 200.0f, 1, 0.0f, {0, 4}, 0.0f},        // exactly four rows, the fifth only touches
        {100, 50.0f, 200.0f, 1, 25.0f, {0, 5}, 25.0f},      // cut at both edges
        {100, 50.0f, 200.0f, 1, 4900.0f, {96, 4}, 4800.0f}, // past the end: the last page
        {100, 50.0f, 200.0f, 1, -30.0f, {0, 4}, 0.0f},
        {100, 50.0f, 200.0f, 1, nan, {0, 4}, 0.0f},
        {3, 50.0f, 200.0f, 1, 100.0f, {0, 3}, 0.0f},        // shorter than the viewport
        {0, 50.0f, 200.0f, 1, 0.0f, {0, 0}, 0.0f},
        {10, 0.0f, 200.0f, 1, 0.0f, {0, 0}, 0.0f},          // no size: nothing to show
        {10, 50.0f, 0.0f, 1, 0.0f, {0, 0}, 0.0f},
        {10, 50.0f, 120.0f, 3, 60.0f, {3, 7}, 60.0f},        // a grid: four rows, the last row short
        {10, 50.0f, 120.0f, 3, 10.0f, {0, 9}, 10.0f},
        {10, 50.0f, 120.0f, 3, 500.0f, {3, 7}, 80.0f},
    };
    for (const Case& c : cases) {
        RecyclingList list = Make(c.cells, c.cellSize, c.viewport, c.columns);
        list.SetScrollOffset(c.offset);
        EXPECT_EQ(list.VisibleRange(), c.visible) << c.cells << " cells at " << c.offset;
        EXPECT_FLOAT_EQ(list.ScrollOffset(), c.clampedOffset) << c.cells << " cells at " << c.offset;
    }
}

TEST(RecyclingList, ShrinkingTheListPullsTheOffsetBack) {
    RecyclingList list = Make(100, 50.0f, 200.0f);
    list.SetScrollOffset(3000.0f);
    list.SetCellCount(10);
    EXPECT_FLOAT_EQ(list.ScrollOffset(), 300.0f);
    EXPECT_EQ(list.VisibleRange(), (Range{6, 4}));
    EXPECT_FLOAT_EQ(list.CellOffset(7), 50.0f);
}

TEST(RecyclingList, BindsCellsAsTheyComeIntoViewAndAllOnRefresh) {
    RecyclingList list = Make(100, 50.0f, 200.0f);
    std::vector<int> bound;
    list.SetBindCell([&](int index) { bound.push_back(index); });
    list.Refresh();
    EXPECT_EQ(bound, (std::vector<int>{0, 1, 2, 3}));
    bound.clear();
    list.SetScrollOffset(120.0f);  // rows 2 to 6 now
    EXPECT_EQ(bound, (std::vector<int>{4, 5, 6}));
    bound.clear();
    list.SetScrollOffset(120.0f);
    EXPECT_TRUE(bound.empty());
    list.Refresh();
    EXPECT_EQ(bound, (std::vector<int>{2, 3, 4, 5, 6}));
}

TEST(RecyclingList, ScrollToShowsTheWholeCell) {
    RecyclingList list = Make(100, 50.0f, 200.0f);
    list.ScrollTo(10);
    EXPECT_FLOAT_EQ(list.ScrollOffset(), 350.0f);
    list.ScrollTo(9);
    EXPECT_FLOAT_EQ(list.ScrollOffset(), 350.0f);
    list.ScrollTo(2);
    EXPECT_FLOAT_EQ(list.ScrollOffset(), 100.0f);
    list.ScrollTo(500);
    EXPECT_FLOAT_EQ(list.ScrollOffset(), 100.0f);
}

}  // namespace
