/*
 * Sizes and places the children of rows, columns and grids, one axis at a time. Each pass gathers
 * the children through Items, works out their lengths, and has Place write them into each
 * RectTransform. Rows and columns take the lengths from a Request per child, a grid from its cell
 * size. PreferredSize measures without moving anything.
 */
#include "engine/ui/LayoutGroup.h"

namespace Engine {

namespace {

/// What a child of a row or column asks for along one axis.
struct Request {
    // Without a LayoutElement the sizing is Own, so Fit and Fill may use element unchecked.
    Request(RectTransform& rect, RectAxis axis) : element(rect.Object().Find<LayoutElement>())
    {
        sizing = element ? element->Along(axis) : Sizing::Own;
        const auto* content = sizing == Sizing::Own ? nullptr : rect.Object().Find<ILayoutContent>();
        if (content)
            length = element->Limited(axis, content->PreferredSize(axis));
        else
            length = sizing == Sizing::Fill ? element->Limited(axis, 0) : rect.Size()[Index(axis)];
        // Text can shrink its type when a row is too narrow; nothing can do the same for height.
        yields = sizing == Sizing::Fit && content && axis == RectAxis::Horizontal;
    }

    const LayoutElement* element;
    Sizing sizing;
    float length;
    bool yields;
};

/// Shares the room among the requests that fill, by weight. Those that meet a limit leave the rest to the others.
void ShareOut(std::vector<Request*> filling, RectAxis axis, float room)
{
    // Sharing 300 among three equal weights, one limited to 50, the first pass offers 100 each and
    // settles the limited one; the second gives the others 125 each. A pass settles a request or
    // is the last, so the loop ends.
    while (!filling.empty()) {
        float weights = 0;
        for (const Request* request : filling)
            weights += request->element->weight;
        const float unit = weights > 0 ? std::max(room, 0.f) / weights : 0;
        const auto limited = std::erase_if(filling, [&](Request* request) {
            const float share = unit * request->element->weight;
            request->length = request->element->Limited(axis, share);
            room -= request->length != share ? request->length : 0;
            return request->length != share;
        });
        if (limited == 0)
            return;
    }
}

} // namespace

void LayoutGroup::OnEnable()
{
    Layout::MarkDirty(Object());
}

void LayoutGroup::OnChildrenChanged()
{
    Layout::MarkDirty(Object());
}

std::vector<RectTransform*> LayoutGroup::Items() const
{
    std::vector<RectTransform*> items;
    for (const SceneObject* child : Object().Children()) {
        auto* rect = child->IsActiveSelf() ? child->Find<RectTransform>() : nullptr;
        const auto* element = rect ? child->Find<LayoutElement>() : nullptr;
        if (rect && !(element && element->ignoreLayout))
            items.push_back(rect);
    }
    return items;
}

float LayoutGroup::Room(RectAxis axis) const
{
    return std::max(0.f, Rt().Size()[Index(axis)] - padding.Along(axis));
}

// The point's y is up but the start counts down, hence 1 - y: with 150 spare, a top padding of 10
// and a y of 0.5, it is 85.
float LayoutGroup::AlignedStart(RectAxis axis, float length) const
{
    const Vec2 point = AlignPoint(childAlignment);
    const float spare = Room(axis) - length;
    return axis == RectAxis::Horizontal ? padding.left + spare * point.x : padding.top + spare * (1 - point.y);
}

void LayoutGroup::Place(RectTransform& child, RectAxis axis, float start, float length)
{
    // Equal anchors make the size delta the full size. Unchanged values aren't set, because each
    // setter resolves the rectangle again.
    constexpr Vec2 UpperLeft{0, 1};
    const int i = Index(axis);
    if (child.AnchorMin()[i] != UpperLeft[i] || child.AnchorMax()[i] != UpperLeft[i])
        child.SetAnchors(With(child.AnchorMin(), axis, UpperLeft[i]), With(child.AnchorMax(), axis, UpperLeft[i]));
    if (child.SizeDelta()[i] != length)
        child.SetSizeDelta(With(child.SizeDelta(), axis, length));
    // With y up, a start of 10 and a length of 50 put the low edge at -60, and a pivot of 0.5 the
    // position at -35.
    const float lowEdge = axis == RectAxis::Horizontal ? start : -start - length;
    const Vec2 position = With(child.AnchoredPosition(), axis, lowEdge + length * child.Pivot()[i]);
    if (child.AnchoredPosition() != position)
        child.SetAnchoredPosition(position);
}

float LinearLayoutGroup::PreferredSize(RectAxis axis) const
{
    const std::vector<RectTransform*> items = Items();
    // The count is unsigned, so size() - 1 would wrap on an empty list.
    float size = axis == direction && !items.empty() ? spacing * (items.size() - 1) : 0;
    for (RectTransform* item : items) {
        const float length = Request(*item, axis).length;
        size = axis == direction ? size + length : std::max(size, length);
    }
    return size + padding.Along(axis);
}

void LinearLayoutGroup::Arrange(RectAxis axis)
{
    if (axis == direction)
        ArrangeAlong();
    else
        ArrangeAcross(axis);
}

void LinearLayoutGroup::ArrangeAlong()
{
    const std::vector<RectTransform*> items = Items();
    // This list must be complete before filling takes pointers into it, since growth would move
    // the requests.
    std::vector<Request> requests;
    for (RectTransform* item : items)
        requests.emplace_back(*item, direction);

    const float gaps = items.empty() ? 0 : spacing * (items.size() - 1);
    float spare = Room(direction) - gaps;
    float yielding = 0;
    std::vector<Request*> filling;
    for (Request& request : requests) {
        if (request.sizing == Sizing::Fill)
            filling.push_back(&request);
        else
            spare -= request.length;
        yielding += request.yields ? request.length : 0;
    }
    ShareOut(filling, direction, spare);

    constexpr float RoundingError = 0.01f;
    // With room for 200, a fixed 120 and a text of 100, spare is -20 and the text shrinks to 0.8
    // of its length, or 80.
    const float squeeze = spare < -RoundingError && yielding > 0 ? Clamp01(1 + spare / yielding) : 1;
    float total = gaps;
    for (Request& request : requests) {
        request.length *= request.yields ? squeeze : 1;
        total += request.length;
    }

    float start = AlignedStart(direction, total);
    for (std::size_t i = 0; i < items.size(); ++i) {
        Place(*items[i], direction, start, requests[i].length);
        start += requests[i].length + spacing;
    }
}

void LinearLayoutGroup::ArrangeAcross(RectAxis axis)
{
    for (RectTransform* item : Items()) {
        // Children don't compete on this axis: a filling one gets the whole room, within its
        // limits.
        Request request(*item, axis);
        if (request.sizing == Sizing::Fill)
            request.length = request.element->Limited(axis, Room(axis));
        else if (request.yields)
            request.length = std::min(request.length, Room(axis));
        Place(*item, axis, AlignedStart(axis, request.length), request.length);
    }
}

float GridLayoutGroup::PreferredSize(RectAxis axis) const
{
    return Span(axis, CellCounts(static_cast<int>(Items().size()))[Index(axis)]) + padding.Along(axis);
}

void GridLayoutGroup::Arrange(RectAxis axis)
{
    const std::vector<RectTransform*> items = Items();
    const int count = static_cast<int>(items.size());
    const Vec2i cells = CellCounts(count);
    const int i = Index(axis);
    // The block is aligned as a whole, so a part-filled last row still begins in the first column.
    const float start = AlignedStart(axis, Span(axis, cells[i]));
    for (int item = 0; item < count; ++item) {
        const Vec2i cell(item % cells.x, item / cells.x);
        Place(*items[item], axis, start + cell[i] * (cellSize[i] + spacing[i]), cellSize[i]);
    }
}

Vec2i GridLayoutGroup::CellCounts(int items) const
{
    // Six items in five rows come to two across, rounded up, and so fill three rows. By width, a
    // room of 320 with cells of 100 and gaps of 10 gives 330 / 110, or 3; the 0.01 keeps rounding
    // from losing a column that just fits.
    int across = columns;
    if (across <= 0 && rows > 0)
        across = (items + rows - 1) / rows;
    else if (across <= 0)
        across = FloorToInt((Room(RectAxis::Horizontal) + spacing.x + 0.01f) / (cellSize.x + spacing.x));
    across = std::max(across, 1);
    return {across, items / across + (items % across != 0)};
}

float GridLayoutGroup::Span(RectAxis axis, int cells) const
{
    // Three cells of 100 with gaps of 10 span 320; none would give -10, hence the floor.
    return std::max(0.f, cells * (cellSize + spacing)[Index(axis)] - spacing[Index(axis)]);
}

} // namespace Engine
