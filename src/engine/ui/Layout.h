#pragma once

#include "engine/ui/RectTransform.h"

#include <limits>

namespace Engine {

/// A component whose content has a natural size: a text or a layout group.
class ILayoutContent {
public:
    /// Widths are settled first, so a height may depend on the present width.
    virtual float PreferredSize(RectAxis axis) const = 0;

protected:
    ~ILayoutContent() = default;
};

/// Who decides a rectangle's size along one axis.
enum class Sizing {
    /// It keeps the size that it is given.
    Own,
    /// It takes its content's preferred size, inside a layout group or not.
    Fit,
    /// It takes the room that its layout group has to spare.
    Fill,
};

/// Says how layout treats its object; one without it keeps its own size. After changing a field of an active one,
/// call Layout::MarkDirty.
class LayoutElement final : public UiComponent {
public:
    /// The parent's layout group leaves it alone.
    bool ignoreLayout = false;
    Sizing width = Sizing::Own;
    Sizing height = Sizing::Own;
    /// Its share among the siblings that fill.
    float weight = 1;
    /// Limits for Fit and Fill.
    Vec2 minSize;
    Vec2 maxSize{std::numeric_limits<float>::max()};

    Sizing Along(RectAxis axis) const { return axis == RectAxis::Horizontal ? width : height; }
    float Limited(RectAxis axis, float size) const;

private:
    void OnEnable() override;
};

/// Layout runs once a frame after the updates, and only where something has changed.
namespace Layout {

/// Has the object, and the groups that depend on it, laid out in this frame's layout phase.
void MarkDirty(SceneObject& object);
/// Lays out the object and everything below it now, active or not.
void RebuildNow(SceneObject& object);
/// Does now what the layout phase would.
void Flush();
/// The preferred size of the object's text or layout group; its present size when it has neither.
float PreferredSize(const RectTransform& rect, RectAxis axis);

} // namespace Layout

} // namespace Engine
