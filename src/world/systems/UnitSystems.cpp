/*
 * Each system walks the shared UnitCache in its own update and writes its findings back to the
 * units: whether they show, whether they see their target, their hit points and their quest
 * marker. The systems keep no list of units themselves, so what must outlast a frame, such as the
 * marker, is held by the unit. Entries can be null and are skipped.
 */
#include "world/systems/UnitSystems.h"

#include "combat/Balance/Balance.h"
#include "combat/feedback/ComboPreviewSystem.h"
#include "combat/units/PlayerController.h"
#include "combat/units/UnitCache.h"
#include "combat/units/UnitKinds.h"
#include "engine/physics/Physics.h"
#include "foundation/services/SceneObjectPool.h"
#include "world/systems/CameraCalcBoundsSystem.h"

namespace Vardello::Systems {

namespace {

// Clearing the unit's pointer makes a second call harmless, as when a dead unit loses its marker
// in an update and unregisters afterwards.
void RemoveMarker(Unit& unit)
{
    if (SceneObject* marker = unit.QuestMarker()) {
        SceneObjectPool::Destroy(marker);
        unit.SetQuestMarker(nullptr);
    }
}

} // namespace

void UnitsVisibilitySystem::OnUpdate()
{
    const CameraCalcBoundsSystem* view = Service<CameraCalcBoundsSystem>::Get();
    const ComboPreviewSystem* previews = Service<ComboPreviewSystem>::Get();
    // When this is false, view is not null, which the visibility test below relies on. Units that
    // are forced hidden stay so even when all are shown.
    const bool showsAll = !view || (previews && previews->IsPreviewPlaying());

    for (Unit* unit : UnitCache::Instance().Values()) {
        if (!unit || !unit->IsAlive())
            continue;
        // The present state picks the margin: a unit 0.5 beyond the view stays shown if it was,
        // and stays hidden if it was not.
        const bool isShown = unit->modelRoot ? unit->modelRoot->IsActiveSelf() : unit->IsVisible();
        const bool visible = !unit->ForceHidden() && (showsAll || view->IsBoxInView(unit->Object().Position(), UnitSize,
                                                                                    isShown ? HideMargin : ShowMargin));
        if (unit->modelRoot && visible != isShown)
            unit->modelRoot->SetActive(visible);
        unit->SetVisible(visible);
    }
}

void UnitVisionsSystem::OnCreate()
{
    Service<UnitVisionsSystem>::Set(this);
}

void UnitVisionsSystem::OnUpdate()
{
    const Unit* player = Service<PlayerController>::Get();
    for (Unit* unit : UnitCache::Instance().Values()) {
        if (!unit)
            continue;
        const Unit* target = unit->AggroTarget();
        // The player looks through the mask for enemies; every other unit looks through the mask
        // for the player.
        const LayerMask mask = unit == player ? enemyBlockingVisibilityLayerMask : playerBlockingVisibilityLayerMask;
        unit->SetTargetVisible(target && IsTargetVisible(unit->Object().Position(), target->Object().Position(), mask));
    }
}

bool UnitVisionsSystem::IsTargetVisible(Vec3 selfPosition, Vec3 targetPosition, LayerMask visibilityMask) const
{
    const Vec3 line = Flat(targetPosition - selfPosition);
    const Vec3 direction = Normalized(line);
    // With one unit straight above the other there is no level direction to cast along, and the
    // target counts as visible. Otherwise the ray stays at the looker's height and stops at the
    // target's distance, so nothing behind the target blocks it.
    return direction == Vec3(0) ||
           !Physics::Raycast(selfPosition + Axis::Up * sightHeight, direction, Length(line), visibilityMask);
}

void UnitHealthRegenSystem::OnUpdate()
{
    for (Unit* unit : UnitCache::Instance().Values()) {
        if (!unit || !unit->IsAlive() || unit->AggroTarget())
            continue;
        const double hpMax = unit->hpMax.Value();
        // The later of the two events counts: with a delay of 5, a unit that disengaged at 10 s
        // and was hit at 12 s begins to heal at 17 s.
        const float idleSeconds = Time::Now() - std::max(unit->LastDisengageTime(), unit->LastDamageTime());
        if (unit->Hp() >= hpMax || idleSeconds < regenDelay || !IsEnemy(unit))
            continue;
        const float rate = Balance::EnemyRegenBalance::GetHpRegenPerSecond(unit->unitKey, static_cast<float>(hpMax));
        Heal(*unit, rate * Time::Delta());
    }
}

void UnitQuestTargetMarkSystem::OnCreate()
{
    // A unit that dies leaves the list before the next update could take its marker.
    UnitCache::Instance().OnUnregister.Subscribe(*this, RemoveMarker);
}

void UnitQuestTargetMarkSystem::OnUpdate()
{
    for (Unit* unit : UnitCache::Instance().Values()) {
        if (!unit)
            continue;
        // Also takes the marker from a living unit once no step counts it any more.
        if (!unit->IsAlive() || unit->QuestTargetCounter() <= 0)
            RemoveMarker(*unit);
        else if (!unit->QuestMarker() && markerTemplate)
            AddMarker(*unit);
    }
}

void UnitQuestTargetMarkSystem::AddMarker(Unit& unit) const
{
    SceneObject& anchor = unit.healthBarPoint ? *unit.healthBarPoint : unit.Object();
    const Vec3 position = anchor.Position() + Axis::Up * yPositionOffset;
    unit.SetQuestMarker(&SceneObjectPool::Instantiate(markerTemplate, position, {}, &anchor));
}

double Heal(Unit& unit, double amount)
{
    // At 95 of 100, an amount of 20 gains 5. A full unit, or an amount of zero or less, gains 0
    // and is left unchanged, so this cannot take hit points away.
    const double gain = std::min(amount, unit.hpMax.Value() - unit.Hp());
    if (gain <= 0)
        return 0;
    unit.SetHp(std::min(unit.Hp() + amount, unit.hpMax.Value()));
    return gain;
}

} // namespace Vardello::Systems
