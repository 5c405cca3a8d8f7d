/*
 * Looks through the attacking enemies for an area strike that threatens the player and walks him
 * out of the first one he decides to dodge. The decision is rolled once and cached, because the
 * same strike is met again on later ticks. Each successful call moves dodgeActiveUntil forward,
 * which IsDodging reports to other code.
 */
#include "devtools/autoplay/Dodger.h"

#include "combat/combos/ComboExecutor.h"
#include "combat/units/EnemyController.h"
#include "combat/units/PlayerController.h"
#include "combat/units/UnitCache.h"
#include "devtools/autoplay/AoeTelegraph.h"
#include "engine/core/Random.h"

namespace Vardello::Autoplay {

namespace {

constexpr float DodgeDuration = 0.25f;
constexpr float PlayerEvasion = 60;
constexpr std::size_t MaxDecisions = 256;

} // namespace

bool Dodger::TryGlobalDodge(PlayerController& player)
{
    for (const Unit* unit : UnitCache::Instance().Values()) {
        if (!unit || !unit->IsAlive() || !unit->IsAttacking() || !dynamic_cast<const EnemyController*>(unit))
            continue;
        const std::optional<AoeTelegraph> area = TryReadAoeTelegraph(*unit);
        const std::optional<Vec3> wayOut = area ? area->WayOut(player.Position()) : std::nullopt;
        // The decision comes last, so that nothing is rolled or logged for a strike that needs no
        // dodge.
        if (!wayOut || !DecidesToDodge(*unit))
            continue;

        player.CancelCombo();
        if (walker.ReleaseAgent())
            player.WalkTo(player.Position() + *wayOut);
        else
            walker.MoveToward(player.Position() + *wayOut);
        // A strike that still threatens on the next tick renews this quarter of a second.
        dodgeActiveUntil = Time::Now() + DodgeDuration;
        return true;
    }
    return false;
}

// Rolling on every tick would turn even a small chance into a near certainty. The default tuning
// sums to 0.3 + 0.65 + 0.2 = 1.15, clamped to 1; NewcomerPace leaves only the 0.2.
bool Dodger::DecidesToDodge(const Unit& enemy)
{
    const auto [decision, isNew] =
        dodgeDecisions.try_emplace({enemy.Object().InstanceId(), enemy.comboExecutor->CurrentStrikeIndex()});
    if (isNew) {
        decision->second =
            Random().Value() < Clamp01(tuning.aoeDodgeBoost + tuning.dodgeBaseChance + GetEvasionDodgeBonus());
        if (decision->second)
            journal.Log("dodge", enemy.unitKey + " AoE");
    }
    return decision->second;
}

float Dodger::GetEvasionDodgeBonus() const
{
    // 60 over the default 300 gives 0.2. A divisor below 1 counts as 1, which rules out division
    // by zero.
    return PlayerEvasion / std::max(tuning.evasionToChanceDivisor, 1.f);
}

// The keys repeat when an enemy uses the same strike again, so clearing them also lets it be
// rolled afresh.
void Dodger::CleanupDodgeCache()
{
    if (Time::Now() - lastDodgeCleanup > DodgeCacheCleanupSec || dodgeDecisions.size() > MaxDecisions) {
        lastDodgeCleanup = Time::Now();
        dodgeDecisions.clear();
    }
}

} // namespace Vardello::Autoplay
