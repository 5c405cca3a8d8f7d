/*
 * Moves the corners of the label's mesh each time it is built, before it is shown bent. The bend
 * exists only in the mesh, so turning the effect on or off has to mark the label dirty to get a
 * new one.
 */
#include "ui/hud/effects/TmpSkewEffect.h"

#include "engine/ui/Text.h"

#include <limits>

namespace Vardello::UI {

namespace {

constexpr float MinExtent = 0.001f;

Rect BoundsOf(const UiMesh& mesh)
{
    // The limits start inside out, so the first corner replaces both. Without quads they would
    // stay so, hence the empty Rect below.
    Vec2 min(std::numeric_limits<float>::max());
    Vec2 max = -min;
    for (const UiQuad& quad : mesh.quads) {
        for (const UiVertex& corner : quad.corners) {
            min = glm::min(min, corner.position);
            max = glm::max(max, corner.position);
        }
    }
    return mesh.quads.empty() ? Rect() : Rect::FromMinMax(min, max);
}

} // namespace

void TmpSkewEffect::SetDirty()
{
    if (Text* label = Object().Find<Text>())
        label->SetMeshDirty();
}

void TmpSkewEffect::OnEnable()
{
    // Every mesh arrives fresh, so none is bent twice.
    if (Text* label = Object().Find<Text>())
        label->OnMeshBuilt.Subscribe(WhileEnabled(), [this](UiMesh& mesh) { ApplyPerspective(mesh); });
    SetDirty();
}

void TmpSkewEffect::ApplyPerspective(UiMesh& mesh) const
{
    if (Approximately(bend, 0) && Approximately(horizDistortion, 0) && Approximately(vertDistortion, 0))
        return;
    const Rect bounds = BoundsOf(mesh);
    // This also keeps the division by the height below from blowing up.
    if (bounds.width < MinExtent || bounds.height < MinExtent)
        return;

    const float halfWidth = bounds.width / 2;
    const float centerLine = bounds.Center().x + halfWidth * horizDistortion;
    for (UiQuad& quad : mesh.quads) {
        for (UiVertex& corner : quad.corners) {
            Vec2& point = corner.position;
            // The rise runs from 0 at the bottom to 1 at the top. With a bend of 0.6 and no
            // distortion, a top corner 50 from the centre line ends 20 from it, while a bottom
            // corner stays.
            const float rise = (point.y - bounds.y) / bounds.height;
            point.x = centerLine + (1 - bend * rise) * (point.x - centerLine) + halfWidth * vertDistortion * rise;
        }
    }
}

} // namespace Vardello::UI
