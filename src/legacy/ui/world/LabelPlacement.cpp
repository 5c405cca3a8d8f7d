#include "legacy/ui/world/LabelPlacement.h"

#include <limits>

namespace Content::Scripts::UI::Helpers::New::LabelPlacement {

namespace {

/// The room kept between a label and a panel, in canvas units: enough for a button's caption below its face.
constexpr float Clearance = 24;

/// The panel's own rectangle in the space, without what it holds: a map under a clipping frame reaches far beyond it.
Engine::Rect OwnRectIn(const Engine::RectTransform& panel, const Engine::SceneObject& space)
{
    Engine::Vec2 min(std::numeric_limits<float>::max()), max(std::numeric_limits<float>::lowest());
    for (const Engine::Vec3& corner : panel.WorldCorners()) {
        const Engine::Vec2 point(space.InverseTransformPoint(corner));
        min = glm::min(min, point);
        max = glm::max(max, point);
    }
    return Engine::Rect::FromMinMax(min, max);
}

} // namespace

void StepAside(Engine::RectTransform& label, const Engine::RectTransform& screen,
               const std::vector<Engine::Ref<Engine::RectTransform>>& panels)
{
    const Engine::SceneObject& space = screen.Object();
    const float middle = screen.LocalRect().Center().x;
    for (const Engine::RectTransform* panel : panels) {
        if (!panel || !panel->Object().IsActiveInHierarchy())
            continue;
        const Engine::Rect own = OwnRectIn(*panel, space);
        const Engine::Rect box =
            Engine::Rect::FromMinMax(own.Min() - Engine::Vec2(Clearance), own.Max() + Engine::Vec2(Clearance));
        const Engine::Rect placed = label.BoundsWithChildren(space);
        if (!placed.Overlaps(box))
            continue;
        const float shift = box.Center().x > middle ? box.Min().x - placed.Max().x : box.Max().x - placed.Min().x;
        label.SetAnchoredPosition(label.AnchoredPosition() + Engine::Vec2(shift, 0));
    }
}

} // namespace Content::Scripts::UI::Helpers::New::LabelPlacement
