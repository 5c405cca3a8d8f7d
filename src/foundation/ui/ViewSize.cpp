/*
 * Turns a size mode into the anchors, pivot, position and size delta of a rectangle. Both
 * Configure methods set the anchors first and then write 0 on the stretched axes, where the
 * anchors alone decide the extent.
 */
#include "foundation/ui/ViewSize.h"

namespace Vardello::Utils::UI::Views {

namespace {

constexpr Vec2 FallbackSize{100};

bool HasArea(Vec2 size)
{
    return size.x > 0 && size.y > 0;
}

void Anchor(const ViewSize& size, RectTransform& rect)
{
    // Fixed puts both anchors at (0, 1), the upper left corner; StretchX spreads them from (0, 1)
    // to (1, 1), along the top edge.
    rect.SetAnchors({0, size.IsStretchY() ? 0 : 1}, {size.IsStretchX() ? 1 : 0, 1});
    rect.SetPivot(size.mode == ViewSizeMode::Stretch ? Vec2(0.5f) : Vec2(0, 1));
}

/// The vector with 0 on the axes that the size stretches.
Vec2 OnFreeAxes(const ViewSize& size, Vec2 value)
{
    return {size.IsStretchX() ? 0 : value.x, size.IsStretchY() ? 0 : value.y};
}

} // namespace

Vec2 ViewSize::Resolve(const RectTransform* rect) const
{
    if (mode == ViewSizeMode::Fixed)
        return fixedSize;
    if (!rect)
        return FallbackSize;
    // A rectangle that was stretched before has a size delta of 0 on that axis, hence no area, so
    // its actual size is taken instead.
    const Vec2 size = HasArea(rect->SizeDelta()) ? rect->SizeDelta() : rect->Size();
    return HasArea(size) ? size : FallbackSize;
}

void ViewSize::ConfigureSize(RectTransform* rect) const
{
    if (!rect)
        return;
    Anchor(*this, *rect);
    rect->SetSizeDelta(OnFreeAxes(*this, Resolve(rect)));
}

void ViewSize::ConfigureWithIndent(RectTransform* rect, float x, float y, Vec2 cellSize) const
{
    if (!rect)
        return;
    Anchor(*this, *rect);
    // Callers count y downwards: a cell 30 below the corner gets -30.
    rect->SetAnchoredPosition(OnFreeAxes(*this, {x, -y}));
    rect->SetSizeDelta(OnFreeAxes(*this, cellSize));
}

bool ViewSize::operator==(const ViewSize& other) const
{
    return mode == other.mode && SqrLength(fixedSize - other.fixedSize) < 1e-10f;
}

} // namespace Vardello::Utils::UI::Views
