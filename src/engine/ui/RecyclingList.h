// The model of a recycling scroll list: from the cell count, the cell size, the viewport size and the
// scroll offset it works out which cells are visible, so a view binds only those. Cells that come
// into view are bound as they appear; `Refresh` binds every visible cell again after the data changed.
// Rows may hold several cells side by side (a grid); the scroll runs along the rows.
#pragma once

#include <functional>

namespace Tavrel::Engine {

class RecyclingList {
public:
    // Cells [first, first + count).
    struct Range {
        int first = 0;
        int count = 0;
        bool Contains(int index) const { return index >= first && index < first + count; }
        friend bool operator==(const Range&, const Range&) = default;
    };

    // Called with a cell's index when the cell must show that entry's data.
    using BindCell = std::function<void(int index)>;

    void SetBindCell(BindCell bind) { bindCell = std::move(bind); }

    // Negative counts and sizes read as 0; a size that is not finite reads as 0. Each change keeps
    // the scroll offset inside the content and binds the cells that came into view.
    void SetCellCount(int count);
    void SetCellSize(float size);
    void SetViewportSize(float size);
    void SetColumns(int columns);
    void SetScrollOffset(float offset);
    // Scrolls the least distance that shows all of cell `index`.
    void ScrollTo(int index);
    // Binds every visible cell again (and keeps the offset inside the content).
    void Refresh();

    int CellCount() const { return cellCount; }
    float CellSize() const { return cellSize; }
    float ViewportSize() const { return viewportSize; }
    int Columns() const { return columns; }
    float ScrollOffset() const { return scrollOffset; }
    int RowCount() const;
    float ContentSize() const;
    float MaxScrollOffset() const;
    // The cells at least partly inside the viewport.
    Range VisibleRange() const;
    // Where cell `index` starts along the scroll, relative to the viewport's start, and its column.
    float CellOffset(int index) const;
    int CellColumn(int index) const { return index % columns; }

private:
    void Changed(bool rebindAll);

    int cellCount = 0;
    float cellSize = 0.0f;
    float viewportSize = 0.0f;
    int columns = 1;
    float scrollOffset = 0.0f;
    Range bound;
    BindCell bindCell;
};

}  // namespace Tavrel::Engine
