/*
 * Runs a crate through the enemy life cycle without letting it move: creation collects its pieces,
 * pins it and makes it solid, and death drops the loot, frees the pieces and destroys the rest.
 * The piece list is filled in OnCreate and emptied by ExplodePieces.
 */
#include "combat/units/CrateUnit.h"

#include "combat/feedback/TimedEffectsSystem.h"
#include "combat/units/CratePieceDebris.h"
#include "combat/units/DespawnNotifier.h"
#include "combat/units/UnitCache.h"
#include "economy/loot/LootDropper.h"
#include "engine/core/Random.h"
#include "engine/navigation/NavAgent.h"
#include "engine/navigation/NavObstacle.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/MeshRenderer.h"

namespace Vardello {

void CrateUnit::OnCreate()
{
    if (!agent)
        agent = Object().GetOrAdd<NavAgent>();
    SetHp(crateHp);
    if (!modelRoot)
        modelRoot = Object();
    // Taken before the health bar point and the obstacle are added: when the model root is the
    // crate itself, they would otherwise count as pieces and be thrown.
    pieces = PiecesOf(*modelRoot);
    if (!healthBarPoint)
        healthBarPoint = Object().AddChild("HealthBarPoint", {0, 1.5f, 0});

    EnemyController::OnCreate();
    const auto meshes = Object().FindAllInChildren<MeshRenderer>();
    hitFlash.Bind({meshes.begin(), meshes.end()}, Definition());
    PinStatic();
    SetupSolidObstacle();
}

void CrateUnit::OnUpdate()
{
    hitFlash.Update(Time::Delta());
}

void CrateUnit::ResetForPool()
{
    EnemyController::ResetForPool();
    // Pinned again last, so that the crate stands still whatever the base reset does to movement.
    PinStatic();
}

void CrateUnit::PinStatic()
{
    LockMovement("crate_static");
    HaltAgent();
    SetAgentEnabled(false);
}

void CrateUnit::SetupSolidObstacle()
{
    const auto meshes = Object().FindAllInChildren<MeshRenderer>();
    if (meshes.empty())
        return;

    Bounds bounds = meshes.front()->WorldBounds();
    for (const MeshRenderer* mesh : meshes)
        bounds.Encapsulate(mesh->WorldBounds());
    const Vec3 center = Object().InverseTransformPoint(bounds.center);

    BoxCollider& box = Object().GetOrAdd<BoxCollider>();
    box.center = center;
    box.size = bounds.Size();
    box.NotifyChanged();
    Object().AddChild("CrateNavObstacle").Add<NavObstacle>(bounds.Size(), center);
}

void CrateUnit::OnDeath()
{
    TellBotOfKill();
    Loot::LootDropper::Drop(PrerolledLoot(), Object().Position());
    SetUntargetable("death");
    UnitCache::Unregister(this);
    // Pieces have to leave before Destroy, which would take remaining children along.
    ExplodePieces();
    if (DespawnNotifier* notifier = Object().Find<DespawnNotifier>())
        notifier->NotifyAndDetach();
    // Its pieces are gone, so it is of no use to the pool.
    Object().Destroy();
}

void CrateUnit::ExplodePieces()
{
    if (auto* effects = Service<Systems::TimedEffectsSystem>::Get(); effects && destroyVfx)
        effects->SpawnEffect(destroyVfx, Object().Position() + Axis::Up * vfxHeightOffset, {});

    // Nothing would fade the flash of the last hit on pieces that have left.
    hitFlash.Stop();
    // The exchange empties the list first, so a second call throws nothing. The hidden piece stays
    // a child and is destroyed with the crate.
    for (SceneObject* piece : std::exchange(pieces, {})) {
        if (piece && piece->Name() == HiddenPieceName)
            piece->SetActive(false);
        else if (piece)
            Throw(*piece);
    }
}

void CrateUnit::Throw(SceneObject& piece)
{
    RandomStream& random = CosmeticRandom();
    Vec3 outwards = Flat(piece.Position() - Object().Position());
    // A piece right over the centre has no direction to normalise; the limit is squared, so it
    // means 1 cm.
    if (SqrLength(outwards) < 1e-4f)
        outwards = {random.Value() - 0.5f, 0, random.Value() - 0.5f};
    const Vec3 burst = Normalized(outwards) * random.Range(burstSpeedMin, burstSpeedMax);

    RigidBody& body = BreakOff(piece, pieceMass);
    body.linearDamping = pieceDrag;
    body.angularDamping = pieceAngularDrag;
    // Scaled by mass so that the fields are speeds: 3 m/s at mass 2 takes an impulse of 6.
    body.AddImpulse((burst + Axis::Up * random.Range(upwardSpeedMin, upwardSpeedMax)) * pieceMass);
    // A box's moment of inertia, averaged over its axes.
    const float inertia = pieceMass * SqrLength(piece.Get<BoxCollider>().size) / 18;
    body.AddTorqueImpulse(random.InsideUnitSphere() * spinSpeed * inertia);
    piece.Add<CratePieceDebris>().Init(piecesLifetime, shrinkDuration);
}

} // namespace Vardello
