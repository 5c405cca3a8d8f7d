#pragma once

#include "engine/ui/RectTransform.h"
#include "foundation/Prelude.h"

namespace Vardello::Utils::UI {

/// Gives its rectangle the preferred size of a layout group: a row's width, a column's height, or both of a grid's.
class LayoutGroupDrivenSize : public UiComponent {
public:
    /// The object of the layout group; without one nothing is resized.
    Ref<RectTransform> layoutRoot;

    /// Resizes after this frame's updates.
    void SetDirty() { isDirty = true; }
    /// Resizes now.
    void Refresh();

private:
    void OnCreate() override;
    void OnEnable() override { SetDirty(); }
    void OnChildrenChanged() override { SetDirty(); }
    void OnLateUpdate() override;

    bool isDirty = false;
};

} // namespace Vardello::Utils::UI

namespace Vardello {
using Utils::UI::LayoutGroupDrivenSize;
}
