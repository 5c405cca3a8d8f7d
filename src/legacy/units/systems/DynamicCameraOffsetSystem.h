#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"

namespace Content::Scripts::Cameras {
class MainCamera;
}

namespace Content::Scripts::Systems {

/// Pulls the main camera back while the player roams and brings it closer while the player fights or stands, easing
/// between the two.
class DynamicCameraOffsetSystem final : public Engine::Component {
public:
    Engine::Vec3 combatOffset{0, 2, -5};
    Engine::Vec3 nonCombatOffset{0, 3, -7};
    /// Seconds of the ease into a fight's offset, and out of it; the older scene sets both from its data ("systems":
    /// "cameras").
    float toCombatTransitionTime = 1.5f;
    float toNonCombatTransitionTime = 2;
    Engine::Ease combatEase = Engine::Ease::InOutSine;
    Engine::Ease nonCombatEase = Engine::Ease::OutQuad;

    /// The player walks by input and has no target.
    static bool IsMoving();
    /// The offset last written to the main camera.
    Engine::Vec3 CurrentOffset() const { return currentOffset; }

private:
    void OnStart() override;
    void OnUpdate() override;
    void OnDestroy() override;
    void Write(Engine::Vec3 offset);

    Engine::Vec3 currentOffset{};
    Engine::Tween offsetTween;
    bool lastMovementState = false;
    Engine::Ref<Cameras::MainCamera> mainCamera;
};

} // namespace Content::Scripts::Systems
