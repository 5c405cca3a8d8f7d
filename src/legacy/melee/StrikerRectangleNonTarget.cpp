#include "legacy/melee/StrikerRectangleNonTarget.h"

#include "engine/physics/Physics.h"
#include "engine/render/DebugLines.h"
#include "engine/scene/SceneObject.h"

namespace Melee {

void StrikerRectangleNonTarget::TakeSizes(const TStrikerShapeConfig* config)
{
    const auto& box = Expect<RectangleNonTargetStrikerShapeConfig>(config);
    attackWidth.Configure(box.width);
    attackLength.Configure(box.length);
}

void StrikerRectangleNonTarget::SizeDebugView(Engine::SceneObject& view) const
{
    view.SetLocalPosition({0, HEIGHT / 2, Length() / 2});
    view.SetLocalScale({Width(), HEIGHT, Length()});
}

int StrikerRectangleNonTarget::Cast(Engine::Vec3, Engine::Quat rotation, Engine::LayerMask mask)
{
    const Engine::Vec3 center = detectTargetsPosition + rotation * Engine::Vec3(0, HEIGHT / 2, Length() / 2);
    const Engine::Vec3 half{Width() / 2, HEIGHT / 2, Length() / 2};
    return static_cast<int>(Engine::Physics::OverlapBox(center, half, rotation, HITS(), mask).size());
}

void StrikerRectangleNonTarget::DrawDebugPose(Engine::Vec3 position, Engine::Quat rotation, Engine::Color) const
{
    const Engine::Vec3 origin = Anchor(position);
    const float width = Width();
    const float length = Length();
    Engine::DebugLines::Box(origin + rotation * Engine::Vec3(0, HEIGHT / 2, length / 2), {width, HEIGHT, length},
                            rotation, {0, 1, 0, 1});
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
    telegraph.length = Length();
    telegraph.width = Width();
}

} // namespace Melee
