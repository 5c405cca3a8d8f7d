/*
 * Supplies the cell arithmetic that the base grid asks for. Row grids number their items along
 * each row, and the horizontal grid numbers them down each column. CountCells settles the fixed
 * direction first and derives the other from the item count; CellOffset and CollectWindow then
 * turn indices into places and back using those counts.
 */
#include "foundation/ui/GridScroll.h"

#include "foundation/ui/ScrollRectExtensions.h"

namespace Vardello::Utils::UI {

namespace {

constexpr RectAxis X = RectAxis::Horizontal;
constexpr RectAxis Y = RectAxis::Vertical;

template <class Grid>
void ScrollToItem(Grid& grid, int itemIndex, bool animated, float duration)
{
    const float position = grid.GetNormalizedPositionForIndex(itemIndex);
    if (animated)
        grid.AnimateScrollTo(position, duration, Ease::OutQuad);
    else
        grid.ScrollToNormalized(position);
}

} // namespace

// Only the settings change here; the new count shows once the grid is laid out again.
void RowScrollGrid::SetFixedColumns(int count)
{
    columnsLayout = ColumnsLayout::FixedColumns;
    fixedColumns = count;
}

// There is at least one column, so the divisions by Columns() hold. Seven items in 3 columns need
// 3 rows.
Vec2i RowScrollGrid::CountCells() const
{
    const int columns = columnsLayout == ColumnsLayout::FixedColumns
                            ? std::max(1, fixedColumns)
                            : LinesThatFit(X, columnsLayout == ColumnsLayout::FitByMaxRowWidth ? maxRowWidth : 0);
    return {columns, LinesNeeded(columns)};
}

Vec2 RowScrollGrid::CellOffset(int index) const
{
    const int row = index / Columns();
    // A short last row is aligned by itself: of 7 items in 3 columns, item 6 is alone in row 2 and
    // is placed as a row of one.
    const int cellsInRow = std::min(Columns(), GetTotalItemsCount() - row * Columns());
    return Vec2(AlignedStart(X, cellsInRow), padding.top) + Vec2(index % Columns(), row) * Step();
}

// Gives ascending indices, as the base grid's search needs. The last row is cut at the item count:
// with 7 items in 3 columns, row 2 yields only item 6.
void RowScrollGrid::CollectCells(Lines rows, Lines columns, std::vector<int>& indices) const
{
    for (int row = rows.first; row < rows.end; ++row) {
        const int end = std::min(row * Columns() + columns.end, GetTotalItemsCount());
        for (int index = row * Columns() + columns.first; index < end; ++index)
            indices.push_back(index);
    }
}

Tween VerticalGridScroll::AnimateScrollTo(float value, float duration, Ease ease, float overshoot)
{
    return ScrollRectExtensions::ScrollToVertical(*this, value, duration).SetEase(ease, overshoot);
}

float VerticalGridScroll::GetNormalizedPositionForIndex(int itemIndex) const
{
    return NormalizedPositionOfLine(Y, itemIndex / Columns());
}

void VerticalGridScroll::ScrollToIndex(int itemIndex, bool animated, float duration)
{
    ScrollToItem(*this, itemIndex, animated, duration);
}

Vec2 VerticalGridScroll::ContentSize() const
{
    // The content is as wide as the viewport, which leaves no range to scroll sideways.
    return {ViewportSize().x, PaddedLength(Y, Rows())};
}

void VerticalGridScroll::CollectWindow(std::vector<int>& indices) const
{
    // Past the end, the offset is held at the range, so the window keeps all the rows seen at the
    // end instead of shrinking.
    const float offset = std::min(ScrollOffset(Y), ScrollRange(Y));
    CollectCells(VisibleLines(Y, offset, extraBufferRows), {0, Columns()}, indices);
}

Vec2 GridScroll::ContentSize() const
{
    return {PaddedLength(X, Columns()), PaddedLength(Y, Rows())};
}

void GridScroll::CollectWindow(std::vector<int>& indices) const
{
    CollectCells(VisibleLines(Y, ScrollOffset(Y), extraBufferRows), VisibleLines(X, ScrollOffset(X), extraBufferCols),
                 indices);
}

HorizontalGridScroll::HorizontalGridScroll() : BaseScrollGrid("HorizontalGridScroll", true)
{
    horizontal = true;
    vertical = false;
}

void HorizontalGridScroll::SetFixedRows(int count)
{
    rowsLayout = RowsLayout::FixedRows;
    fixedRows = count;
}

Tween HorizontalGridScroll::AnimateScrollTo(float value, float duration, Ease ease, float overshoot)
{
    return ScrollRectExtensions::ScrollToHorizontal(*this, value, duration).SetEase(ease, overshoot);
}

float HorizontalGridScroll::GetNormalizedPositionForIndex(int itemIndex) const
{
    return NormalizedPositionOfLine(X, itemIndex / Rows());
}

void HorizontalGridScroll::ScrollToIndex(int itemIndex, bool animated, float duration)
{
    ScrollToItem(*this, itemIndex, animated, duration);
}

Vec2i HorizontalGridScroll::CountCells() const
{
    const int rows = rowsLayout == RowsLayout::FixedRows
                         ? std::max(1, fixedRows)
                         : LinesThatFit(Y, rowsLayout == RowsLayout::FitByMaxColumnHeight ? maxColumnHeight : 0);
    return {LinesNeeded(rows), rows};
}

Vec2 HorizontalGridScroll::ContentSize() const
{
    // At least as high as the viewport, so that columns aligned within it lie inside the content.
    return {PaddedLength(X, Columns()), std::max(ViewportSize().y, PaddedLength(Y, Rows()))};
}

// Items run down the columns, so neighbouring columns form one unbroken run: columns 2 up to 5
// with 3 rows are indices 6 to 14, fewer if the items end sooner.
void HorizontalGridScroll::CollectWindow(std::vector<int>& indices) const
{
    const Lines columns = VisibleLines(X, ScrollOffset(X), extraBufferCols);
    const int end = std::min(columns.end * Rows(), GetTotalItemsCount());
    for (int index = columns.first * Rows(); index < end; ++index)
        indices.push_back(index);
}

Vec2 HorizontalGridScroll::CellOffset(int index) const
{
    const int column = index / Rows();
    const int cellsInColumn = std::min(Rows(), GetTotalItemsCount() - column * Rows());
    // All columns share one horizontal start, while a short last column is aligned vertically by
    // itself. With 3 rows, item 7 lies in column 2, row 1.
    return Vec2(AlignedStart(X, Columns()), AlignedStart(Y, cellsInColumn)) + Vec2(column, index % Rows()) * Step();
}

} // namespace Vardello::Utils::UI
