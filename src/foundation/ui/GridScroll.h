#pragma once

#include "engine/tween/Tween.h"
#include "foundation/ui/BaseScrollGrid.h"

namespace Vardello::Utils::UI {

/// A grid whose items run row by row. Each row is aligned by its own width.
class RowScrollGrid : public BaseScrollGrid {
public:
    enum class ColumnsLayout { FitByViewportWidth, FitByMaxRowWidth, FixedColumns };

    int extraBufferRows = 2;
    ColumnsLayout columnsLayout = ColumnsLayout::FitByViewportWidth;
    float maxRowWidth = 600;
    int fixedColumns = 4;

    void SetFixedColumns(int count);

protected:
    using BaseScrollGrid::BaseScrollGrid;

    Vec2i CountCells() const override;
    Vec2 CellOffset(int index) const override;
    /// Appends the indices of the items in those rows and columns.
    void CollectCells(Lines rows, Lines columns, std::vector<int>& indices) const;
};

/// Rows that scroll up and down.
class VerticalGridScroll : public RowScrollGrid {
public:
    VerticalGridScroll() : RowScrollGrid("VerticalGridScroll", false) {}

    /// 1 is the top; both clamp the value to [0, 1].
    void ScrollToNormalized(float value) { SetVerticalNormalizedPosition(Clamp01(value)); }
    Tween AnimateScrollTo(float value, float duration, Ease ease = Ease::Linear, float overshoot = DefaultOvershoot);
    /// The position that centres the item's row.
    float GetNormalizedPositionForIndex(int itemIndex) const;
    void ScrollToIndex(int itemIndex, bool animated = false, float duration = 0.3f);

private:
    Vec2 ContentSize() const override;
    void CollectWindow(std::vector<int>& indices) const override;
};

/// Rows that scroll both ways.
class GridScroll : public RowScrollGrid {
public:
    int extraBufferCols = 2;

    GridScroll() : RowScrollGrid("BiDirectionalGridScroll", true) { horizontal = true; }

private:
    Vec2 ContentSize() const override;
    void CollectWindow(std::vector<int>& indices) const override;
};

/// Columns that scroll sideways. They are aligned as one block, and each vertically by its own height.
class HorizontalGridScroll : public BaseScrollGrid {
public:
    enum class RowsLayout { FitByViewportHeight, FitByMaxColumnHeight, FixedRows };

    int extraBufferCols = 2;
    RowsLayout rowsLayout = RowsLayout::FitByViewportHeight;
    float maxColumnHeight = 600;
    int fixedRows = 3;

    HorizontalGridScroll();

    void SetFixedRows(int count);
    /// 0 is the left edge; both clamp the value to [0, 1].
    void ScrollToNormalized(float value) { SetHorizontalNormalizedPosition(Clamp01(value)); }
    Tween AnimateScrollTo(float value, float duration, Ease ease = Ease::Linear, float overshoot = DefaultOvershoot);
    /// The position that centres the item's column.
    float GetNormalizedPositionForIndex(int itemIndex) const;
    void ScrollToIndex(int itemIndex, bool animated = false, float duration = 0.3f);

private:
    Vec2i CountCells() const override;
    Vec2 ContentSize() const override;
    void CollectWindow(std::vector<int>& indices) const override;
    Vec2 CellOffset(int index) const override;
};

} // namespace Vardello::Utils::UI

namespace Vardello {
using Utils::UI::GridScroll;
using Utils::UI::HorizontalGridScroll;
using Utils::UI::VerticalGridScroll;
} // namespace Vardello
