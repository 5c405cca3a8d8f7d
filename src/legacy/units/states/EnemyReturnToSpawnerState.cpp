#include "legacy/units/states/EnemyReturnToSpawnerState.h"

#include "engine/character/Character.h"
#include "engine/character/CharacterMotion.h"
#include "legacy/units/Unit.h"
#include "legacy/units/spawners/Spawner.h"
#include "legacy/units/states/IdleState.h"
#include "legacy/units/states/UnitStateSupport.h"
#include "legacy/units/states/UnitStates.h"

namespace Content::Scripts::States::StateVariants {

namespace {

constexpr float StopDistance = 1.5f;

/// The walk's outcome. A walk that another state stopped was a success, so only a real failure sends the unit to rest;
/// the data is shared, so that a late answer finds the unit's own.
void OnReturnFinished(Engine::Ref<Units::Unit> unit, const std::shared_ptr<EnemyReturnToSpawnerData>& data,
                      bool success)
{
    data->ProcessReturning = false;
    if (!success && unit)
        unit->ChangeState(UnitStates::Idle(), std::make_shared<IdleStateData>());
}

} // namespace

void EnemyReturnToSpawnerState::OnEnter(Units::Unit& unit, EnemyReturnToSpawnerData& data)
{
    ClearFacingTarget(unit);
    if (!data.Spawner) {
        // A camp that is gone has no point to return to.
        return;
    }
    const Spawners::Spawner& camp = *data.Spawner;
    const Engine::Vec3 point = camp.GetFreePoint(camp.FightRadius(), unit.Character().Motion().Position().y);
    WalkTo(unit, point, StopDistance, [unit = Engine::Ref<Units::Unit>(unit), data = DataOf(unit)](bool success) {
        OnReturnFinished(unit, data, success);
    });
    data.ProcessReturning = true;
}

void EnemyReturnToSpawnerState::OnExit(Units::Unit& unit, EnemyReturnToSpawnerData&)
{
    StopMotion(unit);
}

void EnemyReturnToSpawnerState::OnUpdate(Units::Unit& unit, EnemyReturnToSpawnerData& data, float)
{
    if (!data.ProcessReturning)
        unit.ChangeState(UnitStates::Idle(), std::make_shared<IdleStateData>());
}

} // namespace Content::Scripts::States::StateVariants
