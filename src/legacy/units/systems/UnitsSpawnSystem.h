#pragma once

#include "engine/scene/Component.h"

#include <string>

namespace Content::Scripts::Spawners {
class Spawner;
}

namespace Content::Scripts::Units {
class Unit;
}

namespace Content::Scripts::Systems {

/// Turns a unit key into a living unit of a camp, from the pool, and gives units back. Stores itself in its slot when
/// created.
class UnitsSpawnSystem final : public Engine::Component {
public:
    /// The pool keeps so many instances of each unit template.
    static constexpr int PoolSize = 5;
    /// How far from the camp's candidate spot the ground may be.
    static constexpr float NavigationSearchRadius = 100;
    static constexpr int SpotAttempts = 5;

    /// A unit of the key on the ground near the camp, set up for it and spawning; null, with a note in the log, when no
    /// ground is near. Throws for a key without a unit model.
    Units::Unit* SpawnUnit(const std::string& unitKey, Spawners::Spawner& spawner);
    /// Gives the unit's root back to the pool that handed it out; a unit that no pool handed out, or one already given
    /// back, stays as it is and an error is logged.
    void ReleaseUnit(Units::Unit& unit);
    /// Destroys the unit's root rather than keeping it.
    void DisposeUnit(Units::Unit& unit);

private:
    void OnCreate() override;
};

} // namespace Content::Scripts::Systems
