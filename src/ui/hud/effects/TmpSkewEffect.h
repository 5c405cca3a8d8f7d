#pragma once

#include "engine/ui/UiMesh.h"
#include "foundation/Prelude.h"

namespace Vardello::UI {

/// Bends the text beside it into a trapezoid, for a title that seems to lean away.
class TmpSkewEffect final : public Component {
public:
    /// How much narrower the top is, as a share of the width.
    float bend = 0.6f;
    /// How far the line that it narrows towards, and the top edge, lie to the right; in half widths.
    float horizDistortion = 0;
    float vertDistortion = 0;

    /// Call after changing a field of an enabled effect.
    void SetDirty();

private:
    void OnEnable() override;
    void OnDisable() override { SetDirty(); }

    void ApplyPerspective(UiMesh& mesh) const;
};

} // namespace Vardello::UI
