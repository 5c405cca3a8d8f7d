#pragma once

#include "world/systems/PointerRule.h"

#include <optional>

namespace Engine {
class Camera;
}
namespace Vardello::SlotTrainer {
class SlotTrainerPointer;
class SlotTrainerStation;
} // namespace Vardello::SlotTrainer

namespace Vardello::Systems {

/// While the player's energy is full, circles an arrow around the player on the screen that leads to a gym station.
class SlotTrainerPointerSystem : public Component {
public:
    /// Has a SlotTrainerPointer on its root.
    Template pointerTemplate;
    PointerRule rule;
    /// Both in screen pixels.
    float circleRadius = 80;
    float yOffsetPx = 30;
    float fullEnergyEpsilon = 0.01f;
    float positionSmoothTime = 0.06f;
    float angleSmoothSharpness = 18;

    bool IsPlayerEnergyFull() const;
    /// Windows that are always open do not count.
    static bool IsAnyWindowOpen();
    /// The nearest station of the player's zone, else the nearest of any open zone; or null.
    static SlotTrainer::SlotTrainerStation* FindTargetStation();
    /// Null until it is first shown.
    SlotTrainer::SlotTrainerPointer* Pointer() const { return pointer; }
    void HidePointer();

private:
    /// Where the arrow is, in its root's space, and its angle clockwise from straight up.
    struct Placement {
        Vec3 position;
        float angle = 0;
        Vec3 velocity;
    };

    void OnCreate() override;
    void OnAfterCamera() override;

    /// The arrow points at the station; beside the quest's arrow where both lead the same way.
    Placement PlacementFor(const Camera& camera, Vec3 player, Vec3 station) const;
    /// How far an arrow of this bearing (radians clockwise from straight up) stands aside, in its root's units, so
    /// that it runs beside the quest's arrow instead of over it; nothing while they lead apart.
    static Vec2 SideStepFrom(float bearing, std::optional<float> questArrow);
    void EaseTowards(const Placement& wanted);

    Ref<SlotTrainer::SlotTrainerPointer> pointer;
    /// Unset while hidden, so that the arrow reappears in its place.
    std::optional<Placement> smoothed;
};

} // namespace Vardello::Systems
