/*
 * Finds colliders in a cone, a box or a sphere around a point fixed at setup, and drives the
 * ground telegraph that shows the volume. Setup copies the configured sizes and the striker's
 * position, Start replaces sizes still at 0 with the editor's, Cast leaves its hits in HITS and
 * returns their count, and Stop puts back the sizes that Start saved. Because 0 stands for "not
 * set", a size of 0 given after Start stays 0. The telegraph functions are common to the three
 * shapes, which supply the object and its measurements through Telegraph and SizeTelegraph.
 */
#include "legacy/melee/NonTargetShapes.h"

#include "engine/core/Time.h"
#include "engine/physics/Physics.h"
#include "engine/render/DebugLines.h"
#include "engine/scene/SceneObject.h"

#include <cmath>
#include <limits>
#include <stdexcept>

namespace Melee {

namespace {

/// The configuration as the shape's own class; anything else is refused.
template <class Config>
const Config& Expect(const TStrikerShapeConfig* config)
{
    // The cast gives null for a null configuration as well as for one of another class, so both
    // throw.
    const auto* own = dynamic_cast<const Config*>(config);
    if (!own)
        throw std::invalid_argument("invalid config type");
    return *own;
}

/// A detection size that no configuration set takes the editor's.
void Default(float& size, float editor)
{
    if (size == 0)
        size = editor;
}

/// The size used for detection, or the editor's while none is set.
float Shown(float size, float editor)
{
    return size != 0 ? size : editor;
}

} // namespace

void TNonTargetShape::OnCreate()
{
    TStrikerShape::OnCreate();
    if (Engine::GroundTelegraph* telegraph = Telegraph())
        telegraph->SetEnabled(false);
}

void TNonTargetShape::FixPoint(const Engine::Transform& striker)
{
    // The position is copied, so a striker that moves on during the attack does not drag the
    // detection point along.
    detectTargetsPosition = striker.Position();
}

void TNonTargetShape::PrepareVisualize(float visualizeTime)
{
    Engine::GroundTelegraph* telegraph = Telegraph();
    if (!telegraph)
        return;
    // Timer and fill restart before the telegraph is enabled, so a second charge never shows the
    // fill of the one before.
    m_VisualizeTimer = 0;
    telegraph->fill = 0;
    m_VisualizeTime = visualizeTime;
    SizeTelegraph(*telegraph);
    telegraph->SetEnabled(true);
}

bool TNonTargetShape::TryProcessVisual()
{
    Engine::GroundTelegraph* telegraph = Telegraph();
    // Having no telegraph gives the same answer as a full one, so a caller that waits for false is
    // not held up.
    if (!telegraph)
        return false;
    // Each call adds a time step, so two calls in one frame would fill the telegraph twice as
    // fast. With a time of 2 and 0.5 gathered, the fill is 0.25.
    m_VisualizeTimer += Engine::Time::Delta();
    // A telegraph of no length is full at once.
    const float progress = m_VisualizeTime > 0 ? Engine::Clamp01(m_VisualizeTimer / m_VisualizeTime) : 1;
    telegraph->fill = progress;
    return progress < 1;
}

void TNonTargetShape::StopVisualize()
{
    if (Engine::GroundTelegraph* telegraph = Telegraph()) {
        telegraph->SetEnabled(false);
        telegraph->fill = 0;
    }
}

Engine::Vec3 TNonTargetShape::GetPoint(const Engine::SceneObject&, Engine::Vec3 position, Engine::Quat)
{
    return position;
}

void StrikerCone::Start(const Engine::Transform& section)
{
    TStrikerShape::Start(section);
    // The editor's values are saved, not the current ones, so that Stop drops whatever a
    // configuration had set.
    initialAngle = m_Angle;
    initialLength = m_Length;
    Default(Angle, m_Angle);
    Default(Length, m_Length);
}

void StrikerCone::Stop(const Engine::Transform& section)
{
    TStrikerShape::Stop(section);
    // These are the values saved by Start, so a Stop relies on a Start before it. The detection
    // point is left as it was.
    Angle = initialAngle;
    Length = initialLength;
}

void StrikerCone::Setup(const TStrikerShapeConfig* config, const Engine::Transform& striker)
{
    // Expect throws before anything is assigned, so a refused configuration leaves the angle,
    // length and point untouched.
    const auto& cone = Expect<ConeStrikerShapeConfig>(config);
    Angle = cone.angle;
    Length = cone.length;
    FixPoint(striker);
}

void StrikerCone::UpdateDebugView()
{
    if (!m_DebugView || !ShowDebugView)
        return;
    m_DebugView->SetActive(true);
    // The far edge of a cone is 2 * length * tan(angle / 2) wide: a length of 2 at 90 degrees
    // gives 4. The width grows without bound as the angle nears 180.
    m_DebugView->SetLocalScale({Length * std::tan(Angle / 2 * Engine::DegToRad) * 2, 0.01f, Length});
}

int StrikerCone::Cast(Engine::Vec3, Engine::Quat rotation, Engine::LayerMask mask)
{
    const Engine::Vec3 forward = rotation * Engine::Axis::Forward;
    // The search is centred on the fixed point, which is why the position passed in has no name
    // here. The sphere is only a first pass; the loop below narrows it by direction.
    const auto found = Engine::Physics::OverlapSphere(detectTargetsPosition, Length, HITS(), mask);
    // The whole angle is compared, with a little slack.
    const float least = std::cos(Angle * Engine::DegToRad) - 0.05f;
    int kept = 0;
    for (Engine::Collider* collider : found) {
        // The direction goes to the object's position, not to the nearest part of its collider, so
        // a large collider can reach into the cone and still be dropped. Height counts too, since
        // the vector is not flattened.
        Engine::Vec3 toward = collider->Object().Position() - detectTargetsPosition;
        const float length = Engine::Length(toward);
        // An object standing on the point itself has no direction. The zero vector gives a dot
        // product of 0, so it is kept only when the threshold is 0 or less, as at 90 degrees,
        // where it is about -0.05.
        toward = length > 0.00001f ? toward / length : Engine::Vec3(0);
        // Kept hits are packed at the front of HITS. The write index never passes the read index,
        // so no hit is overwritten before it is looked at. Entries past the returned count are
        // leftovers that must not be read.
        if (glm::dot(forward, toward) >= least)
            HITS()[static_cast<std::size_t>(kept++)] = collider;
    }
    return kept;
}

Engine::Vec3 StrikerCone::GetPoint(const Engine::SceneObject& hit, Engine::Vec3 position, Engine::Quat rotation)
{
    const Engine::Vec3 forward = rotation * Engine::Axis::Forward;
    const float squared = Engine::SqrLength(forward);
    if (squared < std::numeric_limits<float>::min())
        return position;
    // Projects the hit onto the forward line through the position: from the origin facing (0, 0,
    // 1), a hit at (2, 0, 3) gives (0, 0, 3). Dividing by the squared length keeps this right for
    // a forward that is not of unit length, and the check above keeps that divisor from being
    // zero.
    return position + forward * (glm::dot(forward, hit.Position() - position) / squared);
}

void StrikerCone::DrawDebugPose(Engine::Vec3 position, Engine::Quat rotation, Engine::Color) const
{
    static constexpr Engine::Color COLOR{1, 0.92156863f, 0.015686275f, 1};
    static constexpr int SEGMENTS = 16;
    const Engine::Vec3 origin = Anchor(position);
    const float angle = Shown(Angle, m_Angle);
    const float length = Shown(Length, m_Length);
    // Degrees are measured from forward around the up axis, and the pose's rotation is applied
    // after that, so the whole fan turns with the pose.
    const auto edge = [&](float degrees) {
        return origin + rotation * Engine::AngleAxis(degrees, Engine::Axis::Up) * Engine::Axis::Forward * length;
    };
    const Engine::Vec3 left = edge(-angle / 2);
    const Engine::Vec3 right = edge(angle / 2);
    Engine::DebugLines::Line(origin, left, COLOR);
    Engine::DebugLines::Line(origin, right, COLOR);
    Engine::DebugLines::Line(left, right, COLOR);
    Engine::DebugLines::Line(origin, edge(0), COLOR);
    // The curved edge is drawn as 16 chords: an angle of 80 gives steps of 5 degrees, from -40 to
    // 40.
    for (int k = 0; k < SEGMENTS; ++k) {
        const float step = angle / SEGMENTS;
        Engine::DebugLines::Line(edge(-angle / 2 + step * static_cast<float>(k)),
                                 edge(-angle / 2 + step * static_cast<float>(k + 1)), COLOR);
    }
}

Engine::GroundTelegraph* StrikerCone::Telegraph() const
{
    return m_Arc.Get();
}

void StrikerCone::SizeTelegraph(Engine::GroundTelegraph& telegraph) const
{
    telegraph.shape = Engine::GroundTelegraph::Shape::Arc;
    // The telegraph takes the detection sizes directly, without the fallback of Shown, so a size
    // still at 0 is passed on as 0.
    telegraph.angle = Angle;
    telegraph.facing = 0;
    telegraph.radius = Length;
}

void StrikerRectangleNonTarget::Start(const Engine::Transform& section)
{
    TStrikerShape::Start(section);
    initialLength = m_Length;
    initialWidth = m_Width;
    Default(Length, m_Length);
    Default(Width, m_Width);
}

void StrikerRectangleNonTarget::Stop(const Engine::Transform& section)
{
    TStrikerShape::Stop(section);
    Length = initialLength;
    Width = initialWidth;
}

void StrikerRectangleNonTarget::Setup(const TStrikerShapeConfig* config, const Engine::Transform& striker)
{
    const auto& box = Expect<RectangleNonTargetStrikerShapeConfig>(config);
    Width = box.width;
    Length = box.length;
    FixPoint(striker);
}

void StrikerRectangleNonTarget::UpdateDebugView()
{
    if (!m_DebugView || !ShowDebugView)
        return;
    m_DebugView->SetActive(true);
    // The view's centre is pushed half a length ahead and raised by half its height of 1.5, so it
    // starts at the parent's origin: a length of 4 puts the centre at 2 and covers 0 to 4.
    m_DebugView->SetLocalPosition({0, 0.75f, Length / 2});
    m_DebugView->SetLocalScale({Width, 1.5f, Length});
}

int StrikerRectangleNonTarget::Cast(Engine::Vec3, Engine::Quat rotation, Engine::LayerMask mask)
{
    // The fixed point is the middle of the box's near bottom edge, not its centre. Unrotated, with
    // a length of 4, the box runs from 0 to 4 ahead of the point and from 0 to HEIGHT above it.
    const Engine::Vec3 center = detectTargetsPosition + rotation * Engine::Vec3(0, HEIGHT / 2, Length / 2);
    const Engine::Vec3 half{Width / 2, HEIGHT / 2, Length / 2};
    return static_cast<int>(Engine::Physics::OverlapBox(center, half, rotation, HITS(), mask).size());
}

void StrikerRectangleNonTarget::DrawDebugPose(Engine::Vec3 position, Engine::Quat rotation, Engine::Color) const
{
    const Engine::Vec3 origin = Anchor(position);
    const float width = Shown(Width, m_Width);
    const float length = Shown(Length, m_Length);
    // The debug box is given full sizes, while the overlap query in Cast takes halves.
    Engine::DebugLines::Box(origin + rotation * Engine::Vec3(0, HEIGHT / 2, length / 2), {width, HEIGHT, length},
                            rotation, {0, 1, 0, 1});
    // A thin second box marks the footprint at the height of the point.
    Engine::DebugLines::Box(origin + rotation * Engine::Vec3(0, 0, length / 2), {width, 0.01f, length}, rotation,
                            {1, 0, 1, 1});
}

Engine::GroundTelegraph* StrikerRectangleNonTarget::Telegraph() const
{
    return m_Line.Get();
}

void StrikerRectangleNonTarget::SizeTelegraph(Engine::GroundTelegraph& telegraph) const
{
    telegraph.shape = Engine::GroundTelegraph::Shape::Line;
    telegraph.facing = 0;
    telegraph.length = Length;
    telegraph.width = Width;
}

void StrikerSphereNonTarget::Start(const Engine::Transform& section)
{
    TStrikerShape::Start(section);
    initialRadius = m_Radius;
    Default(Radius, m_Radius);
}

void StrikerSphereNonTarget::Stop(const Engine::Transform& section)
{
    TStrikerShape::Stop(section);
    Radius = initialRadius;
}

void StrikerSphereNonTarget::Setup(const TStrikerShapeConfig* config, const Engine::Transform& striker)
{
    // The check runs before the assignment, so a refused configuration changes neither the radius
    // nor the point.
    Radius = Expect<SphereNonTargetStrikerShapeConfig>(config).radius;
    FixPoint(striker);
}

void StrikerSphereNonTarget::UpdateDebugView()
{
    if (!m_DebugView || !ShowDebugView)
        return;
    m_DebugView->SetActive(true);
    // The scale is a diameter, hence the doubling: a radius of 3 gives 6.
    m_DebugView->SetLocalScale(2 * Radius);
}

int StrikerSphereNonTarget::Cast(Engine::Vec3, Engine::Quat, Engine::LayerMask mask)
{
    return static_cast<int>(Engine::Physics::OverlapSphere(detectTargetsPosition, Radius, HITS(), mask).size());
}

void StrikerSphereNonTarget::DrawDebugPose(Engine::Vec3 position, Engine::Quat, Engine::Color) const
{
    const Engine::Vec3 origin = Anchor(position);
    const float radius = Shown(Radius, m_Radius);
    Engine::DebugLines::Sphere(origin, radius, {0, 0.8f, 1, 0.3f});
    Engine::DebugLines::Circle(origin, radius, {0, 0.5f, 1, 1});
}

Engine::GroundTelegraph* StrikerSphereNonTarget::Telegraph() const
{
    return m_CircleRegion.Get();
}

void StrikerSphereNonTarget::SizeTelegraph(Engine::GroundTelegraph& telegraph) const
{
    telegraph.shape = Engine::GroundTelegraph::Shape::Circle;
    // The offset is reset so that the circle is centred; the cone and the box leave theirs alone.
    telegraph.offset = {0, 0};
    telegraph.radius = Radius;
}

} // namespace Melee
