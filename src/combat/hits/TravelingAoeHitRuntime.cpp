/*
 * Moves a damaging area along its path and sweeps for victims at each step. OnCreate places the
 * object, adds its visuals and makes the first sweep; OnUpdate then advances the path, moves the
 * object and sweeps again until End. End lets go of the attached effect before the object is
 * destroyed, because that effect is a child of the object and belongs to a pool.
 */
#include "combat/hits/TravelingAoeHitRuntime.h"

#include "combat/units/Unit.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "foundation/services/SceneObjectPool.h"

namespace Vardello::Combat::Hits::HitVariants {

TravelingAoeHitRuntime::TravelingAoeHitRuntime(const Blow& sent, const TravelingAoeSettings& area,
                                               const HitTravelingAoe::Snapshot& start)
    : strike(*sent.strike), blow(sent), settings(area), path(start, area)
{
    // The copied blow still points at the sender's strike; it must point at the copy held here,
    // which lives as long as the area.
    blow.strike = &strike;
    for (float* size : {&settings.radius, &settings.width, &settings.length})
        *size = std::max(*size, SmallestArea);
}

void TravelingAoeHitRuntime::OnCreate()
{
    // Comes first because the attached effect is placed relative to this object.
    Object().SetPositionAndRotation(path.Position(), path.Rotation());
    if (settings.showRuntimeVisual)
        BuildVisual();
    if (settings.attachedVfxTemplate)
        SpawnAttachedVfx();
    ProcessHits();
}

void TravelingAoeHitRuntime::OnUpdate()
{
    if (!blow.attacker) {
        End();
        return;
    }
    // An area that hurts on every sweep must not go on hurting while the game stands still.
    if (Time::Delta() <= 0)
        return;
    path.Advance();
    Object().SetPosition(path.Position());
    // The sweep runs before arrival is tested, so the end of the path is swept too.
    const bool spent = ProcessHits() && settings.destroyOnFirstHit;
    if (spent || path.HasArrived())
        End();
}

bool TravelingAoeHitRuntime::ProcessHits()
{
    const Vec3 position = path.Position();
    const auto hit = [&](Unit& victim) {
        // insert reports false for an id that is already in the set, so that unit is neither
        // damaged nor pushed again. Without hitEachTargetOnce no ids are stored, and a unit can be
        // hit on every sweep.
        if (settings.hitEachTargetOnce && !hitTargetIds.insert(victim.Object().InstanceId()).second)
            return false;
        blow.DamageAndPush(victim, position);
        return true;
    };
    if (settings.shape == TravelingAoeShape::Sphere)
        return blow.SweepSphere(position, settings.radius, hit) > 0;
    return blow.SweepLane(position, path.Rotation(), settings.width, settings.length, hit) > 0;
}

void TravelingAoeHitRuntime::BuildVisual()
{
    constexpr int DiscSides = 48;
    MeshBuilder marker;
    marker.Paint(settings.visualColor);
    if (settings.shape == TravelingAoeShape::Sphere)
        marker.Disc({0, settings.visualYOffset, 0}, settings.radius, DiscSides);
    else
        marker.Plane({0, settings.visualYOffset, settings.length / 2}, {settings.width, settings.length});
    Object().Add<MeshRenderer>(marker.Build(), Materials::DefaultTransparent());
}

void TravelingAoeHitRuntime::SpawnAttachedVfx()
{
    SceneObject& area = Object();
    attachedVfx =
        SceneObjectPool::Instantiate(settings.attachedVfxTemplate, area.TransformPoint(settings.attachedVfxLocalOffset),
                                     area.Rotation() * Euler(settings.attachedVfxLocalEulerAngles), &area);
    for (ParticleSystem* particles : attachedVfx->FindAllInChildren<ParticleSystem>())
        particles->Play();
}

// Either returns the effect to its pool at once, or detaches it so that it outlives the area and
// hands it to the cleanup component. Stopping the emission first lets a detached effect fade out.
void TravelingAoeHitRuntime::ReleaseAttachedVfx()
{
    SceneObject* vfx = std::exchange(attachedVfx, nullptr);
    if (!vfx)
        return;
    if (settings.stopVfxEmissionOnFinish)
        for (ParticleSystem* particles : vfx->FindAllInChildren<ParticleSystem>())
            particles->Stop();
    if (!settings.detachVfxOnFinish) {
        SceneObjectPool::Destroy(vfx);
        return;
    }
    vfx->SetParent(nullptr);
    // A pooled effect may still carry the component from an earlier flight, so it is reused.
    vfx->GetOrAdd<TravelingAoeAttachedVfxCleanup>().ReturnToPoolAfter(settings.detachedVfxLifetime);
}

void TravelingAoeHitRuntime::End()
{
    ReleaseAttachedVfx();
    Object().Destroy();
}

void TravelingAoeAttachedVfxCleanup::ReturnToPoolAfter(float lifetime)
{
    // OnUpdate switched the component off at the end of its last use.
    SetEnabled(true);
    remainingLifetime = lifetime;
}

void TravelingAoeAttachedVfxCleanup::OnUpdate()
{
    if (!remainingLifetime || (*remainingLifetime -= Time::Delta()) > 0)
        return;
    // Disabling clears the remaining time through OnDisable, so the effect's next use does not
    // inherit an expired timer.
    SetEnabled(false);
    SceneObjectPool::Destroy(Object());
}

} // namespace Vardello::Combat::Hits::HitVariants
