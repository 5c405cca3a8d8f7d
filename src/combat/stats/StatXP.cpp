/*
 * Holds a stat's experience within bounds, saves it and derives the level from it on request.
 * Gains pass through SetExp, which clamps and stores before it raises the events, so listeners see
 * finished values. Until LoadFromSave has created the saved slot, changes stay in memory.
 */
#include "combat/stats/StatXP.h"

#include "combat/Balance/Balance.h"
#include "foundation/analytics/AnalyticsEvents.h"
#include "foundation/services/EnumNames.h"

#include <cmath>

namespace Vardello {

namespace {

constexpr float ExpPerLevel = 1e9f;
/// Well past the last level, yet small enough that no product of stats overflows.
constexpr float MaxExp = 1e12f;

float Sanitised(float exp)
{
    // NaN fails the comparison too and becomes 0.
    return exp > 0 ? std::min(exp, MaxExp) : 0;
}

} // namespace

Combat::CombatTechniques StatXP::Technique() const
{
    return config ? config->ToCombatTechnique() : Combat::CombatTechniques::None;
}

std::string StatXP::SaveKey() const
{
    return "PlayerStat." + EnumNames<Stats::MainStatType>::GetName(statType);
}

void StatXP::LoadFromSave(bool saveDefault)
{
    if (statType == Stats::MainStatType::NONE)
        return;
    savedExp.emplace(SaveKey(), 0.f, saveDefault);
    exp.SetValue(Sanitised(savedExp->Value()));
    OnChangeExp.Raise();
}

void StatXP::AddExp(float amount)
{
    if (!(amount > 0))
        return;
    Analytics::Send(StatGainEvent(EnumNames<Stats::MainStatType>::GetName(statType), RoundToInt(amount)));
    SetExp(Exp() + amount);
}

void StatXP::SetExp(float amount)
{
    const int levelBefore = Level();
    exp.SetValue(Sanitised(amount));
    // Exp() rather than amount, so the save gets the clamped number.
    if (savedExp)
        savedExp->SetValue(Exp());

    OnChangeExp.Raise();
    if (Level() != levelBefore)
        OnLevelUp.Raise();
}

int StatXP::LevelFromExp() const
{
    const int maxLevel = std::max(Balance::MainStatsBalance::GetMaxLevel(SaveKey()), 1);
    // Experience of 2.5e9 gives 1 + 2 = level 3, unless the maximum is lower.
    return std::min(1 + FloorToInt(static_cast<double>(Exp()) / ExpPerLevel), maxLevel);
}

float StatXP::ExpForLevel(int)
{
    return ExpPerLevel;
}

StatXP::LevelExp StatXP::GetLevelExpValues() const
{
    // At 2.5e9, level 3 starts at 2e9, which leaves 5e8. At the maximum level the remainder can
    // outgrow a level, which is why the progress is clamped.
    return {static_cast<float>(Exp() - (Level() - 1.0) * ExpPerLevel), ExpPerLevel};
}

float StatXP::GetLevelProgress01() const
{
    const LevelExp values = GetLevelExpValues();
    return Clamp01(values.withinLevel / values.perLevel);
}

} // namespace Vardello
