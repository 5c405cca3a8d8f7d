#pragma once

#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"
#include "legacy/ui/world/LabelPlacement.h"

#include <optional>
#include <vector>

namespace Content::Scripts::UI::New::Unit {

class ScreenLift;

/// The span of the screen canvas that a bobbing marker over a unit sweeps as it bobs, from where its glyph rests to
/// the top of its bounce; none while it is hidden or any of it lies behind the camera.
std::optional<Engine::Rect> BobbingSpanOnScreen(const Engine::SceneObject& marker, const Engine::Camera& camera,
                                                const Engine::RectTransform& screen);

/// One frame's shown bars over a crowd, stacked so that none hides another or a marker over a quest target: the
/// player's bar first, then the nearer a unit stands to the camera, the closer its bar stays to it. A target's marker
/// stands just over its bar and goes where the bar goes; one over a unit without a shown bar, or over a quest giver,
/// keeps its place unless that lies under a wall, and the bars keep clear of it. A bar never lies under one of the
/// walls, nor off the screen while its middle shows, and it is stacked only a short way from its unit: in a crowd too
/// dense for that, or where the walls would take it far from its unit, it gives way to the bars that show, though it
/// goes a little farther to keep their markers in sight first. The player's bar never gives way, and the bars that
/// matter most in the fight, the quest targets' and the attackers', are stacked right after it, before the others
/// take their room.
class HealthBarStack {
public:
    /// The walls are rectangles of the screen canvas, such as the HUD's panels at the top and the right of the screen.
    HealthBarStack(const Engine::Camera& camera, const Engine::RectTransform& screen, std::vector<Engine::Rect> walls)
        : camera(camera), screen(screen), walls(std::move(walls))
    {
    }

    /// How much a bar matters to the player, the most first: the order in which the bars take their room.
    enum class Weight { Players, Fought, Bystanders };

    /// A shown bar over the world point at a unit's head, with the marker over the unit, if any.
    void AddBar(Engine::RectTransform& bar, Engine::Vec3 head, Weight weight,
                const Engine::SceneObject* marker = nullptr);
    /// A marker over a unit whose bar is hidden, or a sign over an NPC: moved the shortest way off the walls and the
    /// boxes that markers keep off, which are named first.
    void AddMarker(const Engine::SceneObject& marker);
    /// A box of the screen canvas, such as the hero's face, that the markers over the bars keep off: a marker that
    /// would lie on it stands beside its bar instead.
    void KeepMarkersOff(const Engine::Rect& box) { markerFree.push_back(box); }
    /// Moves the bars apart and off the markers, and the markers with their bars, each bar no farther from its unit
    /// than about its own height up or down and half its width across; gives, for each bar in the order added, whether
    /// it shows: a bar that finds no such place clear of the ones before it gives way.
    std::vector<bool> Settle();

private:
    /// What a marker's glyph is lifted by, and the span that it sweeps at its own place.
    struct Marker {
        ScreenLift* lift;
        Engine::Rect span;
    };
    struct Bar {
        std::size_t added;
        Weight weight;
        float distance;
        /// Where the head shows, on the screen canvas.
        Engine::Vec2 head;
        Engine::RectTransform* rect;
        std::optional<Marker> marker;
    };

    /// Draws the bars in the reverse of the stacking order, so that where they overlap, the player's and the nearer
    /// units' lie on top.
    void DrawNearestOnTop();
    /// The shortest shift that takes a marker without a bar that shows off the walls and the boxes that markers keep
    /// off.
    Engine::Vec2 AloneShift(const Marker& marker) const;
    /// Moves a marker without a bar that shows by its AloneShift; gives the shift.
    Engine::Vec2 PlaceAlone(const Marker& marker) const;
    /// The places of the bars, in the stacking order, with whether each shows: the bars that give way leave their
    /// markers at their own places, off which the others are stacked again.
    std::vector<Helpers::New::LabelPlacement::StackPlace>
    StackGivingWay(const std::vector<Engine::Rect>& boxes,
                   const std::vector<Helpers::New::LabelPlacement::Anchor>& anchors,
                   const std::vector<std::optional<Engine::Rect>>& marks) const;
    /// Puts the marker's glyph back at its place, and gives its lift and its span there; none while it does not show.
    std::optional<Marker> Measure(const Engine::SceneObject& marker);
    /// How far a bar of the stack may move off the others, across and up or down: about half its width and its own
    /// height.
    Engine::Vec2 Reach() const;
    /// How far from its unit's head a bar may stand before it gives way.
    float Farthest() const;
    /// The lift that stands a marker by its bar where it lies on none of the markerFree boxes, and on none of the
    /// other bars where it can: just above the bar, else beside it on the right or the left.
    Engine::Vec2 MarkerLift(const Engine::Rect& bar, const Engine::Rect& span,
                            const std::vector<Engine::Rect>& otherBars) const;

    const Engine::Camera& camera;
    const Engine::RectTransform& screen;
    std::vector<Bar> bars;
    std::vector<Engine::Rect> fixed;
    std::vector<Engine::Rect> walls;
    std::vector<Engine::Rect> markerFree;
};

} // namespace Content::Scripts::UI::New::Unit
