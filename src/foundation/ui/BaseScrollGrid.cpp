/*
 * Fills a scroll view with equal cells and keeps views for only those in the current window. A
 * fill stores the records and runs Relayout, which measures the cell, counts rows and columns,
 * sizes the content and then matches the views to the window. Scrolling repeats only the last
 * step. The window and cell positions come from the subclass through CountCells, ContentSize,
 * CollectWindow and CellOffset. Views are taken from the pool in Show and go back through
 * ReturnToPool with the size they came with.
 */
#include "foundation/ui/BaseScrollGrid.h"

#include "engine/platform/Platform.h"
#include "engine/ui/Layout.h"
#include "foundation/services/SceneObjectPool.h"

#include <algorithm>

namespace Vardello::Utils::UI {

namespace {

constexpr float DefaultCellLength = 100;

// Inside TryBindSafe the throw counts as a failed bind, so the cell stays empty and the message is
// logged.
IGridItemView& AsItemView(BaseView& view)
{
    auto* item = dynamic_cast<IGridItemView*>(&view);
    if (!item)
        throw std::logic_error("[GridScroll] Item view must implement IGridItemView");
    return *item;
}

// With anchors and pivot at the upper left, an anchored position of zero is the start; scrolling
// on then raises y and lowers x, the signs that ScrollOffset reads.
void HangFromUpperLeft(RectTransform& rect)
{
    rect.SetAnchors({0, 1}, {0, 1});
    rect.SetPivot({0, 1});
}

} // namespace

void BaseScrollGrid::UnFill()
{
    Clear();
    customItemViewSize.reset();
    customTemplateProvider = nullptr;
    StopMovement();
    if (content)
        content->SetAnchoredPosition({});
    InitGeometry();
    RecalcContentSize();
}

void BaseScrollGrid::OnCreate()
{
    if (!content) {
        Log::Error("[GridScroll] Content is null");
        Log::Error("[{}] Content is null", kindName);
        return;
    }
    HangFromUpperLeft(*content);
    OnValueChanged.Subscribe(*this, [this] { UpdateVirtualization(false); });
}

void BaseScrollGrid::OnLateUpdate()
{
    // A viewport inside a layout group has no size until its first layout, which would come a frame too late.
    if (!lastLayout)
        Layout::Flush();
    const LayoutInputs inputs{ViewportSize(), spacing, padding};
    if (!lastLayout || !lastLayout->Matches(inputs)) {
        lastLayout = inputs;
        Relayout();
    }
    ScrollView::OnLateUpdate();
    // The scroll view tells only of a move since it last told, so a grid unfilled and scrolled back to where it was
    // when it last told hears nothing, and would go on showing the window of the start.
    if (content && content->AnchoredPosition() != windowScroll)
        UpdateVirtualization(false);
}

// The map is emptied before the loop, so nothing that runs during it can find a view already
// handed back. Unlike Recycle, this does not call Unbind.
void BaseScrollGrid::OnDestroy()
{
    // Views that are being destroyed along with the grid are past saving, and the pool will pass them over.
    for (const auto& [index, view] : std::exchange(visible, {}))
        if (view && !Platform::IsQuitting())
            SceneObjectPool::Destroy(view->Object());
}

// Spacing counts as unchanged while it differs by less than about 0.00001, the root of the limit;
// padding must be equal.
bool BaseScrollGrid::LayoutInputs::Matches(const LayoutInputs& other) const
{
    return Approximately(viewportSize.x, other.viewportSize.x) && Approximately(viewportSize.y, other.viewportSize.y) &&
           SqrLength(spacing - other.spacing) < 1e-10f && padding == other.padding;
}

void BaseScrollGrid::FillWith(std::vector<std::any> records, std::optional<ViewSize> itemViewSize,
                              TemplateProvider provider)
{
    // The old views go first, while data still holds the records that their Unbind receives.
    Clear();
    data = std::move(records);
    customItemViewSize = itemViewSize;
    customTemplateProvider = std::move(provider);
    Relayout();
}

void BaseScrollGrid::Clear()
{
    // Last first, so that the pool hands each view back to the cell that it had.
    while (!visible.empty())
        Recycle(visible.rbegin()->first);
    // Only now may the records go, since Recycle reads data for each view.
    data.clear();
    badIndices.clear();
    viewOriginalSizes.clear();
}

// A fixed size, or a missing template, is resolved without an instance. Otherwise a sample is
// built, measured and destroyed at once; one without a BaseView counts as 100 by 100.
Vec2 BaseScrollGrid::MeasureCell() const
{
    if (!itemViewTemplate || (customItemViewSize && customItemViewSize->mode == ViewSizeMode::Fixed))
        return customItemViewSize.value_or(ViewSize::Intrinsic()).Resolve(nullptr);
    SceneObject& sample = itemViewTemplate.Build();
    BaseView* view = sample.Find<BaseView>();
    const Vec2 size = !view                ? Vec2(DefaultCellLength)
                      : customItemViewSize ? customItemViewSize->Resolve(&view->Rt())
                                           : view->SizeDelta();
    sample.DestroyNow();
    return size;
}

void BaseScrollGrid::InitGeometry()
{
    // Without items there is nothing to measure for, and an unfill would spoil the next fill's measurement.
    const std::pair measuring(itemViewTemplate, customItemViewSize);
    if (GetTotalItemsCount() > 0 && measuredFor != measuring) {
        measuredFor = measuring;
        const Vec2 size = MeasureCell();
        // Each side falls back by itself, so a measured 0 by 80 becomes 100 by 80.
        cellSize = {size.x > 0 ? size.x : DefaultCellLength, size.y > 0 ? size.y : DefaultCellLength};
    }
    // The count comes after the measuring because fitting lines into the viewport uses cellSize.
    cellCounts = CountCells();
}

void BaseScrollGrid::RecalcContentSize()
{
    if (content)
        content->SetSizeDelta(ContentSize());
}

// The order matters: the content size needs the cell counts, and the window needs both the counts
// and the cell size.
void BaseScrollGrid::Relayout()
{
    InitGeometry();
    RecalcContentSize();
    UpdateVirtualization(true);
}

void BaseScrollGrid::UpdateVirtualization(bool force)
{
    window.clear();
    windowScroll = content ? content->AnchoredPosition() : Vec2();
    if (GetTotalItemsCount() > 0)
        CollectWindow(window);

    for (auto entry = visible.begin(); entry != visible.end();) {
        const int index = entry->first;
        // The binary search relies on CollectWindow giving ascending indices. An entry whose view
        // is gone is dropped too, so that the loop below can show that cell again.
        if (!entry->second || !std::ranges::binary_search(window, index))
            Recycle(index);
        // Recycle erases the entry and may run code that changes the map, so the next one is
        // looked up by key instead of by advancing the iterator.
        entry = visible.upper_bound(index);
    }
    // By position, since a view's Bind may fill the grid again.
    for (std::size_t i = 0; i < window.size(); ++i) {
        const int index = window[i];
        const auto entry = visible.find(index);
        if (entry == visible.end())
            Show(index);
        else if (force)
            Position(index, *entry->second);
    }
}

void BaseScrollGrid::Show(int index)
{
    BaseView* view = badIndices.contains(index) ? nullptr : GetFromPool(index);
    if (!view)
        return;
    Position(index, *view);
    const bool bound = TryBindSafe(index, *view);
    // A grid that retries leaves the index unmarked, and since the cell has no view, the next
    // update tries it again.
    if (!bound && !retriesFailedBinds)
        badIndices.insert(index);
    // Bind may have refilled the grid and given this index a view already; then emplace refuses
    // this one and it goes back.
    if (!bound || !visible.emplace(index, view).second)
        ReturnToPool(index, *view);
}

// With 10 records and 2 empty cells, indices 10 and 11 take emptyItemViewTemplate and the provider
// is not asked about them. An empty choice falls back to itemViewTemplate.
Template BaseScrollGrid::TemplateFor(int index) const
{
    Template chosen;
    if (index >= RecordCount())
        chosen = emptyItemViewTemplate;
    else if (customTemplateProvider)
        chosen = customTemplateProvider(data[index]);
    return chosen ? chosen : itemViewTemplate;
}

BaseView* BaseScrollGrid::GetFromPool(int index)
{
    const Template source = TemplateFor(index);
    if (!content) {
        Log::Error("[GridScroll] Content is null. Make sure content is assigned.");
        return nullptr;
    }
    if (!source) {
        Log::Error("[GridScroll] Item template is null. Assign itemViewTemplate (or emptyItemViewTemplate for fake "
                   "tail items).");
        return nullptr;
    }
    SceneObject& object = SceneObjectPool::Instantiate(source, content->Object());
    if (!object.IsAlive()) {
        Log::Error("[GridScroll] Failed to instantiate item view (got null object).");
        return nullptr;
    }
    BaseView* view = object.Find<BaseView>();
    if (!view) {
        Log::Error("[GridScroll] Instantiated template '{}' has no BaseView component.", source.Name());
        SceneObjectPool::Destroy(object);
        return nullptr;
    }
    // Noted before the custom size overwrites it, so that ReturnToPool can restore it.
    viewOriginalSizes[index] = view->Size();
    if (customItemViewSize)
        view->SetSize(*customItemViewSize);
    return view;
}

void BaseScrollGrid::Position(int index, BaseView& view) const
{
    const Vec2 offset = CellOffset(index);
    view.Size().ConfigureWithIndent(&view.Rt(), offset.x, offset.y, cellSize);
}

bool BaseScrollGrid::TryBindSafe(int index, BaseView& view) const
{
    try {
        // Bind gets a copy of the record, because a refill from within it would destroy the stored
        // one. Cells past the records have nothing to bind and count as bound.
        if (index < RecordCount())
            AsItemView(view).Bind(std::any(data[index]));
        return true;
    } catch (const std::exception& error) {
        Log::Warning("[GridScroll] Bind failed at idx={}: {}", index, error.what());
        return false;
    }
}

// The index must be a key of visible. The entry is taken out before Unbind runs, so code called
// from there no longer finds the view.
void BaseScrollGrid::Recycle(int index)
{
    BaseView* view = visible.extract(index).mapped();
    if (!view)
        return;
    // Returns the view even if Unbind throws.
    const ScopeExit release([&] { ReturnToPool(index, *view); });
    AsItemView(*view).Unbind(index < RecordCount() ? data[index] : std::any());
}

void BaseScrollGrid::ReturnToPool(int index, BaseView& view)
{
    if (const auto original = viewOriginalSizes.extract(index))
        view.SetSize(original.mapped());
    SceneObjectPool::Destroy(view.Object());
}

// One spacing is added to the room because the last line needs no gap after it. With cells of 100,
// spacing 4 and 320 of room, 324 / 104 gives 3 lines, which take 308.
int BaseScrollGrid::LinesThatFit(RectAxis axis, float limit) const
{
    const int i = Index(axis);
    const float length = limit > 0 ? std::min(limit, ViewportSize()[i]) : ViewportSize()[i];
    const float room = std::max(0.f, length - padding.Along(axis));
    return Step()[i] > 0 ? std::max(1, FloorToInt((room + spacing[i]) / Step()[i])) : 1;
}

float BaseScrollGrid::PaddedLength(RectAxis axis, int lines) const
{
    // Zero lines would give minus one spacing, so the length is held at 0 and only the padding
    // remains.
    return std::max(0.f, Step()[Index(axis)] * lines - spacing[Index(axis)]) + padding.Along(axis);
}

// Two cells of 100 with spacing 4 in a viewport of 320 leave 116 spare, so a horizontal share of
// 0.5 starts them at 58. Lines that overflow start at the padding. The alignment's y counts from
// the bottom, hence the 1 - y.
float BaseScrollGrid::AlignedStart(RectAxis axis, int lines) const
{
    const float spare = std::max(0.f, ViewportSize()[Index(axis)] - PaddedLength(axis, std::max(1, lines)));
    const Vec2 point = AlignPoint(childAlignment);
    return axis == RectAxis::Horizontal ? padding.left + spare * point.x : padding.top + spare * (1 - point.y);
}

// Content pulled back past its start reads as 0.
float BaseScrollGrid::ScrollOffset(RectAxis axis) const
{
    const Vec2 position = content ? content->AnchoredPosition() : Vec2();
    return std::max(0.f, axis == RectAxis::Horizontal ? -position.x : position.y);
}

float BaseScrollGrid::ScrollRange(RectAxis axis) const
{
    return std::max(0.f, PaddedLength(axis, cellCounts[Index(axis)]) - ViewportSize()[Index(axis)]);
}

BaseScrollGrid::Lines BaseScrollGrid::VisibleLines(RectAxis axis, float offset, int buffer) const
{
    const int i = Index(axis);
    const int total = std::max(1, cellCounts[i]);
    // The padding comes off, or a line would be dropped while that much of it still shows.
    const float leadingPadding = axis == RectAxis::Horizontal ? padding.left : padding.top;
    const int first = Clamp(TruncateToInt((offset - leadingPadding) / Step()[i]), 0, total - 1);
    // The extra line covers one cut off at the leading edge. With a step of 104, a viewport of
    // 320, offset 250, no padding, 20 lines and a buffer of 2, first is 2, onScreen is 4 and end
    // is 8.
    const int onScreen = Clamp(TruncateToInt(ViewportSize()[i] / Step()[i]), 0, total) + 1;
    return {first, Clamp(first + onScreen + buffer, first + 1, total)};
}

// Vertical positions run from 1 at the top to 0 at the bottom. Ten rows of 100 with spacing 4 in a
// viewport of 300 have a range of 736; row 5 is centred at 420, a share of 0.5707, giving 0.4293.
// Rows near either end are clamped, and content that fits gives the start.
float BaseScrollGrid::NormalizedPositionOfLine(RectAxis axis, int line) const
{
    const int i = Index(axis);
    const bool fromTop = axis == RectAxis::Vertical;
    const float range = ScrollRange(axis);
    const float centred =
        Step()[i] * line + (fromTop ? padding.top : padding.left) + (cellSize[i] - ViewportSize()[i]) / 2;
    const float share = cellCounts[i] > 1 && range > 0 ? Clamp01(centred / range) : 0;
    return static_cast<float>(RoundHalfEven((fromTop ? 1 - share : share) * 10000) / 10000);
}

} // namespace Vardello::Utils::UI
