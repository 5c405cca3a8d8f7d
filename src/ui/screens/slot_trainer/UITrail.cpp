/*
 * Records where a moving rectangle has been and draws a ribbon through those points. Each late
 * update drops expired points and may add one; BuildMesh then joins neighbouring points with
 * quads.
 */
#include "ui/screens/slot_trainer/UITrail.h"

namespace Vardello::UI::Trainings {

void UITrail::ResetTrail()
{
    points.clear();
    SetMeshDirty();
}

void UITrail::OnLateUpdate()
{
    const float now = Time::Now();
    // Points are stored by age, so the first one still alive ends the search.
    while (!points.empty() && now - lifetime > points.front().bornAt)
        points.pop_front();
    // Needed even without a new point, because the ribbon's width and alpha change with age.
    SetMeshDirty();
    if (!sampleSource)
        return;

    const Vec2 position(Object().InverseTransformPoint(sampleSource->Object().Position()));
    if (!points.empty() && Distance(position, points.back().localPos) < minSpacing)
        return;
    points.push_back({position, now});
    if (points.size() > maxPoints)
        points.pop_front();
}

void UITrail::BuildMesh(UiMesh& mesh, const Rect& /*rect*/)
{
    for (std::size_t i = 1; i < points.size(); ++i) {
        const auto [olderLeft, olderRight] = EdgesAt(i - 1);
        const auto [left, right] = EdgesAt(i);
        mesh.AddQuad(olderRight, olderLeft, left, right);
    }
}

std::pair<UiVertex, UiVertex> UITrail::EdgesAt(std::size_t index) const
{
    constexpr float ShortestSqrChord = 0.0001f;
    const Point& point = points[index];
    // The direction runs from the previous point to the next; at either end the point itself
    // replaces the missing neighbour.
    const Vec2 chord = points[std::min(index + 1, points.size() - 1)].localPos - points[index ? index - 1 : 0].localPos;
    const Vec2 along = SqrLength(chord) < ShortestSqrChord ? Vec2(1, 0) : Normalized(chord);

    const float age = Clamp01((Time::Now() - point.bornAt) / lifetime);
    // Along (1, 0) the side is (0, 1); at width 22 and factor 1, each edge lies 11 away.
    const Vec2 side = Vec2(-along.y, along.x) * (width / 2 * widthOverAge.Evaluate(age));
    const Color color = Colors::White.WithAlpha(alphaOverAge.Evaluate(age));
    return {{point.localPos + side, {}, color}, {point.localPos - side, {}, color}};
}

} // namespace Vardello::UI::Trainings
