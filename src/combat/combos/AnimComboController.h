#pragma once

#include "combat/combos/CombatFootPlantCompensator.h"
#include "combat/combos/Combo.h"
#include "engine/tween/Tween.h"

namespace Vardello {

class Unit;

/// Drives a fighter's animator: locomotion from how the fighter really moves, strikes timed to land at their impact,
/// and the flinch of a hit.
class AnimComboController : public Component {
public:
    /// Cross-fades to the state, at the speed that reaches hitPoint of its clip after duration seconds.
    void FadeState(const std::string& state, float duration, float hitPoint);
    /// FadeState for a strike of a combo, mirrored if it asks for that. The record may be missing.
    void PlayStrike(const Combat::Strike* strike, const Combo::StrikeRef& strikeRef);
    /// Freezes locomotion for a strike, optionally planting the feet; or frees both.
    void SetCombatPoseLock(bool locked, bool compensateFeet = true,
                           CombatFootPlantMode footPlantMode = CombatFootPlantMode::Auto);
    /// Frees the pose and plays at normal speed again.
    void RestoreLocomotionSpeed();
    void PlayHitReaction();
    /// Nearly freezes the animation for an instant, so that a blow seems to meet resistance.
    void PlayHitSlowMotion();
    /// Shows a straight run, unless the pose is locked.
    void SetDashLocomotion(float forwardAmount);

    /// How fast the locomotion clips play.
    float LocomotionSpeedMult() const { return currentLocomotionSpeed; }
    /// The strike state played last.
    const std::string& CurrentStateName() const { return currentStateName; }
    /// The unit on this object or above it, or null.
    Unit* Owner();

    /// The strike keys' hints on whether and where a foot stays planted.
    static bool ShouldCompensateFootSliding(const Combo::StrikeRef& strikeRef);
    static CombatFootPlantMode ResolveFootPlantMode(const Combo::StrikeRef& strikeRef);

    /// The animator, and the object whose movement is followed; this component's own when unset.
    Ref<Animator> animator;
    Ref<SceneObject> target;
    /// Set for the length of a dash.
    bool dashLocomotionOverride = false;

    /// The longest cross-fade into a strike.
    float fadeDuration = 0.2f;
    float combatLockDampTime = 0.12f;
    float movementDampTime = 0.1f;
    /// The ground speed at which locomotion plays at its own pace.
    float animationBaseSpeed = 1.5f;
    float speedLerpRate = 15;
    float minCombatSpeedMult = 0.2f;
    float maxCombatSpeedMult = 3;
    float minNonCombatSpeedMult = 0.2f;
    float maxNonCombatSpeedMult = 3;
    bool lockLocomotionParamsDuringCombat = true;
    bool compensateCombatFootSliding = true;
    /// The animator layers of strikes and of the flinch; a negative hitLayer switches the flinch off.
    int layer = 0;
    int hitLayer = 1;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnUpdate() override;
    void OnDisable() override;

    void FollowMovement(Vec3 velocity, float dt);
    void SetLocomotion(float moveX, float moveY, float speedMult);
    CombatFootPlantCompensator* Compensator();

    Ref<Unit> owner;
    Ref<CombatFootPlantCompensator> footPlantCompensator;
    std::string currentStateName;
    float currentLocomotionSpeed = 1;
    bool combatPoseLocked = false;
    Vec3 lastPos;
    Tween hitLayerFade;
    Tween slowMotionEnd;
};

} // namespace Vardello
