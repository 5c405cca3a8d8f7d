#include "engine/core/Time.h"
#include "legacy/models/balance/Balance.h"

namespace Content::Scripts::Balance {

namespace {

using Scripts::Units::UnitGroupFlags;

constexpr float OuterRadius = 7;
/// Below this share of health a member is tired: its health score falls steeply.
constexpr float TiredHealth = 0.3f;
/// Below this share of health a member's whole claim is cut.
constexpr float BadlyHurtHealth = 0.2f;
constexpr float BadlyHurtFactor = 0.3f;
/// Beyond this distance from the target a member's claim is cut.
constexpr float FarDistance = 4.9f;
constexpr float FarFactor = 0.4f;
/// Rest after an attack counts fully after 2 s.
constexpr float RestRate = 0.5f;
/// Waiting with a combo ready raises the claim from 5 s on, fully after 15 s.
constexpr float PatientWait = 5;
constexpr float WaitSpan = 10;

float HealthScore(float ratio)
{
    if (ratio >= TiredHealth)
        return ratio;
    const float share = ratio / TiredHealth;
    return share * share * share;
}

} // namespace

float Balance::Crowd::GetInnerRadius(const ICrowdMember& crowdTarget)
{
    return static_cast<float>(crowdTarget.AttackDistance());
}

float Balance::Crowd::GetOuterRadius(const ICrowdMember& /*crowdTarget*/)
{
    return OuterRadius;
}

float Balance::Crowd::GetCrowdMemberPriority(const ICrowdMember& target, const ICrowdMember& self, bool isWarmUp)
{
    if (self.IsInAttackState())
        return 1;
    if (!self.HasComboAvailableAgainst(target))
        return 0;

    const float now = Engine::Time::Now();
    const float distance = glm::distance(self.Position(), target.Position());
    const float closeness = Engine::Clamp01(1 - distance / GetInnerRadius(target));
    const auto healthRatio = static_cast<float>(self.Health() / self.MaxHealth());
    const float weight = self.IsInGroup(UnitGroupFlags::Heavy)    ? UNIT_TYPE * 0.9f
                         : self.IsInGroup(UnitGroupFlags::Medium) ? UNIT_TYPE * 0.6f
                                                                  : UNIT_TYPE * 0.3f;
    const float rest = Engine::Clamp01((now - self.LastAttackTime()) * RestRate);
    const float waited = now - self.LastComboAvailableTime();
    const float comboWait =
        waited <= PatientWait ? COMBO_AVAILABLE
                              : Engine::Clamp01((waited - PatientWait) / WaitSpan) * COMBO_AVAILABLE + COMBO_AVAILABLE;
    const float warmUp = isWarmUp ? WARMUP : 0;

    // Summed in this order, so that the score rounds the same way on every run.
    float sum = closeness * DISTANCE + HealthScore(healthRatio) * HEALTH;
    sum = sum + weight;
    sum = sum + rest * LAST_ATTACK;
    sum = warmUp + sum;
    sum = sum + comboWait;
    float priority = Engine::Clamp01(sum);
    if (healthRatio < BadlyHurtHealth)
        priority *= BadlyHurtFactor;
    if (distance > FarDistance)
        priority *= FarFactor;
    return priority;
}

} // namespace Content::Scripts::Balance
