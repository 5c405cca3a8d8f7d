#pragma once

#include "combat/states/StateMachine.h"
#include "combat/states/StateNames.h"
#include "engine/tween/Tween.h"
#include "foundation/Prelude.h"

namespace Vardello {
class Unit;
} // namespace Vardello

namespace Vardello::States::StateVariants {

struct KnockbackStateData {
    /// Where the blow came from.
    Vec3 sourcePosition{};
    /// Metres pushed, and seconds taken.
    float force = 0;
    float duration = 0;
    float endTime = 0;
    Tween tween{};
};

/// Slides away from a blow, then staggers for a moment.
class KnockbackState final : public FsmState<Unit, KnockbackStateData> {
public:
    static constexpr float StaggerTime = 0.5f;

    constexpr KnockbackState() : FsmState(Utils::GameConstants::UnitStates::KNOCKBACK, true) {}

private:
    void OnEnter(Unit& unit, KnockbackStateData& data) const override;
    void OnUpdate(Unit& unit, KnockbackStateData& data, float deltaTime) const override;
    void OnExit(Unit& unit, KnockbackStateData& data) const override;
};

struct KnockdownStateData {
    /// Seconds until the unit stands again; counts down.
    float duration = 0;
    float knockbackDuration = 0;
    float knockbackForce = 0;
    Vec3 knockbackSourcePosition{};
    bool isUp = false;
    Tween tween{};
};

/// Lies on the ground, out of reach, and gets up again.
class KnockdownState final : public FsmState<Unit, KnockdownStateData> {
public:
    /// Getting up takes the last so many seconds.
    static constexpr float GET_UP_THRESHOLD = 0.6f;

    constexpr KnockdownState() : FsmState(Utils::GameConstants::UnitStates::KNOCKDOWN, true) {}

private:
    void OnEnter(Unit& unit, KnockdownStateData& data) const override;
    void OnUpdate(Unit& unit, KnockdownStateData& data, float deltaTime) const override;
    void OnExit(Unit& unit, KnockdownStateData& data) const override;
};

} // namespace Vardello::States::StateVariants
