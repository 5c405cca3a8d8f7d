/*
 * Seeds the stats of a buff kind from the balance tables, looked up by the buff's key, once the
 * base model has initialized.
 */
#include "legacy/models/effects/BuffsModel.h"

#include "legacy/models/balance/Balance.h"

namespace Content::Scripts::DataModels {

BuffModel::BuffModel(Engine::Lifetime lifetime, std::shared_ptr<const BuffEntry> entry, std::shared_ptr<BuffData> data)
    : ChildModel(lifetime, std::move(entry), std::move(data)),
      stats(lifetime, Stats::StatParametersUtils::GetBoostOutputType)
{
}

void BuffModel::OnInitialize()
{
    ChildModel::OnInitialize();
    Balance::RegisterBaseStats(stats, Lifetime(), Balance::Balance::Buffs::GetBuffsBaseStats(Key()));
}

float BuffModel::DamagePerSecondsByHealthPercent()
{
    // Uses AsPercent, unlike the getters that go through Read, because callers expect a fraction
    // of maximum health.
    return static_cast<float>(stats.AsPercent(Stats::StatParameters::DamagePerSecondsByHealthPercent));
}

} // namespace Content::Scripts::DataModels
