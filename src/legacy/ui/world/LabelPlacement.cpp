#include "legacy/ui/world/LabelPlacement.h"

#include "engine/platform/Screen.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <limits>
#include <optional>

namespace Content::Scripts::UI::Helpers::New::LabelPlacement {

namespace {

/// The room kept between a label and a panel, in canvas units: enough for a button's caption below its face.
constexpr float Clearance = 24;
/// The room kept between a label and another label or a figure.
constexpr float Margin = 12;
/// The room kept between a label and the screen's edge: that which the windows keep.
constexpr float EdgeMargin = 30;
/// The room kept between two labels of one crowd, which stack closely.
constexpr float StackGap = 4;
/// How much farther than the nearest free place a label may go to stay within the safe part of the screen: at the
/// screen's edge a crowd's labels stack back over it, but not so far as to leave their fighters.
constexpr float MostDetour = 200;
/// A label moved just clear of a box may still reach into it by a rounding error.
constexpr float Rounding = 0.01f;

Engine::Rect Grown(const Engine::Rect& rect, float by)
{
    return Engine::Rect::FromMinMax(rect.Min() - Engine::Vec2(by), rect.Max() + Engine::Vec2(by));
}

Engine::Rect Moved(const Engine::Rect& rect, Engine::Vec2 by)
{
    return {rect.x + by.x, rect.y + by.y, rect.width, rect.height};
}

/// The rectangle's own corners in the space, without what it holds: a map under a clipping frame reaches far beyond
/// it.
Engine::Rect OwnRectIn(const Engine::RectTransform& rect, const Engine::SceneObject& space)
{
    const Engine::Mat4 toSpace = space.WorldToLocal();
    Engine::Vec2 min(std::numeric_limits<float>::max()), max(std::numeric_limits<float>::lowest());
    for (const Engine::Vec3& corner : rect.WorldCorners()) {
        const Engine::Vec2 point(toSpace * Engine::Vec4(corner, 1));
        min = glm::min(min, point);
        max = glm::max(max, point);
    }
    return Engine::Rect::FromMinMax(min, max);
}

bool Within(const Engine::Rect& inner, const Engine::Rect& outer)
{
    return inner.Min().x >= outer.Min().x && inner.Min().y >= outer.Min().y && inner.Max().x <= outer.Max().x &&
           inner.Max().y <= outer.Max().y;
}

/// The part of the screen canvas that labels keep to: clear of cut-outs and system bars, and the windows' margin in
/// from the edges.
Engine::Rect SafeInner(const Engine::RectTransform& screen)
{
    const Engine::Rect safe = Engine::Screen::SafeArea();
    const Engine::Vec2 a = screen.ScreenToLocal(safe.Min()), b = screen.ScreenToLocal(safe.Max());
    const Engine::Rect area = screen.LocalRect();
    return Grown(Engine::Rect::FromMinMax(glm::max(area.Min(), glm::min(a, b)), glm::min(area.Max(), glm::max(a, b))),
                 -EdgeMargin);
}

void Shift(Engine::RectTransform& label, Engine::Vec2 by)
{
    label.SetAnchoredPosition(label.AnchoredPosition() + by);
}

/// How far to move a span so that it lies within [low, high]; a span longer than that keeps its place.
float Into(float min, float max, float low, float high)
{
    if (max - min > high - low)
        return 0;
    return std::max(low - min, 0.f) + std::min(high - max, 0.f);
}

/// The panels that are shown, each with its clearance.
std::vector<Engine::Rect> ShownBoxes(const std::vector<Engine::Ref<Engine::RectTransform>>& panels,
                                     const Engine::SceneObject& space)
{
    std::vector<Engine::Rect> boxes;
    for (const Engine::RectTransform* panel : panels)
        if (panel && panel->Object().IsActiveInHierarchy())
            boxes.push_back(Grown(OwnRectIn(*panel, space), Clearance));
    return boxes;
}

bool Free(const Engine::Rect& placed, const Engine::Rect& area, const std::vector<Engine::Rect>& boxes)
{
    return Within(placed, area) && std::none_of(boxes.begin(), boxes.end(),
                                                [&placed](const Engine::Rect& box) { return placed.Overlaps(box); });
}

/// Whether the boxes share some of their width, so that one moved up or down can meet the other.
bool SideBySide(const Engine::Rect& a, const Engine::Rect& b)
{
    return a.Min().x < b.Max().x && b.Min().x < a.Max().x;
}

/// A label that KeepApart has placed: the room it keeps, and that room a rounding error smaller, which the next
/// labels must not reach into.
struct StackedLabel {
    Engine::Rect room;
    Engine::Rect solid;
};

/// The vertical shifts that would take the label just clear of each box beside it, above and below, the nearest first
/// and no shift at all before them.
std::vector<float> ShiftsClear(const Engine::Rect& placed, const std::vector<StackedLabel>& beside)
{
    std::vector<float> shifts{0};
    for (const StackedLabel& box : beside) {
        shifts.push_back(box.room.Max().y - placed.Min().y);
        shifts.push_back(box.room.Min().y - placed.Max().y);
    }
    std::stable_sort(shifts.begin(), shifts.end(), [](float a, float b) { return std::abs(a) < std::abs(b); });
    return shifts;
}

/// The horizontal shifts that would take the label just clear of each box it overlaps, the nearest first and no
/// shift at all before them.
std::vector<float> SidewaysClear(const Engine::Rect& placed, const std::vector<Engine::Rect>& boxes)
{
    std::vector<float> shifts{0};
    for (const Engine::Rect& box : boxes)
        if (placed.Overlaps(box)) {
            shifts.push_back(box.Min().x - Rounding - placed.Max().x);
            shifts.push_back(box.Max().x + Rounding - placed.Min().x);
        }
    std::stable_sort(shifts.begin(), shifts.end(), [](float a, float b) { return std::abs(a) < std::abs(b); });
    return shifts;
}

} // namespace

void KeepOnScreen(Engine::RectTransform& label, const Engine::RectTransform& screen)
{
    const Engine::SceneObject& space = screen.Object();
    const Engine::Rect area = screen.LocalRect();
    if (!area.Contains(OwnRectIn(label, space).Center()))
        return;
    const Engine::Rect inner = SafeInner(screen);
    const Engine::Rect placed = label.BoundsWithChildren(space);
    Shift(label, {Into(placed.Min().x, placed.Max().x, inner.Min().x, inner.Max().x),
                  Into(placed.Min().y, placed.Max().y, inner.Min().y, inner.Max().y)});
}

void RiseAbove(Engine::RectTransform& label, const Engine::RectTransform& screen, const Engine::RectTransform& other)
{
    if (!other.Object().IsActiveInHierarchy())
        return;
    const Engine::SceneObject& space = screen.Object();
    const Engine::Rect box = Grown(other.BoundsWithChildren(space), Margin);
    const Engine::Rect placed = label.BoundsWithChildren(space);
    if (placed.Overlaps(box))
        Shift(label, {0, box.Max().y - placed.Min().y});
}

void StepAside(Engine::RectTransform& label, const Engine::RectTransform& screen,
               const std::vector<Engine::Ref<Engine::RectTransform>>& panels)
{
    const Engine::SceneObject& space = screen.Object();
    const Engine::Rect area = screen.LocalRect();
    const std::vector<Engine::Rect> boxes = ShownBoxes(panels, space);
    for (const Engine::Rect& box : boxes) {
        const Engine::Rect placed = label.BoundsWithChildren(space);
        if (!placed.Overlaps(box))
            continue;
        const Engine::Vec2 sideways(
            box.Center().x > area.Center().x ? box.Min().x - placed.Max().x : box.Max().x - placed.Min().x, 0);
        const Engine::Vec2 upOrDown(0, box.Center().y > area.Center().y ? box.Min().y - placed.Max().y
                                                                        : box.Max().y - placed.Min().y);
        Shift(label, Free(Moved(placed, sideways), area, boxes) ? sideways : upOrDown);
    }
}

void KeepOffFigure(Engine::RectTransform& label, const Engine::RectTransform& screen, const Engine::Rect& figure,
                   const std::vector<Engine::Ref<Engine::RectTransform>>& panels)
{
    const Engine::SceneObject& space = screen.Object();
    const Engine::Rect placed = label.BoundsWithChildren(space);
    if (!placed.Overlaps(figure))
        return;
    const Engine::Rect area = SafeInner(screen);
    std::vector<Engine::Rect> boxes = ShownBoxes(panels, space);
    boxes.push_back(Grown(figure, Margin - Rounding));
    std::vector<float> upOrDown{figure.Max().y + Margin - placed.Min().y, figure.Min().y - Margin - placed.Max().y};
    std::stable_sort(upOrDown.begin(), upOrDown.end(), [](float a, float b) { return std::abs(a) < std::abs(b); });
    for (const float dy : upOrDown) {
        const Engine::Rect moved = Moved(placed, {0, dy});
        for (const float dx : SidewaysClear(moved, boxes))
            if (Free(Moved(moved, {dx, 0}), area, boxes)) {
                Shift(label, {dx, dy});
                return;
            }
    }
}

std::vector<float> StackShifts(const std::vector<Engine::Rect>& boxes, const Engine::RectTransform& screen,
                               const std::vector<Engine::Rect>& fixed)
{
    const Engine::Rect area = SafeInner(screen);
    std::vector<StackedLabel> stacked, beside;
    const auto keep = [&stacked](const Engine::Rect& box) {
        const Engine::Rect room = Grown(box, StackGap);
        stacked.push_back({room, Grown(room, -Rounding)});
    };
    std::ranges::for_each(fixed, keep);
    std::vector<float> shifts;
    for (const Engine::Rect& placed : boxes) {
        // Moved up or down, a box meets only those beside it: a crowd's labels are tested against their column.
        beside.clear();
        std::ranges::copy_if(stacked, std::back_inserter(beside),
                             [&placed](const StackedLabel& box) { return SideBySide(placed, box.room); });
        const bool keepsToArea = Within(placed, area);
        // Above the highest box beside it the box is always free, so some shift is found.
        std::optional<float> chosen, nearestFree;
        for (const float shift : ShiftsClear(placed, beside)) {
            const Engine::Rect moved = Moved(placed, {0, shift});
            if (std::ranges::any_of(beside, [&moved](const StackedLabel& box) { return moved.Overlaps(box.solid); }))
                continue;
            if (!nearestFree)
                nearestFree = shift;
            if (std::abs(shift) > std::abs(*nearestFree) + MostDetour)
                break;
            if (!keepsToArea || Within(moved, area)) {
                chosen = shift;
                break;
            }
        }
        shifts.push_back(chosen.value_or(nearestFree.value_or(0)));
        keep(Moved(placed, {0, shifts.back()}));
    }
    return shifts;
}

void KeepApart(const std::vector<Engine::RectTransform*>& labels, const Engine::RectTransform& screen)
{
    std::vector<Engine::Rect> boxes;
    for (const Engine::RectTransform* label : labels)
        boxes.push_back(label->BoundsWithChildren(screen.Object()));
    const std::vector<float> shifts = StackShifts(boxes, screen);
    for (std::size_t i = 0; i < labels.size(); ++i)
        Shift(*labels[i], {0, shifts[i]});
}

} // namespace Content::Scripts::UI::Helpers::New::LabelPlacement
