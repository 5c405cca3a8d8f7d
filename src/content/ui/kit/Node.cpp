/*
 * Builds UI trees by adjusting an object's RectTransform, LayoutElement, layout group and
 * graphics. Each setter changes the object at once and returns the same Node, so the order of a
 * chain matters. Sizes go through the private helpers: Stretched and Unstretched set the anchors,
 * and Sized records whether layout leaves an axis alone, fits it or fills it. AsRow, AsColumn and
 * AsGrid end in FittingUnlessSized, which reads that state, so a size given before them is kept.
 */
#include "content/ui/kit/Node.h"

#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Mask.h"
#include "engine/ui/Text.h"

namespace Vardello::Kit {

namespace {

constexpr RectAxis X = RectAxis::Horizontal;
constexpr RectAxis Y = RectAxis::Vertical;

/// Whether nothing has been said about the size along this axis.
bool IsUnsized(const RectTransform& rect, RectAxis axis)
{
    // A stretched axis has its anchors apart and counts as sized, even when its size delta is 0.
    const int i = Index(axis);
    return rect.AnchorMin()[i] == rect.AnchorMax()[i] && rect.SizeDelta()[i] == 0;
}

template <class Group>
void AddLinearGroup(SceneObject& object, float spacing, Align alignment)
{
    Group& group = object.GetOrAdd<Group>();
    group.spacing = spacing;
    group.childAlignment = alignment;
}

} // namespace

Node::Node(SceneObject& object) : rect(object.Find<RectTransform>())
{
    if (!rect) {
        rect = &object.Add<RectTransform>();
        // IsUnsized takes a zero size delta as not yet sized, so a new rectangle must start there
        // for AsRow and its like to fit it.
        rect->SetSizeDelta({});
    }
}

Node Node::operator[](std::string_view name) const
{
    SceneObject* part = Object().FindDescendant(name);
    if (!part)
        throw std::logic_error(fmt::format("'{}' has no part '{}'", Object().Path(), name));
    return *part;
}

Node Node::Named(std::string name) const
{
    Object().SetName(std::move(name));
    return *this;
}

Node Node::Hidden() const
{
    Object().SetActive(false);
    return *this;
}

Node Node::Width(float width) const
{
    // The anchors are brought together first, so that the width no longer follows the parent's.
    Unstretched(X).Rt().SetSize(X, width);
    return Sized(X, Sizing::Own);
}

Node Node::Height(float height) const
{
    Unstretched(Y).Rt().SetSize(Y, height);
    return Sized(Y, Sizing::Own);
}

Node Node::FitWidth() const
{
    return Unstretched(X).Sized(X, Sizing::Fit);
}

Node Node::FitHeight() const
{
    return Unstretched(Y).Sized(Y, Sizing::Fit);
}

Node Node::FillWidth(float weight) const
{
    return Filling(X, weight);
}

Node Node::FillHeight(float weight) const
{
    return Filling(Y, weight);
}

Node Node::MinSize(float width, float height) const
{
    Element().minSize = {width, height};
    return *this;
}

Node Node::MaxWidth(float width) const
{
    Element().maxSize.x = width;
    return *this;
}

Node Node::At(Align place, float x, float y) const
{
    CenterAt(place, x, y);
    // CenterAt has set the anchors and a middle pivot; moving the pivot to the same point makes,
    // for UpperRight, corner meet corner.
    rect->SetPivot(AlignPoint(place));
    return *this;
}

Node Node::CenterAt(Align place, float x, float y) const
{
    Element().ignoreLayout = true;
    rect->SetAnchors(AlignPoint(place), AlignPoint(place));
    rect->SetPivot(Vec2(0.5f));
    rect->SetAnchoredPosition({x, y});
    // Setting the anchors to a point has undone the stretch of a filling axis, so it is stretched
    // again. Along such an axis x or y has no effect.
    for (RectAxis axis : {X, Y})
        if (Element().Along(axis) == Sizing::Fill)
            Stretched(axis, 0, 0);
    return *this;
}

Node Node::StretchX(float left, float right) const
{
    Element().ignoreLayout = true;
    // The sizing ends as Own, not Fill, so a later At or CenterAt would not restore this stretch.
    // That is why it must follow them.
    return Stretched(X, left, right).Sized(X, Sizing::Own);
}

Node Node::StretchY(float top, float bottom) const
{
    Element().ignoreLayout = true;
    // The low edge comes first and y is up, so the bottom is passed before the top.
    return Stretched(Y, bottom, top).Sized(Y, Sizing::Own);
}

Node Node::Rotate(float degrees) const
{
    rect->SetAngle(degrees);
    return *this;
}

Node Node::AsRow(float spacing, Align alignment) const
{
    AddLinearGroup<HorizontalLayoutGroup>(Object(), spacing, alignment);
    return FittingUnlessSized();
}

Node Node::AsColumn(float spacing, Align alignment) const
{
    AddLinearGroup<VerticalLayoutGroup>(Object(), spacing, alignment);
    return FittingUnlessSized();
}

Node Node::AsGrid(Vec2 cellSize, int columns, float spacing) const
{
    auto& grid = Object().GetOrAdd<GridLayoutGroup>();
    grid.cellSize = cellSize;
    grid.columns = columns;
    grid.spacing = Vec2(spacing);
    grid.childAlignment = Align::UpperCenter;
    return FittingUnlessSized();
}

Node Node::Pad(Padding padding) const
{
    // The group must exist by now, so Pad comes after AsRow, AsColumn or AsGrid.
    Object().Get<LayoutGroup>().padding = padding;
    return *this;
}

Node Node::Look(Sprite sprite) const
{
    // An existing Image is kept and only its sprite changes, so references wired to it and its
    // touch setting stay valid.
    if (auto* image = Object().Find<Image>())
        image->SetSprite(std::move(sprite));
    else
        Add<Image>(std::move(sprite)).raycastTarget = false;
    return *this;
}

Node Node::Tint(Color color) const
{
    // Without a graphic of its own, the node colours the first one found below it.
    Get<Graphic>().SetColor(color);
    return *this;
}

Node Node::Alpha(float alpha) const
{
    Object().GetOrAdd<CanvasGroup>().SetAlpha(alpha);
    return *this;
}

Node Node::AlignText(Align alignment) const
{
    Get<Text>().SetAlignment(alignment);
    return *this;
}

Node Node::Clip(float radius) const
{
    Object().GetOrAdd<Mask>().radius = radius;
    return *this;
}

Node Node::BlockTouches(bool block) const
{
    // Touches need a Graphic to land on; a clear Image provides one that can't be seen.
    if (!Object().Find<Graphic>())
        Add<Image>().SetColor(Colors::Clear);
    Object().Get<Graphic>().raycastTarget = block;
    return *this;
}

Node Node::AsButton() const
{
    // This comes first because it makes sure of the Graphic that the next line gets.
    BlockTouches();
    Object().Get<Graphic>().minTouchSize = Vec2(Space::Touch);
    Object().GetOrAdd<Button>();
    return *this;
}

LayoutElement& Node::Element() const
{
    // Callers write through the returned reference, so layout is marked dirty on each call, even
    // when one only reads.
    Layout::MarkDirty(Object());
    return Object().GetOrAdd<LayoutElement>();
}

Node Node::Sized(RectAxis axis, Sizing sizing) const
{
    // An object without a LayoutElement already counts as Own, so none is created just to say so.
    if (sizing != Sizing::Own || Object().Find<LayoutElement>())
        (axis == X ? Element().width : Element().height) = sizing;
    return *this;
}

Node Node::Filling(RectAxis axis, float weight) const
{
    // A card that fills a column's width must not lose the weight of its height.
    if (weight != 1)
        Element().weight = weight;
    // The anchors fill a parent that has no layout; Sizing::Fill tells a row or column to share
    // out its room.
    return Stretched(axis, 0, 0).Sized(axis, Sizing::Fill);
}

Node Node::Stretched(RectAxis axis, float lowInset, float highInset) const
{
    rect->SetAnchors(With(rect->AnchorMin(), axis, 0), With(rect->AnchorMax(), axis, 1));
    // Offsets are measured from the anchors, so the high inset is negated: insets of 10 in a
    // parent 1080 wide cover 10 to 1070. A negative inset reaches beyond the parent.
    rect->SetOffsets(With(rect->OffsetMin(), axis, lowInset), With(rect->OffsetMax(), axis, -highInset));
    return *this;
}

Node Node::Unstretched(RectAxis axis) const
{
    const int i = Index(axis);
    // Anchors that are already together stay where they are, so Width or Height after At keeps the
    // place.
    if (rect->AnchorMin()[i] != rect->AnchorMax()[i]) {
        const float anchor = rect->Pivot()[i];
        rect->SetAnchors(With(rect->AnchorMin(), axis, anchor), With(rect->AnchorMax(), axis, anchor));
    }
    return *this;
}

Node Node::FittingUnlessSized() const
{
    for (RectAxis axis : {X, Y})
        if (IsUnsized(*rect, axis) && Element().Along(axis) == Sizing::Own)
            Sized(axis, Sizing::Fit);
    return *this;
}

} // namespace Vardello::Kit
