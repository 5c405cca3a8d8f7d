/*
 * Finds where a window's labels stand on the screen canvas for one frame. The constructor asks the
 * rules once for the labels to stay above and the figure to keep off, and Place and StandsClear
 * then work from those stored answers. Place goes through its corrections in a fixed order, each
 * starting from where the one before left the label. StandsClear only measures and moves nothing.
 */
#include "legacy/ui/world/WorldLabelPlacer.h"

#include "engine/scene/SceneObject.h"
#include "legacy/ui/world/LabelPlacement.h"

namespace Content::Scripts::UI::Helpers::New {

Engine::Vec2 ScreenPointOf(const Engine::Camera& camera, const Engine::RectTransform& screen, Engine::Vec3 point)
{
    const Engine::Vec2 canvas = screen.Size();
    const Engine::Vec3 viewport = camera.WorldToViewportPoint(point);
    // Viewport 0 to 1 becomes an offset from the centre: on a canvas 1920 wide, 0.75 gives 1440 -
    // 960 = 480.
    return {canvas.x * viewport.x - canvas.x / 2, canvas.y * viewport.y - canvas.y / 2};
}

WorldLabelPlacer::WorldLabelPlacer(const WorldLabelRules& rules, const Engine::Camera& camera,
                                   const Engine::RectTransform& screen)
    : rules(rules), camera(camera), screen(screen)
{
    if (rules.keepAbove)
        lower = rules.keepAbove();
    figure = FigureOnScreen();
}

void WorldLabelPlacer::Place(Engine::RectTransform& label, Engine::Vec3 point) const
{
    label.SetAnchoredPosition(ScreenPointOf(camera, screen, point));
    LabelPlacement::KeepOnScreen(label, screen);
    RiseAboveLower(label);
    LabelPlacement::StepAside(label, screen, rules.keepClearOf);
    // A step aside may have brought it over another label, and rising above that back under a panel, which hides a
    // button from the finger: the panel wins.
    RiseAboveLower(label);
    LabelPlacement::StepAside(label, screen, rules.keepClearOf);
    if (figure)
        LabelPlacement::KeepOffFigure(label, screen, *figure, rules.keepClearOf);
}

bool WorldLabelPlacer::StandsClear(const Engine::RectTransform& label) const
{
    std::vector<Engine::Rect> others;
    // The label itself is skipped, or it would count as overlapping its own bounds; hidden labels
    // take up no room.
    for (const Engine::RectTransform* below : lower)
        if (below && below != &label && below->Object().IsActiveInHierarchy())
            others.push_back(below->BoundsWithChildren(screen.Object()));
    return LabelPlacement::StandsClear(label, screen, rules.keepClearOf, others);
}

std::optional<Engine::Rect> WorldLabelPlacer::FigureOnScreen() const
{
    const std::optional<ScreenFigure> shown = rules.keepOffFigure ? rules.keepOffFigure() : std::nullopt;
    if (!shown || !shown->label || !shown->label->Object().IsActiveInHierarchy())
        return std::nullopt;
    const Engine::Rect label = shown->label->BoundsWithChildren(screen.Object());
    const Engine::Vec2 feet = ScreenPointOf(camera, screen, shown->feet);
    // Feet at (0, -100) and a label from (-40, 50) to (40, 70) give a span from (-40, -100) to
    // (40, 70).
    return Engine::Rect::FromMinMax(glm::min(label.Min(), feet), glm::max(label.Max(), feet));
}

void WorldLabelPlacer::RiseAboveLower(Engine::RectTransform& label) const
{
    for (const Engine::RectTransform* below : lower)
        if (below)
            LabelPlacement::RiseAbove(label, screen, *below);
}

} // namespace Content::Scripts::UI::Helpers::New
