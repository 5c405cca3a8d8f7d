/*
 * Fits a rectangle to its layout group, gathering changes in a dirty flag that the late update
 * acts on.
 */
#include "foundation/ui/LayoutGroupDrivenSize.h"

#include "engine/ui/LayoutGroup.h"

namespace Vardello::Utils::UI {

void LayoutGroupDrivenSize::Refresh()
{
    if (!layoutRoot)
        return;
    SceneObject& root = layoutRoot->Object();
    const bool isGrid = root.Find<GridLayoutGroup>() != nullptr;
    const bool isRow = root.Find<HorizontalLayoutGroup>() != nullptr;
    const auto fit = [this](RectAxis axis) { Rt().SetSize(axis, Layout::PreferredSize(*layoutRoot, axis)); };

    // The preferred sizes read below must come from a fresh layout.
    Layout::RebuildNow(root);
    if (isGrid || isRow)
        fit(RectAxis::Horizontal);
    // A root with neither a grid nor a row counts as a column.
    if (isGrid || !isRow)
        fit(RectAxis::Vertical);
    // Cleared last, since the resizing above may itself mark this dirty through OnResized.
    isDirty = false;
}

void LayoutGroupDrivenSize::OnCreate()
{
    Rt().OnResized.Subscribe(*this, &LayoutGroupDrivenSize::SetDirty);
}

void LayoutGroupDrivenSize::OnLateUpdate()
{
    if (isDirty)
        Refresh();
}

} // namespace Vardello::Utils::UI
