/*
 * Gives each unit kind a stat container seeded from two balance sets and shows floating texts over
 * units. Later modifiers reach that container through RegisterStat, while UnitsModel hands whole
 * parameter sets to ApplyParametersTo for one kind or for all. OnInitialize has to run before
 * AttackResist is used, as the pointer is null until then.
 */
#include "legacy/models/units/UnitsModel.h"

#include "foundation/util/FloatingNumber.h"
#include "legacy/core/MathExtension.h"
#include "legacy/models/balance/Balance.h"

namespace Content::Scripts::DataModels {

UnitModel::UnitModel(Engine::Lifetime lifetime, std::shared_ptr<const UnitEntry> entry, std::shared_ptr<UnitData> data)
    : ChildModel(lifetime, std::move(entry), std::move(data)),
      stats(lifetime, Stats::StatParametersUtils::GetBoostOutputType)
{
}

void UnitModel::OnInitialize()
{
    ChildModel::OnInitialize();
    Balance::RegisterBaseStats(stats, Lifetime(), Balance::Balance::Units::GetUnitBaseStats(Key()));
    Balance::RegisterBaseStats(stats, Lifetime(), Balance::Balance::Units::GetSpecificBaseStatsForAllUnits(Key()));
    AttackResist = std::make_shared<Units::UnitAttackResist>(*this);
}

bool UnitModel::IsInGroup(UnitGroupFlags flags) const
{
    const auto wanted = static_cast<std::int32_t>(flags);
    // For a group of 6, wanted 2 matches, but wanted 3 does not because bit 1 is missing. The test
    // against 0 is needed since masking with 0 gives 0, which would match every kind.
    return wanted != 0 && (static_cast<std::int32_t>(GroupFlags()) & wanted) == wanted;
}

void UnitModel::RegisterStat(const Engine::Lifetime& lifetime, Stats::StatParameters parameter,
                             Stats::StatModifierValuePtr value, const Stats::StatInfo& info, Stats::EnabledCell enabled)
{
    stats.RegisterStat(lifetime, parameter, std::move(value), info, std::move(enabled));
}

void UnitModel::SpawnDamageNumber(double damage, bool isCritical, Engine::Vec3 position) const
{
    if (!DamageNumber())
        return;
    std::string text = Extensions::MathExtension::Format(damage);
    // The sign is a markup tag inside the text, so it travels with the number as one string.
    if (isCritical)
        text += "<sprite=\"CritSign\" index=0>";
    Vardello::FloatingNumber::Spawn(DamageNumber(), position, text, Engine::Colors::White, isCritical ? 1.35f : 1.f);
}

void UnitModel::SpawnText(std::string_view text, Engine::Color color, Engine::Vec3 position) const
{
    if (DamageNumber())
        Vardello::FloatingNumber::Spawn(DamageNumber(), position, text, color);
}

// The game data is kept by reference and must outlive this model, which reads and writes the
// player position through it.
UnitsModel::UnitsModel(Engine::Lifetime lifetime, std::shared_ptr<const Config<UnitEntry>> config, GameData& data)
    : AutoConfiguredParentModel(std::move(lifetime), std::move(config), data.Units->Lookup()), gameData(data)
{
}

void UnitsModel::ApplyParameters(const Engine::Lifetime& lifetime, const Balance::AppliedParameters& parameters,
                                 const Stats::StatInfo& info, Predicate predicate)
{
    // A null key addresses every kind; ApplyParametersByKey passes the address of its key instead.
    ApplyParametersTo<UnitsModel, UnitModel>(*this, lifetime, nullptr, parameters, info, std::move(predicate));
}

void UnitsModel::ApplyParametersByKey(const Engine::Lifetime& lifetime, const std::string& unitKey,
                                      const Balance::AppliedParameters& parameters, const Stats::StatInfo& info,
                                      Predicate predicate)
{
    ApplyParametersTo<UnitsModel, UnitModel>(*this, lifetime, &unitKey, parameters, info, std::move(predicate));
}

} // namespace Content::Scripts::DataModels
