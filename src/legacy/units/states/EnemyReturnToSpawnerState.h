#pragma once

#include "engine/core/Ref.h"
#include "legacy/units/states/FsmState.h"

namespace Content::Scripts::Units {
class Unit;
}

namespace Content::Scripts::Spawners {
class Spawner;
}

namespace Content::Scripts::States::StateVariants {

struct EnemyReturnToSpawnerData {
    explicit EnemyReturnToSpawnerData(Engine::Ref<Spawners::Spawner> spawner) : Spawner(std::move(spawner)) {}

    /// True while the walk back is under way.
    bool ProcessReturning = false;
    Engine::Ref<Spawners::Spawner> Spawner;
};

/// An enemy that strayed from its camp walks back to a free point of it, then rests.
class EnemyReturnToSpawnerState final : public FsmState<Units::Unit, EnemyReturnToSpawnerData> {
public:
    EnemyReturnToSpawnerState() : FsmState("Enemy Return To Spawner", false) {}

protected:
    void OnEnter(Units::Unit& unit, EnemyReturnToSpawnerData& data) override;
    void OnExit(Units::Unit& unit, EnemyReturnToSpawnerData& data) override;
    void OnUpdate(Units::Unit& unit, EnemyReturnToSpawnerData& data, float deltaTime) override;
};

} // namespace Content::Scripts::States::StateVariants
