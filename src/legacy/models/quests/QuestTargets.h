#pragma once

#include "engine/core/Event.h"
#include "engine/core/Global.h"
#include "engine/core/Math.h"

#include <functional>
#include <memory>
#include <vector>

namespace Content::Scripts::DataModels {
class UnitModel;
}

namespace Content::Scripts {

/// An older unit in the scene, as the quest steps see it: the units' unit fills it.
class IQuestTargetUnit {
public:
    virtual ~IQuestTargetUnit() = default;
    /// The model of its kind; null for a unit without one.
    virtual std::shared_ptr<DataModels::UnitModel> KindModel() const = 0;
    /// The drop key of the spawner that made it; empty without a spawner.
    virtual std::string SpawnerDropKey() const = 0;
    virtual Engine::Vec3 Position() const = 0;
    /// Calls the handler with the unit at each of its deaths, until the owner unsubscribes or ends.
    virtual void SubscribeDeath(const Engine::Tracked& owner, std::function<void(IQuestTargetUnit&)> handler) = 0;
    virtual void UnsubscribeDeath(const Engine::Tracked& owner) = 0;
};

/// The older units in the scene: the units' registry fills Service<IQuestTargetUnits>.
class IQuestTargetUnits {
public:
    virtual ~IQuestTargetUnits() = default;
    /// The units now, in order of registration; good for the length of the call.
    virtual std::vector<IQuestTargetUnit*> Units() const = 0;

    /// Raised after a unit has joined the registry.
    Engine::Event<IQuestTargetUnit&> OnUnitRegister;
    /// Raised before a unit leaves it.
    Engine::Event<IQuestTargetUnit&> OnUnitUnregister;
};

/// Raised when a registry of units fills Service<IQuestTargetUnits>: a step restored from the save may be active
/// before the first unit brings the registry into being.
inline Engine::Event<IQuestTargetUnits&>& QuestTargetUnitsArrived()
{
    return Engine::Global<Engine::Event<IQuestTargetUnits&>, struct QuestTargetUnitsArrival>();
}

} // namespace Content::Scripts
