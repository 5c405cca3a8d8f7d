#pragma once

#include "content/ui/kit/Theme.h"
#include "engine/ui/Layout.h"

#include <type_traits>

namespace Vardello::Kit {

/// A UI object under construction, whose methods chain. It converts to a Ref of the object, or of the first component
/// of that type at or below it, which is how a view's fields are wired: `view.price = AddLabel(row, "0").Tint(gold);`
class Node {
public:
    /// Gives the object a rectangle if it has none.
    Node(SceneObject& object);

    SceneObject& Object() const { return rect->Object(); }
    RectTransform& Rt() const { return *rect; }
    /// The part of that name anywhere below, such as a bar's "Fill"; throws when there is none.
    Node operator[](std::string_view name) const;

    /// The first T at or below it; throws when there is none.
    template <class T>
    T& Get() const
    {
        T* found = Object().FindInChildren<T>(Inactive::Include);
        return found ? *found : Object().Get<T>();
    }

    template <class T>
    operator Ref<T>() const
    {
        if constexpr (std::is_same_v<T, SceneObject>)
            return Object();
        else
            return Get<T>();
    }

    template <class T, class... Args>
    T& Add(Args&&... args) const
    {
        return Object().Add<T>(std::forward<Args>(args)...);
    }

    /// The name that tests find it by.
    Node Named(std::string name) const;
    /// Starts switched off.
    Node Hidden() const;

    /// A size of its own.
    Node Size(float width, float height) const { return Width(width).Height(height); }
    Node Size(float side) const { return Size(side, side); }
    Node Width(float width) const;
    Node Height(float height) const;
    /// The size of its text, row or column.
    Node FitWidth() const;
    Node FitHeight() const;
    /// The room that its row or column has to spare, shared by weight; outside one, all of its parent.
    Node FillWidth(float weight = 1) const;
    Node FillHeight(float weight = 1) const;
    Node Fill() const { return FillWidth().FillHeight(); }
    /// Limits for fitting and filling.
    Node MinSize(float width, float height) const;
    Node MaxWidth(float width) const;

    /// Each of these takes it out of its parent's row or column. At pins that point of it to the same point of its
    /// parent, and CenterAt its middle; x is to the right and y is up.
    Node At(Align place, float x = 0, float y = 0) const;
    Node CenterAt(Align place, float x = 0, float y = 0) const;
    /// Covers its parent, less an inset; the one-axis forms follow At.
    Node Stretch(float inset = 0) const { return StretchX(inset, inset).StretchY(inset, inset); }
    Node StretchX(float left = 0, float right = 0) const;
    Node StretchY(float top = 0, float bottom = 0) const;
    /// Anticlockwise.
    Node Rotate(float degrees) const;

    /// Lays out its children. It then fits them along each axis that has not been given a size.
    Node AsRow(float spacing = Space::Gap, Align alignment = Align::MiddleCenter) const;
    Node AsColumn(float spacing = Space::Gap, Align alignment = Align::UpperCenter) const;
    /// With 0 columns, as many as fit its width.
    Node AsGrid(Vec2 cellSize, int columns, float spacing = Space::Gap) const;
    /// The room inside its row, column or grid.
    Node Pad(float all) const { return Pad(all, all); }
    Node Pad(float horizontal, float vertical) const { return Pad({horizontal, horizontal, vertical, vertical}); }
    Node Pad(Padding padding) const;

    /// Gives it a surface (one of Looks, or an icon), or replaces the one that it has.
    Node Look(Sprite sprite) const;
    /// The colour of its text or image.
    Node Tint(Color color) const;
    /// Through a CanvasGroup, which can then be wired.
    Node Alpha(float alpha) const;
    /// The alignment of its text.
    Node AlignText(Align alignment) const;
    /// Clips what lies below it.
    Node Clip(float radius = 0) const;
    /// Makes it stop touches; of the kit's own things only windows, panels, scroll views and controls do.
    Node BlockTouches(bool block = true) const;
    /// Makes all of it a Button.
    Node AsButton() const;

private:
    LayoutElement& Element() const;
    Node Sized(RectAxis axis, Sizing sizing) const;
    Node Filling(RectAxis axis, float weight) const;
    Node Stretched(RectAxis axis, float lowInset, float highInset) const;
    Node Unstretched(RectAxis axis) const;
    Node FittingUnlessSized() const;

    /// A node lives only as long as the function that builds its tree.
    RectTransform* rect;
};

} // namespace Vardello::Kit
