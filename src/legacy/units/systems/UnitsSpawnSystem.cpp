/*
 * Spawning runs from the unit key to its model, from the camp to a free spot on the navigation
 * mesh, and from the model's prefab to a pooled instance, which is then put under the camp, set up
 * and sent into its spawn state. Releasing and disposing go the other way and act on the same
 * root. The system keeps no list of units: the pool knows what is out, and the unit knows its
 * model.
 */
#include "legacy/units/systems/UnitsSpawnSystem.h"

#include "engine/character/Character.h"
#include "engine/core/Log.h"
#include "engine/navigation/NavMesh.h"
#include "engine/scene/ObjectPool.h"
#include "engine/scene/SceneObject.h"
#include "foundation/services/LegacyService.h"
#include "legacy/models/units/UnitsModel.h"
#include "legacy/units/Unit.h"
#include "legacy/units/spawners/Spawner.h"
#include "legacy/units/states/SpawnState.h"
#include "legacy/units/states/UnitStates.h"

#include <stdexcept>

namespace Content::Scripts::Systems {

namespace {

Engine::SceneObject& RootOf(Units::Unit& unit)
{
    // The Unit may sit on a child of the pooled instance, while the pool deals in whole instances.
    // Parenting, release and disposal all go through here, so that they agree on the object.
    return unit.OriginalRoot() ? *unit.OriginalRoot() : unit.Object();
}

} // namespace

void UnitsSpawnSystem::OnCreate()
{
    Utils::Service<UnitsSpawnSystem>::Set(this);
}

Units::Unit* UnitsSpawnSystem::SpawnUnit(const std::string& unitKey, Spawners::Spawner& spawner)
{
    const DataModels::UnitsModel* unitsModel = Utils::Service<DataModels::UnitsModel>::Get();
    // A missing units model and an unknown key both end as null here, and so in the same
    // exception.
    std::shared_ptr<DataModels::UnitModel> model = unitsModel ? unitsModel->TryGet(unitKey) : nullptr;
    if (!model)
        throw std::logic_error("cant find unit model with key " + unitKey);

    // The camp's own height is handed on as the offset, so the candidate floats; the mesh puts it on the ground.
    const float height = spawner.Object().Position().y;
    const Engine::Vec3 candidate = spawner.GetFreePointAvoidingOthers(spawner.SpawnRadius(), height, SpotAttempts);
    const auto ground = Engine::NavMesh::Sample(candidate, NavigationSearchRadius);
    if (!ground) {
        // Nothing has been picked from the pool yet, so there is nothing to give back on this way
        // out.
        Engine::Log::Info("Cant find valid spawn point");
        return nullptr;
    }

    Engine::SceneObject& instance =
        Engine::ObjectPool::Pick(model->Prefab(), *ground, Engine::Quat(1, 0, 0, 0), PoolSize);
    // Inactive objects are searched too, so a Unit on a switched-off child is still found.
    auto* unit = instance.FindInChildren<Units::Unit>(Engine::Inactive::Include);
    if (!unit) {
        // The instance goes back before the throw; otherwise it would stay out with nobody holding
        // it.
        Engine::ObjectPool::Release(instance);
        throw std::logic_error("The unit template has no Unit: " + model->Prefab().Name());
    }
    RootOf(*unit).SetParent(&spawner.UnitsRoot());
    // Read before the model is moved into Setup, which leaves this pointer empty.
    const float spawnDuration = model->Entry().spawnAnimationDuration;
    unit->Setup(std::move(model), &spawner);
    auto data = std::make_shared<States::StateVariants::SpawnStateData>();
    data->Duration = spawnDuration;
    // The state change comes after Setup, so the spawn state begins on a unit that has been given
    // its model and camp.
    unit->ForceChangeState(States::UnitStates::Spawn(), std::move(data));
    return unit;
}

void UnitsSpawnSystem::ReleaseUnit(Units::Unit& unit)
{
    using Return = Engine::ObjectPool::Return;
    Engine::SceneObject& root = RootOf(unit);
    // The pool's answer decides the rest: only a missing pool leads to a second attempt, with the
    // prefab named, and the two refusals are logged.
    switch (Engine::ObjectPool::Release(root)) {
    case Return::Kept:
        return;
    case Return::NoPool:
        // The pools were disposed while the unit was out; its kind's pool takes it back anew.
        if (unit.Model())
            Engine::ObjectPool::Release(root, unit.Model()->Prefab());
        return;
    case Return::AlreadyBack:
        Engine::Log::Error("Unit {} is already back in its pool", root.Name());
        return;
    case Return::NotPooled:
        Engine::Log::Error("Unit {} was not spawned from a pool and cannot be released to one", root.Name());
        return;
    }
}

void UnitsSpawnSystem::DisposeUnit(Units::Unit& unit)
{
    Engine::ObjectPool::Dispose(RootOf(unit));
}

} // namespace Content::Scripts::Systems
