/*
 * Listens to all hits and plays the attacker's effect at the victim; whiffs enter through
 * SpawnWhiff instead. Both choose the template with ResolveEffect and end in SpawnAt, which hands
 * it to the list of playing effects.
 */
#include "combat/feedback/HitEffectsSystem.h"

#include "combat/combos/ComboExecutor.h"
#include "combat/feedback/UnitHits.h"
#include "combat/units/Unit.h"
#include "combat/units/UnitKinds.h"

namespace Vardello::Systems {

HitEffectsSystem* HitEffectsSystem::Instance()
{
    return Service<HitEffectsSystem>::Get();
}

void HitEffectsSystem::OnCreate()
{
    Service<HitEffectsSystem>::Set(this);
    SubscribeToAllHits(*this, [this](const HitInfo& info) { OnTakeDamage(info); });
}

const Template& HitEffectsSystem::ResolveEffect(const Unit& attacker)
{
    // The override counts only for the player: another unit in a combo shows its own effect even
    // if its strike names one.
    const bool playerInCombo = attacker.comboExecutor && IsPlayer(&attacker);
    const Combo::StrikeRef* strikeRef = playerInCombo ? attacker.comboExecutor->GetStrikeRef() : nullptr;
    return strikeRef && strikeRef->overrideHitEffect ? strikeRef->overrideHitEffect : attacker.hitEffect;
}

void HitEffectsSystem::OnTakeDamage(const HitInfo& info)
{
    const SceneObject& victim = info.victim->Object();
    // Damage without an attacker shows nothing. The effect appears one unit above the victim's
    // position and takes the victim's rotation.
    if (info.attacker)
        SpawnAt(ResolveEffect(*info.attacker), victim.Position() + Axis::Up, victim.Rotation());
}

void HitEffectsSystem::SpawnWhiff(const Unit* attacker, Vec3 position, Quat rotation)
{
    if (attacker)
        SpawnAt(ResolveEffect(*attacker), position, rotation);
}

void HitEffectsSystem::SpawnAt(const Template& effect, Vec3 position, Quat rotation)
{
    if (effect)
        effects.Play(effect, position, rotation, {});
}

} // namespace Vardello::Systems
