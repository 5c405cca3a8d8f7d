#pragma once

#include "engine/ui/RectTransform.h"
#include "foundation/Prelude.h"

namespace Vardello::Utils::UI::Views {

enum class ViewSizeMode { Intrinsic, Fixed, Stretch, StretchX, StretchY };

/// How a view is sized inside its parent.
struct ViewSize {
    ViewSizeMode mode = ViewSizeMode::Intrinsic;
    /// Zero unless the mode is Fixed.
    Vec2 fixedSize;

    /// The size that its template gave it.
    static ViewSize Intrinsic() { return {}; }
    static ViewSize Fixed(Vec2 size) { return {ViewSizeMode::Fixed, size}; }
    static ViewSize Fixed(float width, float height) { return Fixed({width, height}); }
    /// As large as its parent, on both axes or on one.
    static ViewSize Stretch() { return {ViewSizeMode::Stretch, {}}; }
    static ViewSize StretchX() { return {ViewSizeMode::StretchX, {}}; }
    static ViewSize StretchY() { return {ViewSizeMode::StretchY, {}}; }

    bool IsStretchX() const { return mode == ViewSizeMode::Stretch || mode == ViewSizeMode::StretchX; }
    bool IsStretchY() const { return mode == ViewSizeMode::Stretch || mode == ViewSizeMode::StretchY; }

    /// The fixed size, or else the rectangle's own; 100 x 100 when that is missing or empty.
    Vec2 Resolve(const RectTransform* rect) const;
    /// Hangs a free-standing view from its parent's upper left corner, stretched as the mode says.
    void ConfigureSize(RectTransform* rect) const;
    /// Places a grid cell x to the right of and y below that corner; a stretched axis spans the whole parent instead.
    void ConfigureWithIndent(RectTransform* rect, float x, float y, Vec2 cellSize) const;

    /// Equal but for rounding error.
    bool operator==(const ViewSize& other) const;
};

} // namespace Vardello::Utils::UI::Views

namespace Vardello {
using Utils::UI::Views::ViewSize;
using Utils::UI::Views::ViewSizeMode;
} // namespace Vardello
