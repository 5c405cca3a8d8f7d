#include "legacy/ui/world/HealthBarStack.h"

#include "engine/render/Renderer.h"
#include "engine/scene/SceneObject.h"
#include "foundation/ui/BobbingSign.h"
#include "legacy/ui/world/LabelPlacement.h"
#include "legacy/ui/world/ScreenLift.h"
#include "legacy/ui/world/WorldLabelPlacer.h"

#include <algorithm>
#include <functional>

namespace Content::Scripts::UI::New::Unit {

namespace {

/// The room between a bar and the marker just above it.
constexpr float MarkerGap = 4;
/// How many times a crowd's bars are stacked again at most to keep off the markers over units whose bars gave way.
constexpr int MostRounds = 3;
/// The room that two bars stacked one over the other keep between them, with a little to spare.
constexpr float StackRoom = 10;
/// How many of its own heights a bar may stand from its unit's head before it gives way, within which the player still
/// tells whose it is: a little more than one, so that a bar stacked just over another over the same spot still shows.
constexpr float FarthestHeights = 1.2f;

} // namespace

std::optional<Engine::Rect> BobbingSpanOnScreen(const Engine::SceneObject& marker, const Engine::Camera& camera,
                                                const Engine::RectTransform& screen)
{
    const std::optional<Engine::Rect> viewport = Vardello::BobbingSpanInViewport(marker, camera);
    if (!viewport)
        return std::nullopt;
    // The viewport runs from 0 to 1 from the lower left; the screen canvas from its centre, in its own units.
    const Engine::Vec2 canvas = screen.Size();
    const auto onCanvas = [canvas](Engine::Vec2 point) { return point * canvas - canvas / 2.f; };
    return Engine::Rect::FromMinMax(onCanvas(viewport->Min()), onCanvas(viewport->Max()));
}

void HealthBarStack::AddBar(Engine::RectTransform& bar, Engine::Vec3 head, Weight weight,
                            const Engine::SceneObject* marker)
{
    bars.push_back({bars.size(), weight, Engine::Length(head - camera.Object().Position()),
                    Helpers::New::ScreenPointOf(camera, screen, head), &bar, marker ? Measure(*marker) : std::nullopt});
}

void HealthBarStack::AddMarker(const Engine::SceneObject& marker)
{
    const std::optional<Marker> measured = Measure(marker);
    if (!measured)
        return;
    const Engine::Vec2 offWalls = PlaceAlone(*measured);
    fixed.emplace_back(measured->span.x + offWalls.x, measured->span.y + offWalls.y, measured->span.width,
                       measured->span.height);
}

Engine::Vec2 HealthBarStack::AloneShift(const Marker& marker) const
{
    std::vector<Engine::Rect> around = walls;
    around.insert(around.end(), markerFree.begin(), markerFree.end());
    return Helpers::New::LabelPlacement::ShiftOffWalls(marker.span, screen, around);
}

Engine::Vec2 HealthBarStack::PlaceAlone(const Marker& marker) const
{
    const Engine::Vec2 offWalls = AloneShift(marker);
    if (offWalls != Engine::Vec2(0, 0))
        marker.lift->Lift(offWalls, camera, screen);
    return offWalls;
}

std::vector<Helpers::New::LabelPlacement::StackPlace>
HealthBarStack::StackGivingWay(const std::vector<Engine::Rect>& boxes,
                               const std::vector<Helpers::New::LabelPlacement::Anchor>& anchors,
                               const std::vector<std::optional<Engine::Rect>>& marks) const
{
    std::vector<Helpers::New::LabelPlacement::StackPlace> places(bars.size());
    std::vector<bool> givenWay(bars.size());
    std::vector<Engine::Rect> keptOff = fixed;
    // The markers are what the quest asks for: in a crowd too dense to stack, a bar goes a little farther to keep them
    // in sight, and past that gives way. The marker over a unit whose bar has given way keeps its own place, which the
    // bars that still show are stacked again to keep off, until no more give way.
    for (int round = 0; round < MostRounds; ++round) {
        std::vector<std::size_t> left;
        std::vector<Engine::Rect> leftBoxes;
        std::vector<Helpers::New::LabelPlacement::Anchor> leftAnchors;
        std::vector<std::optional<Engine::Rect>> leftMarks;
        for (std::size_t i = 0; i < bars.size(); ++i)
            if (!givenWay[i]) {
                left.push_back(i);
                leftBoxes.push_back(boxes[i]);
                leftAnchors.push_back(anchors[i]);
                leftMarks.push_back(marks[i]);
            }
        const auto stacked = Helpers::New::LabelPlacement::StackGivingWay(leftBoxes, leftAnchors, screen, keptOff,
                                                                          walls, leftMarks, Reach(), Farthest());
        bool more = false;
        for (std::size_t j = 0; j < left.size(); ++j) {
            const std::size_t i = left[j];
            places[i] = stacked[j];
            if (stacked[j].shows)
                continue;
            givenWay[i] = more = true;
            if (bars[i].marker) {
                const Engine::Vec2 by = AloneShift(*bars[i].marker);
                const Engine::Rect& span = bars[i].marker->span;
                keptOff.emplace_back(span.x + by.x, span.y + by.y, span.width, span.height);
            }
        }
        if (!more)
            break;
    }
    for (std::size_t i = 0; i < bars.size(); ++i)
        places[i].shows = places[i].shows && !givenWay[i];
    return places;
}

std::optional<HealthBarStack::Marker> HealthBarStack::Measure(const Engine::SceneObject& marker)
{
    const Engine::Renderer* glyph = marker.FindInChildren<Engine::Renderer>();
    // The bounce moves the marker itself: only a glyph below it can be lifted.
    if (!glyph || &glyph->Object() == &marker)
        return std::nullopt;
    ScreenLift& lift = glyph->Object().GetOrAdd<ScreenLift>();
    lift.Lower();
    const std::optional<Engine::Rect> span = BobbingSpanOnScreen(marker, camera, screen);
    return span ? std::optional<Marker>(Marker{&lift, *span}) : std::nullopt;
}

std::vector<bool> HealthBarStack::Settle()
{
    std::ranges::stable_sort(bars, {}, [](const Bar& bar) { return std::pair(bar.weight, bar.distance); });
    // A marker rests just above its bar, higher than its own place if the bar would cover it there; the two stack as
    // one box.
    std::vector<Engine::Rect> boxes;
    std::vector<Helpers::New::LabelPlacement::Anchor> anchors;
    std::vector<std::optional<Engine::Rect>> marks;
    std::vector<float> lifts;
    for (const Bar& bar : bars) {
        Engine::Rect box = bar.rect->BoundsWithChildren(screen.Object());
        anchors.push_back({box, bar.head});
        float lift = 0;
        std::optional<Engine::Rect> mark;
        if (bar.marker) {
            const Engine::Rect& span = bar.marker->span;
            lift = std::max(0.f, box.Max().y + MarkerGap - span.Min().y);
            mark = Engine::Rect(span.x, span.y + lift, span.width, span.height);
            box = Engine::Rect::FromMinMax(glm::min(box.Min(), mark->Min()), glm::max(box.Max(), mark->Max()));
        }
        boxes.push_back(box);
        marks.push_back(mark);
        lifts.push_back(lift);
    }
    const std::vector<Helpers::New::LabelPlacement::StackPlace> stacked = StackGivingWay(boxes, anchors, marks);
    std::vector<Engine::Vec2> shifts;
    std::vector<Engine::Rect> placed;
    std::vector<bool> shows(bars.size());
    for (std::size_t i = 0; i < bars.size(); ++i) {
        shifts.push_back(stacked[i].shift);
        shows[bars[i].added] = stacked[i].shows;
        bars[i].rect->SetAnchoredPosition(bars[i].rect->AnchoredPosition() + shifts[i]);
        placed.push_back(bars[i].rect->BoundsWithChildren(screen.Object()));
    }
    for (std::size_t i = 0; i < bars.size(); ++i) {
        if (!bars[i].marker)
            continue;
        // Over a unit whose bar gives way the marker keeps its place, as over one whose bar is hidden.
        if (!stacked[i].shows) {
            PlaceAlone(*bars[i].marker);
            continue;
        }
        const Engine::Rect& span = bars[i].marker->span;
        const Engine::Rect lifted(span.x + shifts[i].x, span.y + shifts[i].y + lifts[i], span.width, span.height);
        std::vector<Engine::Rect> others;
        for (std::size_t other = 0; other < bars.size(); ++other)
            if (other != i && stacked[other].shows)
                others.push_back(placed[other]);
        const Engine::Vec2 aside = MarkerLift(placed[i], lifted, others);
        bars[i].marker->lift->Lift(shifts[i] + Engine::Vec2(0, lifts[i]) + aside, camera, screen);
    }
    DrawNearestOnTop();
    return shows;
}

Engine::Vec2 HealthBarStack::Reach() const
{
    if (bars.empty())
        return {};
    // Up or down, enough for one bar to stand just over or under another over the same spot.
    const Engine::Rect bar = bars.front().rect->BoundsWithChildren(screen.Object());
    return {(bar.width + bar.height) / 2, bar.height + StackRoom};
}

float HealthBarStack::Farthest() const
{
    return bars.empty() ? 0 : FarthestHeights * bars.front().rect->BoundsWithChildren(screen.Object()).height;
}

Engine::Vec2 HealthBarStack::MarkerLift(const Engine::Rect& bar, const Engine::Rect& span,
                                        const std::vector<Engine::Rect>& otherBars) const
{
    const Engine::Vec2 level(0, bar.Center().y - span.Center().y);
    const Engine::Vec2 places[] = {Engine::Vec2(0, 0), level + Engine::Vec2(bar.Max().x + MarkerGap - span.Min().x, 0),
                                   level + Engine::Vec2(bar.Min().x - MarkerGap - span.Max().x, 0)};
    const auto clearOf = [](const Engine::Rect& moved, const std::vector<Engine::Rect>& boxes) {
        return std::ranges::none_of(boxes, [&moved](const Engine::Rect& box) { return moved.Overlaps(box); });
    };
    // Off the boxes that it must keep off and the other bars, else off those that it must keep off alone.
    for (const bool withBars : {true, false})
        for (const Engine::Vec2& by : places) {
            const Engine::Rect moved(span.x + by.x, span.y + by.y, span.width, span.height);
            if (clearOf(moved, markerFree) && (!withBars || clearOf(moved, otherBars)))
                return by;
        }
    return {};
}

void HealthBarStack::DrawNearestOnTop()
{
    const auto drawnLater = [](const Bar& later, const Bar& earlier) {
        return later.rect->Object().SiblingIndex() > earlier.rect->Object().SiblingIndex();
    };
    // Reordered only when the order changes, for every change of the children redraws the window.
    if (std::ranges::adjacent_find(bars, std::not_fn(drawnLater)) == bars.end())
        return;
    for (auto bar = bars.rbegin(); bar != bars.rend(); ++bar)
        bar->rect->Object().SetAsLastSibling();
}

} // namespace Content::Scripts::UI::New::Unit
