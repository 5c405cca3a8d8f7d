#pragma once

#include "legacy/units/Unit.h"

namespace Content::Scripts::Units {

class Player;

/// An enemy of a camp: on its first setup it makes and equips the combos of its kind; every frame it walks back to
/// its camp when it strays while the player is elsewhere, and decides whether the player may target it and whether
/// it targets the player.
class Enemy final : public Unit {
public:
    /// A new delay, in seconds, before an enemy of another camp turns on a walking player.
    static float AggressionDelay();

    void Setup(std::shared_ptr<DataModels::UnitModel> unitModel, Engine::Ref<Spawners::Spawner> spawner) override;
    /// Heads home when it stands outside its camp's fight area and the player is not in that camp.
    void CheckReturnToSpawner();
    /// Out of the player's reach unless it is near him, or he fights while its camp does; else, after its delay
    /// while he walks, his candidate and he its target.
    void CheckCanBeTargeted();

private:
    void OnUpdate() override;
    void EquipOwnCombos();
    /// Whether the frame's checks apply: alive, visible, not in an attack, reaction or spawn, and a player exists.
    bool IsWatching() const;

    Engine::Ref<Player> player;
    float aggressionDelayTimer = 0;
};

} // namespace Content::Scripts::Units
