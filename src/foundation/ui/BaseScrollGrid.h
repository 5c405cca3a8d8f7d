#pragma once

#include "engine/ui/ScrollView.h"
#include "foundation/ui/BaseView.h"

#include <any>
#include <map>
#include <set>
#include <vector>

namespace Vardello::Utils::UI {

/// A scroll view that shows a list of records in equal cells. Only the cells on screen, and a few after them, have
/// views, which come from the pool. A window fills it on opening and unfills it on closing.
class BaseScrollGrid : public ScrollView {
public:
    /// Chooses a record's template; an empty answer stands for itemViewTemplate.
    using TemplateProvider = std::function<Template(const std::any& record)>;

    /// Its root carries a BaseView that is an IGridItemView, whose size is the cell size.
    Template itemViewTemplate;
    /// For the empty cells, which otherwise use itemViewTemplate.
    Template emptyItemViewTemplate;
    Vec2 spacing{4};
    Padding padding;
    /// Where cells go that do not fill the viewport.
    Align childAlignment = Align::UpperLeft;
    /// How many empty cells follow the records.
    int fakeLastElementsCount = 0;

    /// Shows copies of the items, keeping the scroll position. A size replaces the template's.
    template <class Record>
    void Fill(const std::vector<Record>& items, std::optional<ViewSize> itemViewSize = {})
    {
        FillWith(Boxed(items), itemViewSize, nullptr);
    }

    /// The same, with a function from a Record to the Template of its view.
    template <class Record, class Provider>
    void Fill(const std::vector<Record>& items, ViewSize itemViewSize, Provider templateProvider)
    {
        FillWith(Boxed(items), itemViewSize, [templateProvider](const std::any& record) -> Template {
            return templateProvider(std::any_cast<const Record&>(record));
        });
    }

    /// Removes every view and record, and scrolls back to the start.
    void UnFill();
    /// Records and empty cells.
    int GetTotalItemsCount() const { return RecordCount() + std::max(0, fakeLastElementsCount); }
    /// The views that exist, by item index.
    const std::map<int, Ref<BaseView>>& Visible() const { return visible; }
    Vec2 CellSize() const { return cellSize; }
    int Columns() const { return cellCounts.x; }
    int Rows() const { return cellCounts.y; }

protected:
    /// A run of rows or columns, from first up to but not including end.
    struct Lines {
        int first = 0;
        int end = 0;
    };

    /// The name starts the kind's own error message. One that does not retry leaves a cell whose Bind threw empty
    /// until the next fill.
    BaseScrollGrid(const char* kindName, bool retriesFailedBinds)
        : kindName(kindName), retriesFailedBinds(retriesFailedBinds)
    {
    }

    void OnCreate() override;
    void OnLateUpdate() override;
    void OnDestroy() override;

    /// The columns and rows that the items take.
    virtual Vec2i CountCells() const = 0;
    virtual Vec2 ContentSize() const = 0;
    /// Appends the indices that should have views, in ascending order.
    virtual void CollectWindow(std::vector<int>& indices) const = 0;
    /// How far a cell lies right of and below the content's upper left corner.
    virtual Vec2 CellOffset(int index) const = 0;

    Vec2 ViewportSize() const { return Viewport().Size(); }
    /// From one cell to the next.
    Vec2 Step() const { return cellSize + spacing; }
    /// How many lines fit the viewport, or a limit above 0 if that is smaller; at least 1.
    int LinesThatFit(RectAxis axis, float limit) const;
    /// How many lines the items take, at so many a line.
    int LinesNeeded(int itemsPerLine) const { return (GetTotalItemsCount() + itemsPerLine - 1) / itemsPerLine; }
    /// The length of so many lines with the gaps between them and the padding around them.
    float PaddedLength(RectAxis axis, int lines) const;
    /// Where the first of so many lines starts once they are aligned in the viewport.
    float AlignedStart(RectAxis axis, int lines) const;
    /// How far the content is scrolled from its start, and how far it can be; neither is negative.
    float ScrollOffset(RectAxis axis) const;
    float ScrollRange(RectAxis axis) const;
    /// The lines on screen at that offset, and the buffer after them.
    Lines VisibleLines(RectAxis axis, float offset, int buffer) const;
    /// The normalised position that centres a line in the viewport, to four decimals.
    float NormalizedPositionOfLine(RectAxis axis, int line) const;

private:
    /// What a re-layout depends on.
    struct LayoutInputs {
        Vec2 viewportSize;
        Vec2 spacing;
        Padding padding;

        bool Matches(const LayoutInputs& other) const;
    };

    template <class Record>
    static std::vector<std::any> Boxed(const std::vector<Record>& items)
    {
        return std::vector<std::any>(items.begin(), items.end());
    }

    int RecordCount() const { return static_cast<int>(data.size()); }
    void FillWith(std::vector<std::any> records, std::optional<ViewSize> itemViewSize, TemplateProvider provider);
    void Clear();
    Vec2 MeasureCell() const;
    void InitGeometry();
    void RecalcContentSize();
    /// Makes the views match the window; with force, those that stay are placed again.
    void UpdateVirtualization(bool force);
    void Relayout();
    void Show(int index);
    Template TemplateFor(int index) const;
    BaseView* GetFromPool(int index);
    void Position(int index, BaseView& view) const;
    bool TryBindSafe(int index, BaseView& view) const;
    void Recycle(int index);
    void ReturnToPool(int index, BaseView& view);

    const char* kindName;
    bool retriesFailedBinds;
    std::vector<std::any> data;
    std::optional<ViewSize> customItemViewSize;
    TemplateProvider customTemplateProvider;
    std::map<int, Ref<BaseView>> visible;
    std::map<int, ViewSize> viewOriginalSizes;
    std::set<int> badIndices;
    /// The indices that should have views; kept only to spare an allocation on each scroll.
    std::vector<int> window;
    /// Where the content was when the window was last collected.
    Vec2 windowScroll;
    std::optional<LayoutInputs> lastLayout;
    Vec2 cellSize{100};
    Vec2i cellCounts{1};
    /// The template and size mode that cellSize was measured for, since measuring builds an instance.
    std::optional<std::pair<Template, std::optional<ViewSize>>> measuredFor;
};

} // namespace Vardello::Utils::UI

namespace Vardello {
using Utils::UI::BaseScrollGrid;
} // namespace Vardello
