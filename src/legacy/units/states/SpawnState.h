#pragma once

#include "engine/animation/AnimatorController.h"
#include "legacy/units/states/FsmState.h"

namespace Content::Scripts::Units {
class Unit;
}

namespace Content::Scripts::States::StateVariants {

struct SpawnStateData {
    /// Seconds of the spawn animation still to play.
    float Duration = 0;
};

/// A freshly spawned enemy plays its spawn animation for the duration of its kind, then rests.
class SpawnState final : public FsmState<Units::Unit, SpawnStateData> {
public:
    /// The animator's choice between the spawn animations, and whether one plays.
    static constexpr Engine::AnimatorId Spawn{"Spawn"};
    static constexpr Engine::AnimatorId IsSpawning{"IsSpawning"};

    explicit SpawnState(bool selfExitOnly) : FsmState("Spawn", selfExitOnly) {}

protected:
    void OnEnter(Units::Unit& unit, SpawnStateData& data) override;
    void OnExit(Units::Unit& unit, SpawnStateData& data) override;
    void OnUpdate(Units::Unit& unit, SpawnStateData& data, float deltaTime) override;
};

} // namespace Content::Scripts::States::StateVariants
