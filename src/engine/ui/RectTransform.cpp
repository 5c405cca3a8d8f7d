/*
 * Keeps a UI rectangle and its object's position in step with the anchors, pivot, anchored
 * position and size delta. Their setters store a value and end in Resolve, which reads the
 * parent's rectangle and, if its own has changed, resolves the children in turn. The last position
 * given to the object is remembered, so that a move made past these setters is noticed. Other
 * methods convert the resolved rectangle to world or screen positions.
 */
#include "engine/ui/RectTransform.h"

#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Layout.h"

#include <utility>

namespace Engine {

namespace {

const Camera* CameraOf(const SceneObject& object)
{
    const Canvas* canvas = Canvas::RootOf(object);
    return canvas ? canvas->ViewCamera() : nullptr;
}

/// Grows around the points that it is given.
struct Extent {
    Vec2 min{std::numeric_limits<float>::max()};
    Vec2 max{std::numeric_limits<float>::lowest()};

    void Add(Vec2 point)
    {
        min = glm::min(min, point);
        max = glm::max(max, point);
    }
};

} // namespace

RectTransform& RectTransform::Create(std::string name, SceneObject& parent)
{
    return parent.AddChild(std::move(name)).Add<RectTransform>();
}

void RectTransform::SetAnchors(Vec2 min, Vec2 max)
{
    anchorMin = min;
    anchorMax = max;
    Resolve();
}

void RectTransform::SetPivot(Vec2 value)
{
    pivot = value;
    Resolve();
}

Vec2 RectTransform::AnchoredPosition() const
{
    const Vec2 position(Object().LocalPosition());
    // With an anchor point of 50 and placedAt at 60, an object since moved to 75 reports 25
    // instead of its stored 10.
    return position == placedAt ? anchoredPosition : position - anchorPoint;
}

void RectTransform::SetAnchoredPosition(Vec2 value)
{
    anchoredPosition = value;
    // Marks any earlier move as seen; otherwise Resolve would take it up and overwrite the new
    // value.
    placedAt = Vec2(Object().LocalPosition());
    Resolve();
}

void RectTransform::SetSizeDelta(Vec2 value)
{
    sizeDelta = value;
    Resolve();
}

Vec2 RectTransform::OffsetMin() const
{
    return AnchoredPosition() - sizeDelta * pivot;
}

Vec2 RectTransform::OffsetMax() const
{
    return AnchoredPosition() + sizeDelta * (1.f - pivot);
}

void RectTransform::SetOffsets(Vec2 min, Vec2 max)
{
    // Offsets of 10 and -10 give a delta of -20: between anchors 200 apart, a size of 180. It is
    // stored directly, so that Resolve runs once with both values in place.
    sizeDelta = max - min;
    SetAnchoredPosition(min + sizeDelta * pivot);
}

void RectTransform::Stretch(Padding insets)
{
    anchorMin = Vec2(0);
    anchorMax = Vec2(1);
    SetOffsets({insets.left, insets.bottom}, {-insets.right, -insets.top});
}

void RectTransform::SetSize(RectAxis axis, float size)
{
    const RectTransform* parent = Parent();
    // A parent 400 wide with anchors at 0.25 and 0.75 gives a span of 200, so a size of 150 needs
    // a delta of -50.
    const Vec2 span = parent ? parent->Size() * (anchorMax - anchorMin) : Vec2(0);
    SetSizeDelta(With(sizeDelta, axis, size - span[Index(axis)]));
}

float RectTransform::Angle() const
{
    const Vec3 right = Object().LocalRotation() * Axis::Right;
    return std::atan2(right.y, right.x) * RadToDeg;
}

void RectTransform::SetAngle(float degrees)
{
    // Replaces the whole local rotation, any tilt out of the plane included.
    Object().SetLocalRotation(Euler(0, 0, degrees));
}

RectTransform* RectTransform::Parent() const
{
    const SceneObject* parent = Object().Parent();
    return parent ? parent->Find<RectTransform>() : nullptr;
}

std::array<Vec3, 4> RectTransform::WorldCorners() const
{
    const Vec2 min = rect.Min(), max = rect.Max();
    const auto corner = [this](float x, float y) { return Object().TransformPoint({x, y, 0}); };
    return {corner(min.x, min.y), corner(min.x, max.y), corner(max.x, max.y), corner(max.x, min.y)};
}

Vec3 RectTransform::WorldCenter() const
{
    return Object().TransformPoint({rect.Center(), 0});
}

Rect RectTransform::BoundsWithChildren(const SceneObject& space) const
{
    const Mat4 toSpace = space.WorldToLocal();
    Extent extent;
    for (const RectTransform* part : Object().FindAllInChildren<RectTransform>())
        for (Vec3 corner : part->WorldCorners())
            extent.Add(Vec2(toSpace * Vec4(corner, 1)));
    return Rect::FromMinMax(extent.min, extent.max);
}

Vec2 RectTransform::ScreenToLocal(Vec2 screenPoint) const
{
    Vec3 point(screenPoint, Object().Position().z);
    if (const Camera* camera = CameraOf(Object())) {
        const Ray ray = camera->ScreenPointToRay(screenPoint);
        // A ray that misses the object's plane falls back to a point at the far plane's distance.
        point = ray.PointAt(ray.DistanceToPlane(Object().Position(), Object().Forward()).value_or(camera->farPlane));
    }
    return Vec2(Object().InverseTransformPoint(point));
}

Vec2 RectTransform::LocalToScreen(Vec2 localPoint) const
{
    const Vec3 point = Object().TransformPoint({localPoint, 0});
    const Camera* camera = CameraOf(Object());
    return Vec2(camera ? camera->WorldToScreenPoint(point) : point);
}

Rect RectTransform::ScreenRect() const
{
    const Camera* camera = CameraOf(Object());
    Extent extent;
    for (Vec3 corner : WorldCorners())
        extent.Add(Vec2(camera ? camera->WorldToScreenPoint(corner) : corner));
    return Rect::FromMinMax(extent.min, extent.max);
}

void RectTransform::Resolve()
{
    SceneObject& object = Object();
    const RectTransform* parent = Parent();
    const Rect room = parent ? parent->rect : Rect{};
    // The pivot picks the point between the anchors: with anchors at 0 and 0.5 and a pivot of 0.5,
    // it lies a quarter of the way across the parent.
    const Vec2 newAnchorPoint = room.Min() + room.Size() * glm::mix(anchorMin, anchorMax, pivot);

    // A move made through the object holds. So does the position that it kept in the world on changing parents.
    const int parentId = object.Parent() ? object.Parent()->InstanceId() : 0;
    const Vec3 position = object.LocalPosition();
    // Under the same parent the move was made against the old anchor point: moved to 70 with that
    // at 50, the offset is 20, and if the anchor point is now 80 the object lands at 100.
    if (Vec2(position) != placedAt)
        anchoredPosition = Vec2(position) - (parentId == resolvedParent ? anchorPoint : newAnchorPoint);
    resolvedParent = parentId;
    anchorPoint = newAnchorPoint;
    placedAt = anchorPoint + anchoredPosition;
    if (placedAt != Vec2(position))
        object.SetLocalPosition({placedAt, position.z});

    const Vec2 size = room.Size() * (anchorMax - anchorMin) + sizeDelta;
    const Rect before = std::exchange(rect, Rect{-size.x * pivot.x, -size.y * pivot.y, size.x, size.y});
    // Children depend on this rectangle in its own space, so a mere move needn't reach them.
    if (rect == before)
        return;
    // By index: a child's resize handler may add siblings.
    for (std::size_t i = 0; i < object.Children().size(); ++i)
        if (auto* child = object.Children()[i]->Find<RectTransform>())
            child->Resolve();
    // A new pivot shifts the rectangle without resizing it, so the children are resolved but no
    // event is raised.
    if (size != before.Size()) {
        Layout::MarkDirty(object);
        OnResized.Raise();
    }
}

RectTransform& UiComponent::Rt() const
{
    // Looked up at first use, and again if the reference has become null.
    if (!rectTransform)
        rectTransform = Object().GetOrAdd<RectTransform>();
    return *rectTransform;
}

} // namespace Engine
