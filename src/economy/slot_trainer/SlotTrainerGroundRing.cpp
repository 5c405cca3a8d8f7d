/*
 * Builds a circle of line segments as child objects, then turns and scales their parent each
 * frame, so the dashes themselves need no updating. SetExpanded only sets a flag, towards which
 * OnUpdate eases the scale. A new radius, dash count or colour shows once BuildDashes runs again.
 */
#include "economy/slot_trainer/SlotTrainerGroundRing.h"

#include "engine/physics/Physics.h"
#include "engine/render/LineRenderer.h"

#include <cmath>

namespace Vardello::SlotTrainer {

void SlotTrainerGroundRing::OnStart()
{
    BuildDashes();
    Object().SetLocalScale(1);
}

void SlotTrainerGroundRing::OnUpdate()
{
    const float dt = Time::Delta();
    Object().SetLocalRotation(glm::normalize(Object().LocalRotation() * AngleAxis(rotationSpeed * dt, Axis::Up)));
    // The exponential keeps the easing independent of the frame rate: at speed 6, 0.1 seconds
    // cover about 45% of the gap however they are split.
    currentScaleT = Lerp(currentScaleT, expanded ? 1.f : 0.f, 1 - std::exp(-dt * scaleLerpSpeed));
    Object().SetLocalScale(Lerp(1.f, expandedScale, currentScaleT));
}

void SlotTrainerGroundRing::BuildDashes()
{
    for (SceneObject* dash : std::exchange(dashes, {}))
        if (dash)
            dash->Destroy();
    Place();

    // The lower bound avoids a division by zero; 16 dashes give a step of 22.5 degrees.
    const float step = 2 * Pi / static_cast<float>(std::max(dashCount, 1));
    const auto onCircle = [this](float angle) { return Vec3(std::cos(angle), 0, std::sin(angle)) * baseRadius; };
    for (int i = 0; i < dashCount; ++i) {
        SceneObject& dash = Object().AddChild(fmt::format("Dash_{}", i));
        const float angle = step * static_cast<float>(i);
        auto& line = dash.Add<LineRenderer>();
        line.points = {onCircle(angle), onCircle(angle + step * dashFillFraction)};
        line.facing = LineFacing::Ground;
        line.SetWidth(lineWidth);
        line.SetColor(color);
        if (sharedMaterial)
            line.material = sharedMaterial;
        dashes.emplace_back(dash);
    }
}

void SlotTrainerGroundRing::Place()
{
    constexpr float RayLift = 0.5f;
    Object().SetLocalPosition(centerOffset + Axis::Up * heightOffset);
    if (!snapToGround)
        return;
    const Vec3 position = Object().Position();
    // The ray starts 0.5 higher and is longer by as much, so that a floor level with the ring can
    // still be hit. Without a hit the offset position stays.
    if (const auto hit = Physics::Raycast(position + Axis::Up * RayLift, -Axis::Up, snapMaxDistance + RayLift))
        Object().SetPosition({position.x, hit->point.y + heightOffset + centerOffset.y, position.z});
}

} // namespace Vardello::SlotTrainer
