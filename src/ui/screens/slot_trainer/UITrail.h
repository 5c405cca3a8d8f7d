#pragma once

#include "engine/core/Curve.h"
#include "engine/ui/Graphic.h"
#include "foundation/Prelude.h"

#include <deque>

namespace Vardello::UI::Trainings {

/// A ribbon along the path of a moving rectangle, which narrows and fades with age in scaled time.
class UITrail final : public Graphic {
public:
    /// Null records nothing.
    Ref<RectTransform> sampleSource;
    float width = 22;
    float lifetime = 0.45f;
    /// The least distance between two points.
    float minSpacing = 4;
    std::size_t maxPoints = 64;
    /// Factors by relative age.
    Curve widthOverAge = Curve::EaseInOut(0, 1, 1, 0);
    Curve alphaOverAge = Curve::EaseInOut(0, 1, 1, 0);

    UITrail() { raycastTarget = false; }

    void ResetTrail();

private:
    struct Point {
        Vec2 localPos;
        float bornAt;
    };

    void OnEnable() override { ResetTrail(); }
    void OnLateUpdate() override;
    void BuildMesh(UiMesh& mesh, const Rect& rect) override;

    /// The ribbon's left and right edge at a point.
    std::pair<UiVertex, UiVertex> EdgesAt(std::size_t index) const;

    /// Oldest first.
    std::deque<Point> points;
};

} // namespace Vardello::UI::Trainings
