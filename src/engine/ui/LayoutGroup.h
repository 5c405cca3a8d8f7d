#pragma once

#include "engine/ui/Layout.h"

namespace Engine {

/// Places its object's active children. After changing a field of an active one, call Layout::MarkDirty.
class LayoutGroup : public UiComponent, public ILayoutContent {
public:
    Padding padding;
    Align childAlignment = Align::UpperLeft;

    /// Sizes and places the children along one axis.
    virtual void Arrange(RectAxis axis) = 0;

protected:
    void OnEnable() override;
    void OnChildrenChanged() override;

    /// The children that take part, in order.
    std::vector<RectTransform*> Items() const;
    /// The group's size less its padding.
    float Room(RectAxis axis) const;
    /// Where something of this length begins when aligned in the room, counted from the left or the top.
    float AlignedStart(RectAxis axis, float length) const;
    /// Gives a child its length, and its distance from the left or the top.
    static void Place(RectTransform& child, RectAxis axis, float start, float length);
};

/// A row or a column.
class LinearLayoutGroup : public LayoutGroup {
public:
    float spacing = 0;

    RectAxis Direction() const { return direction; }
    float PreferredSize(RectAxis axis) const override;
    void Arrange(RectAxis axis) override;

protected:
    explicit LinearLayoutGroup(RectAxis direction) : direction(direction) {}

private:
    void ArrangeAlong();
    void ArrangeAcross(RectAxis axis);

    RectAxis direction;
};

/// Left to right.
class HorizontalLayoutGroup final : public LinearLayoutGroup {
public:
    HorizontalLayoutGroup() : LinearLayoutGroup(RectAxis::Horizontal) {}
};

/// Top to bottom.
class VerticalLayoutGroup final : public LinearLayoutGroup {
public:
    VerticalLayoutGroup() : LinearLayoutGroup(RectAxis::Vertical) {}
};

/// Equal cells, row by row.
class GridLayoutGroup final : public LayoutGroup {
public:
    Vec2 cellSize{100};
    Vec2 spacing;
    /// A fixed number of columns, or else of rows; with neither, as many columns as fit the width.
    int columns = 0;
    int rows = 0;

    float PreferredSize(RectAxis axis) const override;
    void Arrange(RectAxis axis) override;

private:
    /// The columns and rows that so many items take.
    Vec2i CellCounts(int items) const;
    float Span(RectAxis axis, int cells) const;
};

} // namespace Engine
