#pragma once

#include "combat/states/StateMachine.h"
#include "combat/states/StateNames.h"
#include "foundation/Prelude.h"

namespace Vardello {
class Unit;
} // namespace Vardello

namespace Vardello::States::StateVariants {

struct EnemyDeathStateData {
    float deathTimer = 0;
    Vec3 flyVelocity{};
    float groundY = 0;
};

/// Drops the loot, throws the body away from the last blow, and returns it to its pool.
class EnemyDeathState final : public FsmState<Unit, EnemyDeathStateData> {
public:
    static constexpr float FlyHorizontalSpeed = 6;
    static constexpr float FlyVerticalSpeed = 4;
    static constexpr float FlyGravity = 18;

    constexpr EnemyDeathState() : FsmState(Utils::GameConstants::UnitStates::ENEMY_DEATH, true) {}

private:
    void OnEnter(Unit& unit, EnemyDeathStateData& data) const override;
    void OnUpdate(Unit& unit, EnemyDeathStateData& data, float deltaTime) const override;
};

struct PlayerDeathStateData {
    float timer = 0;
};

/// The player's fall behind the death window; revival follows by itself.
class PlayerDeathState final : public FsmState<Unit, PlayerDeathStateData> {
public:
    static constexpr float DeathAnimDuration = 0.4f;

    constexpr PlayerDeathState() : FsmState(Utils::GameConstants::UnitStates::PLAYER_DEATH, true) {}

private:
    void OnEnter(Unit& unit, PlayerDeathStateData& data) const override;
    void OnUpdate(Unit& unit, PlayerDeathStateData& data, float deltaTime) const override;
    void OnExit(Unit& unit, PlayerDeathStateData& data) const override;
};

struct ReviewStateData {
    float timer = 0;
};

/// Revival: back at the respawn point in full health, held still and out of reach for a moment.
class ReviewState final : public FsmState<Unit, ReviewStateData> {
public:
    static constexpr const char* REVIVE = "REVIVE";

    constexpr ReviewState() : FsmState(Utils::GameConstants::UnitStates::REVIEW, true) {}

private:
    void OnEnter(Unit& unit, ReviewStateData& data) const override;
    void OnUpdate(Unit& unit, ReviewStateData& data, float deltaTime) const override;
};

struct NodeDeathStateData {};

/// A hold-zone node lies broken until it is revived.
class NodeDeathState final : public FsmState<Unit, NodeDeathStateData> {
public:
    constexpr NodeDeathState() : FsmState(Utils::GameConstants::UnitStates::NODE_DEATH, true) {}

private:
    void OnEnter(Unit& unit, NodeDeathStateData& data) const override;
    void OnExit(Unit& unit, NodeDeathStateData& data) const override;
};

struct NodeReviveStateData {
    float timer = 0;
};

/// A hold-zone node comes back, out of reach for a moment.
class NodeReviveState final : public FsmState<Unit, NodeReviveStateData> {
public:
    static constexpr const char* NODE_REVIVE = "NODE_REVIVE";

    constexpr NodeReviveState() : FsmState(Utils::GameConstants::UnitStates::NODE_REVIVE, true) {}

private:
    void OnEnter(Unit& unit, NodeReviveStateData& data) const override;
    void OnUpdate(Unit& unit, NodeReviveStateData& data, float deltaTime) const override;
    void OnExit(Unit& unit, NodeReviveStateData& data) const override;
};

} // namespace Vardello::States::StateVariants
