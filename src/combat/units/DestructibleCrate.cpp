/*
 * Lets the player's strikes break a crate without treating it as a unit: it listens for the end of
 * each strike, measures the distance itself and takes the strike's damage when near enough. At 0
 * hit points it throws its pieces and is destroyed.
 */
#include "combat/units/DestructibleCrate.h"

#include "combat/combos/ComboExecutor.h"
#include "combat/units/CratePieceDebris.h"
#include "combat/units/PlayerController.h"
#include "engine/core/Random.h"
#include "engine/physics/RigidBody.h"

namespace Vardello {

namespace {

constexpr float ReachWithoutStrike = 1.5f;
constexpr float PieceMass = 0.4f;
constexpr float PieceTorque = 8;

} // namespace

void DestructibleCrate::OnCreate()
{
    hp = maxHp;
    pieces = PiecesOf(Object());
}

void DestructibleCrate::OnStart()
{
    // Without a player or executor at this moment nothing is subscribed, and only direct
    // TakeDamage calls can break it.
    const PlayerController* player = Service<PlayerController>::Get();
    if (player && player->comboExecutor)
        player->comboExecutor->OnStrikeEnd.Subscribe(*this, &DestructibleCrate::OnPlayerStrikeEnd);
}

void DestructibleCrate::OnPlayerStrikeEnd(ComboExecutor& executor)
{
    const Combat::Strike* strike = executor.CurrentStrike();
    const float reach = (strike ? strike->findRange : ReachWithoutStrike) + rangeBonus;
    if (Distance(Object().Position(), executor.Object().Position()) <= reach)
        TakeDamage(executor.CurrentStrikeDamage());
}

void DestructibleCrate::TakeDamage(float amount)
{
    if (dead)
        return;
    hp -= amount;
    if (hp <= 0)
        Explode();
}

void DestructibleCrate::Explode()
{
    // Set first, so that hits arriving during or after the burst are ignored.
    dead = true;
    for (SceneObject* piece : std::exchange(pieces, {})) {
        if (!piece)
            continue;
        RigidBody& body = BreakOff(*piece, PieceMass);
        body.AddExplosionImpulse(explosionForce, Object().Position(), explosionRadius, upwardsModifier);
        body.AddTorqueImpulse(CosmeticRandom().InsideUnitSphere() * PieceTorque);
        // Detached by BreakOff, the piece outlasts the crate by this delay.
        piece->Destroy(piecesLifetime);
    }
    Object().Destroy();
}

} // namespace Vardello
