#include "legacy/ui/world/LabelPlacement.h"

#include "engine/platform/Screen.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <limits>
#include <optional>
#include <tuple>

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
/// How many places across a label that finds none free straight up or down may try: in a camp of two dozen the search
/// would otherwise take milliseconds.
constexpr int MostSidewaysTries = 600;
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

/// Adds the shifts along the axis (0 across, 1 up) that would take the label just clear of each box, to either side;
/// along the height only of the boxes that share some of its width, the only ones it can meet moving so.
void AddShiftsClear(const Engine::Rect& placed, const std::vector<StackedLabel>& boxes, int axis,
                    std::vector<float>& shifts)
{
    for (const StackedLabel& box : boxes)
        if (axis == 0 || SideBySide(placed, box.room)) {
            shifts.push_back(box.room.Max()[axis] - placed.Min()[axis]);
            shifts.push_back(box.room.Min()[axis] - placed.Max()[axis]);
        }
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

/// The boxes that the label can meet moved by no more than so far across and so far up or down.
std::vector<StackedLabel> InReach(const Engine::Rect& placed, float across, float height,
                                  const std::vector<StackedLabel>& boxes)
{
    const Engine::Rect swept = Engine::Rect::FromMinMax(placed.Min() - Engine::Vec2(across, height),
                                                        placed.Max() + Engine::Vec2(across, height));
    std::vector<StackedLabel> near;
    std::ranges::copy_if(boxes, std::back_inserter(near), [&swept](const StackedLabel& box) {
        return SideBySide(swept, box.room) && swept.Min().y < box.room.Max().y && box.room.Min().y < swept.Max().y;
    });
    return near;
}

/// The shift that brings a box that shows on the screen wholly within its safe part, where it fits; none for another.
Engine::Vec2 WhollyWithin(const Engine::Rect& box, const Engine::Rect& screen, const Engine::Rect& safe)
{
    if (!box.Overlaps(screen))
        return {0, 0};
    return {Into(box.Min().x, box.Max().x, safe.Min().x, safe.Max().x),
            Into(box.Min().y, box.Max().y, safe.Min().y, safe.Max().y)};
}

/// The mark moved along with its box, if there is one.
std::optional<Engine::Rect> MovedMark(const std::optional<Engine::Rect>& mark, Engine::Vec2 by)
{
    return mark ? std::optional(Moved(*mark, by)) : std::nullopt;
}

/// How much of the boxes' solid parts the box covers, in square units of the screen canvas.
float CoveredArea(const Engine::Rect& placed, const std::vector<StackedLabel>& boxes)
{
    float area = 0;
    for (const StackedLabel& box : boxes) {
        const Engine::Vec2 overlap = glm::max(
            glm::min(placed.Max(), box.solid.Max()) - glm::max(placed.Min(), box.solid.Min()), Engine::Vec2(0));
        area += overlap.x * overlap.y;
    }
    return area;
}

/// What a box that is being stacked meets about it: walls that it never covers if it can help it, marks that it
/// leaves in sight next, the boxes stacked before it, and the same boxes without their marks.
struct Surroundings {
    std::vector<StackedLabel> walls;
    std::vector<StackedLabel> marks;
    std::vector<StackedLabel> stack;
    std::vector<StackedLabel> bodies;
};

/// The part of a box below its mark, such as the bar under a quest's marker; the whole box without a mark.
Engine::Rect BodyOf(const Engine::Rect& box, const std::optional<Engine::Rect>& mark)
{
    return mark ? Engine::Rect::FromMinMax(box.Min(), {box.Max().x, std::max(box.Min().y, mark->Min().y)}) : box;
}

/// How much a box with its mark, where it lies, hides of the marks about it or they of its own mark: a bar over a
/// mark hides it, while two marks side by side overlap by no more than their edges.
float HiddenBy(const Engine::Rect& placed, const std::optional<Engine::Rect>& mark, const Surroundings& around)
{
    return CoveredArea(BodyOf(placed, mark), around.marks) + (mark ? CoveredArea(*mark, around.bodies) : 0);
}

/// What a place costs a box, the least first: what it covers of the walls, whether it leaves the screen while it keeps
/// to it (a bar cut off by the screen's edge hides more than it would over the others), what it hides of the marks or
/// they of its own mark, what it covers of the stack, whether it leaves the safe part of the screen.
using PlaceCost = std::tuple<float, bool, float, float, bool>;

/// The cost of a place that meets nothing and keeps to the safe part of the screen.
constexpr PlaceCost NoCost{0, false, 0, 0, false};

/// Whether the place meets nothing and keeps to the screen, if not to its safe part.
bool ClearOnScreen(const PlaceCost& cost)
{
    return std::get<0>(cost) == 0 && !std::get<1>(cost) && std::get<2>(cost) == 0 && std::get<3>(cost) == 0;
}

/// What a box keeps to: the safe part of the screen and the screen, each unless it lies off it already.
struct KeptTo {
    Engine::Rect safe;
    Engine::Rect screen;
    bool keepsSafe;
    bool keepsScreen;

    /// For the box where it lies now.
    static KeptTo For(const Engine::Rect& box, const Engine::Rect& safe, const Engine::Rect& screen)
    {
        return {safe, screen, Within(box, safe), Within(box, screen)};
    }
};

/// The shift, no longer than the reach, that takes a box off everything it meets and, when it keeps to the area,
/// brings it wholly within it: the nearest such straight up or down, else, when it may go sideways, the nearest across
/// with the shortest way up or down there. Where no shift does it all, the place of least cost, straight up or down
/// before across: so a box that cannot come clear of a crowd within the reach lies over as little of it as it can.
Engine::Vec2 BestShift(const Engine::Rect& placed, const std::optional<Engine::Rect>& mark, const Surroundings& around,
                       const KeptTo& keptTo, Engine::Vec2 reach, bool sideways)
{
    std::vector<StackedLabel> obstacles = around.stack;
    obstacles.insert(obstacles.end(), around.walls.begin(), around.walls.end());
    obstacles.insert(obstacles.end(), around.marks.begin(), around.marks.end());
    // The places that bring the box, or its mark, just clear of something, within the reach: each once, the nearest
    // first, and no shift at all before them.
    const auto clearing = [&](Engine::Vec2 by, int axis) {
        std::vector<float> shifts{0};
        AddShiftsClear(Moved(placed, by), obstacles, axis, shifts);
        if (mark)
            AddShiftsClear(Moved(*mark, by), obstacles, axis, shifts);
        const float most = reach[axis];
        if (axis == 1 && most < std::numeric_limits<float>::max())
            shifts.insert(shifts.end(), {most, -most});
        std::erase_if(shifts, [most](float shift) { return std::abs(shift) > most; });
        std::ranges::sort(shifts);
        shifts.erase(std::unique(shifts.begin(), shifts.end(), [](float a, float b) { return b - a < Rounding / 2; }),
                     shifts.end());
        std::ranges::stable_sort(shifts, {}, [](float shift) { return std::abs(shift); });
        return shifts;
    };
    // Straight up or down first, ranked in full since there are few such places.
    const auto costOf = [&](Engine::Vec2 by) {
        const Engine::Rect moved = Moved(placed, by);
        return PlaceCost{CoveredArea(moved, around.walls), keptTo.keepsScreen && !Within(moved, keptTo.screen),
                         HiddenBy(moved, MovedMark(mark, by), around), CoveredArea(moved, around.stack),
                         keptTo.keepsSafe && !Within(moved, keptTo.safe)};
    };
    float bestDy = 0;
    PlaceCost bestCost{std::numeric_limits<float>::max(), false, 0, 0, false};
    for (const float dy : clearing({0, 0}, 1)) {
        const PlaceCost cost = costOf({0, dy});
        if (cost < bestCost) {
            bestDy = dy;
            bestCost = cost;
        }
        if (bestCost == NoCost)
            break;
    }
    // The short way out of the safe part beats a long way round within it.
    if (!sideways || ClearOnScreen(bestCost))
        return {0, bestDy};
    // Across, the first place of no cost, else the place of least cost of all, one straight up or down before one
    // across at the same cost: beside a wall a box that lies over bars of the stack there but hides no mark, and stays
    // on the screen, beats one straight up or down that hides a mark or leaves the screen. The nearest columns are
    // tried first, and no more places than a frame can spare for a label.
    Engine::Vec2 best(0, bestDy);
    int tries = 0;
    for (const float dx : clearing({0, 0}, 0)) {
        if (dx == 0)
            continue;
        if (tries > MostSidewaysTries)
            break;
        for (const float dy : clearing({dx, 0}, 1)) {
            ++tries;
            if (const PlaceCost cost = costOf({dx, dy}); cost < bestCost) {
                best = {dx, dy};
                bestCost = cost;
                if (bestCost == NoCost)
                    return best;
            }
        }
    }
    return best;
}

/// The shortest shift that brings the box wholly within the area and clear of every other box, if there is one: it
/// lies among the shifts that take the box's edges to the area's edges or just past an edge of another box.
std::optional<Engine::Vec2> NearestClear(const Engine::Rect& placed, const Engine::Rect& area,
                                         const std::vector<Engine::Rect>& boxes)
{
    const auto edgeShifts = [&](int axis) {
        std::vector<float> shifts{0, area.Min()[axis] - placed.Min()[axis], area.Max()[axis] - placed.Max()[axis]};
        for (const Engine::Rect& box : boxes) {
            shifts.push_back(box.Min()[axis] - Rounding - placed.Max()[axis]);
            shifts.push_back(box.Max()[axis] + Rounding - placed.Min()[axis]);
        }
        return shifts;
    };
    std::optional<Engine::Vec2> nearest;
    for (const float dx : edgeShifts(0))
        for (const float dy : edgeShifts(1)) {
            const Engine::Vec2 shift(dx, dy);
            if ((!nearest || glm::length(shift) < glm::length(*nearest)) && Free(Moved(placed, shift), area, boxes))
                nearest = shift;
        }
    return nearest;
}

/// The shift that takes a box of a stack off the walls: straight up or down however far, and not off the area's edge
/// past them while any of it shows; or, for one within the area, the shortest way to a place there clear of them
/// where that is less than half as far, as beside a tall column of buttons. Going up or down, a bar stays over its
/// unit across the screen, where the eye looks for it.
Engine::Vec2 OffTheWalls(const Engine::Rect& placed, const Engine::Rect& area, const Engine::Rect& screen,
                         const std::vector<Engine::Rect>& walls)
{
    std::vector<StackedLabel> solidWalls;
    for (const Engine::Rect& wall : walls)
        solidWalls.push_back({wall, Grown(wall, -Rounding)});
    constexpr float Unbounded = std::numeric_limits<float>::max();
    const KeptTo keptTo{area, screen, placed.Overlaps(area), Within(placed, screen)};
    const Engine::Vec2 upOrDown =
        BestShift(placed, std::nullopt, {InReach(placed, 0, Unbounded, solidWalls), {}, {}, {}}, keptTo,
                  Engine::Vec2(Unbounded), false);
    if (upOrDown == Engine::Vec2(0, 0) || !Within(placed, area))
        return upOrDown;
    const std::optional<Engine::Vec2> nearest = NearestClear(placed, area, walls);
    return nearest && 2 * glm::length(*nearest) < glm::length(upOrDown) ? *nearest : upOrDown;
}

/// Moves the label off each box in turn: sideways towards the middle of the area, or up or down where that is not free.
void StepOffEach(Engine::RectTransform& label, const Engine::SceneObject& space, const Engine::Rect& area,
                 const std::vector<Engine::Rect>& boxes)
{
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

/// Whether a box placed in a stack where labels give way lies on one of those that show, or its label, moved with it,
/// stands farther than so far from its point.
bool GivesWay(const Engine::Rect& placed, const Anchor& anchor, Engine::Vec2 by, const std::vector<Engine::Rect>& shown,
              float farthest)
{
    const Engine::Rect label = Moved(anchor.label, by);
    const Engine::Vec2 away =
        glm::max(glm::max(label.Min() - anchor.point, anchor.point - label.Max()), Engine::Vec2(0));
    const Engine::Rect solid = Grown(placed, -Rounding);
    return glm::length(away) > farthest ||
           std::ranges::any_of(shown, [&solid](const Engine::Rect& other) { return solid.Overlaps(other); });
}

/// The stack of StackShifts, where with a farthest place the boxes after the first give way rather than lie on the
/// boxes that show or far from their points.
std::vector<StackPlace> Stack(const std::vector<Engine::Rect>& boxes, const Engine::RectTransform& screen,
                              const std::vector<Engine::Rect>& fixed, const std::vector<Engine::Rect>& walls,
                              const std::vector<std::optional<Engine::Rect>>& marks, std::optional<Engine::Vec2> reach,
                              const std::vector<Anchor>& anchors = {}, std::optional<float> farthest = {})
{
    const Engine::Rect area = SafeInner(screen);
    std::vector<StackedLabel> stacked, shownMarks, bodies, solidWalls;
    // What a box that would give way must not lie on: the fixed boxes and those that show, as they are.
    std::vector<Engine::Rect> shown = fixed;
    const auto keep = [](std::vector<StackedLabel>& into, const Engine::Rect& box) {
        const Engine::Rect room = Grown(box, StackGap);
        into.push_back({room, Grown(room, -Rounding)});
    };
    for (const Engine::Rect& box : fixed) {
        keep(stacked, box);
        keep(shownMarks, box);
        keep(bodies, box);
    }
    for (const Engine::Rect& wall : walls)
        solidWalls.push_back({wall, Grown(wall, -Rounding)});
    // Where a box with its mark goes: the shift, and its mark moved with it.
    struct Placed {
        Engine::Vec2 shift;
        std::optional<Engine::Rect> mark;
    };
    const auto place = [&](const Engine::Rect& box, const std::optional<Engine::Rect>& boxMark) {
        // A box that shows comes wholly onto the screen first, as a bar over a unit at its edge or just past it.
        const Engine::Vec2 onScreen = WhollyWithin(box, screen.LocalRect(), area);
        const Engine::Rect placed = Moved(box, onScreen);
        // Off the walls however far, the shortest way that keeps it on the screen; one that does not show goes
        // straight up or down, and not onto the screen past them.
        const Engine::Vec2 home = onScreen + OffTheWalls(placed, area, screen.LocalRect(), walls);
        // Then a short way off the stack, or over it rather than away from its point; a box meets only those within
        // its reach. One that would hide a mark there, or have its own hidden, may go farther to keep the marks in
        // sight.
        const Engine::Rect own = Moved(box, home);
        const std::optional<Engine::Rect> ownMark = MovedMark(boxMark, home);
        const auto stackedWithin = [&](Engine::Vec2 most) {
            const Surroundings around{InReach(own, most.x, most.y, solidWalls),
                                      InReach(own, most.x, most.y, shownMarks), InReach(own, most.x, most.y, stacked),
                                      InReach(own, most.x, most.y, bodies)};
            const Engine::Vec2 shift =
                BestShift(own, ownMark, around, KeptTo::For(own, area, screen.LocalRect()), most, true);
            return std::pair(shift, HiddenBy(Moved(own, shift), MovedMark(ownMark, shift), around));
        };
        auto [stack, hidden] = stackedWithin(reach.value_or(Engine::Vec2(MostStackShift)));
        if (hidden > 0 && ownMark)
            std::tie(stack, hidden) = stackedWithin(reach ? 2.f * *reach : Engine::Vec2(MostMarkedShift));
        return Placed{home + stack, MovedMark(ownMark, stack)};
    };
    std::vector<StackPlace> places;
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        const std::optional<Engine::Rect> mark = i < marks.size() ? marks[i] : std::nullopt;
        Engine::Rect box = boxes[i];
        Placed placed = place(box, mark);
        const auto givesWay = [&] {
            return farthest && i > 0 &&
                   GivesWay(Moved(box, placed.shift), anchors.at(i), placed.shift, shown, *farthest);
        };
        // A label with a mark that finds no room with the mark over it may still show by itself, its mark beside it.
        if (givesWay() && mark) {
            box = anchors.at(i).label;
            placed = place(box, std::nullopt);
        }
        if (givesWay()) {
            places.push_back({placed.shift, false});
            continue;
        }
        places.push_back({placed.shift, true});
        const Engine::Rect moved = Moved(box, placed.shift);
        shown.push_back(moved);
        keep(stacked, moved);
        keep(bodies, BodyOf(moved, placed.mark));
        if (placed.mark)
            keep(shownMarks, *placed.mark);
    }
    return places;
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
    if (boxes.empty())
        return;
    const Engine::Rect before = label.BoundsWithChildren(space);
    StepOffEach(label, space, area, boxes);
    // Stepping off one panel can bring a label as wide as the doctor's popup onto the next, or off the screen: then it
    // goes the shortest way to where it meets none and shows whole.
    const Engine::Rect stepped = label.BoundsWithChildren(space);
    const Engine::Rect inner = SafeInner(screen);
    const bool shows = stepped.width > 0 && stepped.height > 0 && stepped.Overlaps(area);
    if (shows && !Free(stepped, inner, boxes))
        if (const std::optional<Engine::Vec2> clear = NearestClear(before, inner, boxes))
            Shift(label, before.Min() + *clear - stepped.Min());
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

bool StandsClear(const Engine::RectTransform& label, const Engine::RectTransform& screen,
                 const std::vector<Engine::Ref<Engine::RectTransform>>& panels, const std::vector<Engine::Rect>& others)
{
    const Engine::Rect placed = label.BoundsWithChildren(screen.Object());
    std::vector<Engine::Rect> boxes = ShownBoxes(panels, screen.Object());
    boxes.insert(boxes.end(), others.begin(), others.end());
    return Free(placed, SafeInner(screen), boxes);
}

Engine::Vec2 ShiftOffWalls(const Engine::Rect& box, const Engine::RectTransform& screen,
                           const std::vector<Engine::Rect>& walls)
{
    const Engine::Rect inner = SafeInner(screen);
    if (!box.Overlaps(screen.LocalRect()) || Free(box, inner, walls))
        return {0, 0};
    return NearestClear(box, inner, walls).value_or(Engine::Vec2(0, 0));
}

std::vector<Engine::Rect> PanelRooms(const std::vector<Engine::Ref<Engine::RectTransform>>& panels,
                                     const Engine::RectTransform& screen)
{
    return ShownBoxes(panels, screen.Object());
}

std::vector<Engine::Vec2> StackShifts(const std::vector<Engine::Rect>& boxes, const Engine::RectTransform& screen,
                                      const std::vector<Engine::Rect>& fixed, const std::vector<Engine::Rect>& walls,
                                      const std::vector<std::optional<Engine::Rect>>& marks,
                                      std::optional<Engine::Vec2> reach)
{
    std::vector<Engine::Vec2> shifts;
    for (const StackPlace& place : Stack(boxes, screen, fixed, walls, marks, reach))
        shifts.push_back(place.shift);
    return shifts;
}

std::vector<StackPlace> StackGivingWay(const std::vector<Engine::Rect>& boxes, const std::vector<Anchor>& anchors,
                                       const Engine::RectTransform& screen, const std::vector<Engine::Rect>& fixed,
                                       const std::vector<Engine::Rect>& walls,
                                       const std::vector<std::optional<Engine::Rect>>& marks, Engine::Vec2 reach,
                                       float farthest)
{
    return Stack(boxes, screen, fixed, walls, marks, reach, anchors, farthest);
}

void KeepApart(const std::vector<Engine::RectTransform*>& labels, const Engine::RectTransform& screen)
{
    std::vector<Engine::Rect> boxes;
    for (const Engine::RectTransform* label : labels)
        boxes.push_back(label->BoundsWithChildren(screen.Object()));
    const std::vector<Engine::Vec2> shifts = StackShifts(boxes, screen);
    for (std::size_t i = 0; i < labels.size(); ++i)
        Shift(*labels[i], shifts[i]);
}

} // namespace Content::Scripts::UI::Helpers::New::LabelPlacement
