// The recycling list's working-out: which cells are in view, the scroll kept inside the content, and
// the binding of the cells that come into view.
#include "engine/ui/RecyclingList.h"

#include <algorithm>
#include <cmath>

namespace Tavrel::Engine {

namespace {
// Works out which cells of a scrolling list are in view and calls the bind callback for those that
// were not in view before. The setters here clean their input, store it and end in Changed, which
// clamps the scroll offset, recomputes the visible range and compares it with the range kept from
// the last change. Sizes go through Sane, so a negative, infinite or NaN size becomes 0 and leaves
// nothing visible. The column count stays at 1 or more because the row calculations divide by it.
float Sane(float value) { return std::isfinite(value) && value > 0.0f ? value : 0.0f; }
}  // namespace

void RecyclingList::SetCellCount(int count) {
    cellCount = std::max(0, count);
    Changed(false);
}

void RecyclingList::SetCellSize(float size) {
    cellSize = Sane(size);
    Changed(false);
}

void RecyclingList::SetViewportSize(float size) {
    viewportSize = Sane(size);
    Changed(false);
}

void RecyclingList::SetColumns(int count) {
    columns = std::max(1, count);
    Changed(false);
}

void RecyclingList::SetScrollOffset(float offset) {
    scrollOffset = std::isfinite(offset) ? offset : 0.0f;
    Changed(false);
}

void RecyclingList::ScrollTo(int index) {
    if (index < 0 || index >= cellCount) return;
    // With 3 columns, cell size 50 and a viewport of 120 at offset 0, index 7 lies in row 2, from
    // 100 to 150. Its end is past 120, so the offset becomes 30.
    const float start = static_cast<float>(index / columns) * cellSize;
    const float end = start + cellSize;
    if (start < scrollOffset) {
        SetScrollOffset(start);
    } else if (end > scrollOffset + viewportSize) {
        SetScrollOffset(end - viewportSize);
    }
}

void RecyclingList::Refresh() { Changed(true); }

// Rounds up so a part-filled last row counts: 7 cells in 3 columns give (7 + 2) / 3 = 3 rows.
int RecyclingList::RowCount() const { return (cellCount + columns - 1) / columns; }

float RecyclingList::ContentSize() const { return static_cast<float>(RowCount()) * cellSize; }

float RecyclingList::MaxScrollOffset() const { return std::max(0.0f, ContentSize() - viewportSize); }

RecyclingList::Range RecyclingList::VisibleRange() const {
    if (cellCount == 0 || cellSize <= 0.0f || viewportSize <= 0.0f) return {};
    const int firstRow = static_cast<int>(std::floor(scrollOffset / cellSize));
    // A row that only touches the viewport's far edge is not visible.
    const int endRow = static_cast<int>(std::ceil((scrollOffset + viewportSize) / cellSize));
    const int first = std::clamp(firstRow, 0, RowCount()) * columns;
    // The last row may be part-filled, so the end stops at the cell count.
    const int end = std::min(cellCount, std::clamp(endRow, 0, RowCount()) * columns);
    return {first, std::max(0, end - first)};
}

float RecyclingList::CellOffset(int index) const {
    return static_cast<float>(index / columns) * cellSize - scrollOffset;
}

void RecyclingList::Changed(bool rebindAll) {
    scrollOffset = std::clamp(scrollOffset, 0.0f, MaxScrollOffset());
    const Range visible = VisibleRange();
    // An empty range contains no index, so a full rebind treats each visible cell as new.
    const Range previous = rebindAll ? Range{} : bound;
    // Stored before the callbacks run, so a bind that changes the list again compares with this
    // range. It is stored even without a callback, so one set later needs Refresh to bind the
    // cells already in view.
    bound = visible;
    if (!bindCell) return;
    for (int index = visible.first; index < visible.first + visible.count; ++index) {
        if (!previous.Contains(index)) bindCell(index);
    }
}

}  // namespace Tavrel::Engine
