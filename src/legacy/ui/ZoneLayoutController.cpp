/*
 * Turns the zone weights into fractions of the bar's width and pins each zone between two of them
 * through SetAnchors.
 */
#include "legacy/ui/ZoneLayoutController.h"

#include <array>

void ZoneLayoutController::ApplyLayout()
{
    bar->SetSizeDelta({barWidth, bar->SizeDelta().y});
    // With the default weights the total is 3.6, so the zone edges fall at about 0, 0.28, 0.44,
    // 0.56, 0.72 and 1.
    const float total = greenWeight + 2 * redWeight + 2 * yellowWeight;
    const std::array<std::pair<Engine::RectTransform*, float>, 5> zones{{
        {redLeft, redWeight},
        {yellowLeft, yellowWeight},
        {green, greenWeight},
        {yellowRight, yellowWeight},
        {redRight, redWeight},
    }};
    float start = 0;
    for (const auto& [zone, weight] : zones) {
        const float end = start + weight / total;
        if (zone)
            SetAnchors(*zone, start, end);
        // Advances even past a missing zone, which leaves a gap and keeps the others in place.
        start = end;
    }
    if (pointer) {
        pointer->SetAnchoredPosition({0, pointer->AnchoredPosition().y});
        pointer->SetSizeDelta({std::min(pointer->SizeDelta().x, barWidth), pointer->SizeDelta().y});
    }
}

void ZoneLayoutController::SetAnchors(Engine::RectTransform& rect, float minX, float maxX)
{
    rect.SetAnchors({minX, 0}, {maxX, 1});
    rect.SetOffsets({}, {});
    rect.SetAnchoredPosition({});
}
