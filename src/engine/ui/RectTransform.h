#pragma once

#include "engine/core/Event.h"
#include "engine/core/Geometry.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Alignment.h"

#include <array>

namespace Engine {

/// The rectangle of a UI object, tied by anchors to its parent's; y is up. The object's own position is the pivot, so
/// it may also be moved, turned and scaled through Object(). On a screen canvas, world positions are screen pixels.
/// Every change takes effect at once, on inactive objects too. A new one is 100 x 100 in the middle of its parent.
class RectTransform final : public Component {
public:
    /// A new active child of the parent that has a rectangle.
    static RectTransform& Create(std::string name, SceneObject& parent);

    /// Raised when the size of the rectangle has changed.
    Event<> OnResized;

    /// The anchors are shares of the parent's rectangle, the pivot of its own. Setting them keeps the anchored position
    /// and the size delta.
    Vec2 AnchorMin() const { return anchorMin; }
    Vec2 AnchorMax() const { return anchorMax; }
    Vec2 Pivot() const { return pivot; }
    void SetAnchorMin(Vec2 value) { SetAnchors(value, anchorMax); }
    void SetAnchorMax(Vec2 value) { SetAnchors(anchorMin, value); }
    void SetAnchors(Vec2 min, Vec2 max);
    void SetPivot(Vec2 value);

    /// The pivot's offset from its place between the anchors.
    Vec2 AnchoredPosition() const;
    void SetAnchoredPosition(Vec2 value);
    /// The size less the distance between the anchors.
    Vec2 SizeDelta() const { return sizeDelta; }
    void SetSizeDelta(Vec2 value);
    /// The lower left and upper right corners' offsets from their anchors.
    Vec2 OffsetMin() const;
    Vec2 OffsetMax() const;
    void SetOffsetMin(Vec2 value) { SetOffsets(value, OffsetMax()); }
    void SetOffsetMax(Vec2 value) { SetOffsets(OffsetMin(), value); }
    void SetOffsets(Vec2 min, Vec2 max);
    /// Fills the parent, less the insets.
    void Stretch(Padding insets = {});

    /// The rectangle in the object's own space, whose origin is the pivot.
    Rect LocalRect() const { return rect; }
    Vec2 Size() const { return LocalRect().Size(); }
    /// Sets the size along one axis, keeping the anchors.
    void SetSize(RectAxis axis, float size);
    /// The local turn in the plane of the canvas, anticlockwise.
    float Angle() const;
    void SetAngle(float degrees);

    /// The parent object's rectangle, or null.
    RectTransform* Parent() const;
    /// Lower left, upper left, upper right, lower right.
    std::array<Vec3, 4> WorldCorners() const;
    Vec3 WorldCenter() const;
    /// The box around this rectangle and every active one below it, in the space of another object.
    Rect BoundsWithChildren(const SceneObject& space) const;

    /// Between screen pixels and the object's own space; on a world canvas through its camera.
    Vec2 ScreenToLocal(Vec2 screenPoint) const;
    Vec2 LocalToScreen(Vec2 localPoint) const;
    /// The box around the rectangle on the screen, in pixels.
    Rect ScreenRect() const;
    bool ContainsScreenPoint(Vec2 screenPoint) const { return LocalRect().Contains(ScreenToLocal(screenPoint)); }

private:
    void OnEnable() override { Resolve(); }
    void OnParentChanged() override { Resolve(); }

    /// Works out the rectangle and the object's position, and passes a change on to the children.
    void Resolve();

    Vec2 anchorMin{0.5f}, anchorMax{0.5f}, pivot{0.5f};
    Vec2 anchoredPosition;
    Vec2 sizeDelta{100};

    Rect rect{-50, -50, 100, 100};
    /// The point in the parent's space that the anchored position counts from, and the position last given to the
    /// object.
    Vec2 anchorPoint, placedAt;
    /// The parent that the rectangle was last worked out for: its instance id, 0 for none, or -1 before the first time.
    int resolvedParent = -1;
};

/// A component that works on its object's rectangle.
class UiComponent : public Component {
public:
    /// The object's rectangle, which is added if it has none.
    RectTransform& Rt() const;

private:
    mutable Ref<RectTransform> rectTransform;
};

} // namespace Engine
