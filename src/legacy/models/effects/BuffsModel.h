#pragma once

#include "legacy/core/GameData.h"
#include "legacy/models/config/ModelConfigs.h"
#include "legacy/models/simple/AutoConfiguredParentModel.h"
#include "legacy/models/stats/StatContainer.h"

namespace Content::Scripts::DataModels {

using Data::Scripts::BuffEntry;

/// A kind of buff: its flags from the configuration and its numbers as stats seeded from the balance tables. The
/// units run the buffs they receive from these values.
class BuffModel final : public ChildModel<BuffEntry, BuffData> {
public:
    BuffModel(Engine::Lifetime lifetime, std::shared_ptr<const BuffEntry> entry, std::shared_ptr<BuffData> data);

    Stats::StatContainer<Stats::StatParameters>& Stats() { return stats; }
    float Duration() { return Read(Stats::StatParameters::Duration); }
    float DamagePerSeconds() { return Read(Stats::StatParameters::DamagePerSeconds); }
    /// A fraction of the unit's maximum health.
    float DamagePerSecondsByHealthPercent();
    /// Milliseconds between two damage ticks.
    float DamagePerSecondsFrequency() { return Read(Stats::StatParameters::DamagePerSecondsFrequency); }
    /// Taken from the unit's strength while the buff runs.
    float TestStrengthDecrease() { return Read(Stats::StatParameters::Strength); }
    Data::Scripts::AttackTypes AttackType() const { return Entry().attackType; }
    bool EnableStacking() const { return Entry().enableStacking; }
    std::int32_t MaxStacking() const { return Entry().maxStacking; }
    bool IsInfinity() const { return Entry().isInfinity; }
    const std::string& EffectOnBuffApply() const { return Entry().effectOnBuffApply; }
    float EffectOnBuffApplyDuration() const { return Entry().effectOnBuffApplyDuration; }

    void OnInitialize() override;

private:
    float Read(Stats::StatParameters parameter) { return static_cast<float>(stats.GetValue(parameter)); }

    Stats::StatContainer<Stats::StatParameters> stats;
};

class BuffsModel final : public AutoConfiguredParentModel<BuffModel, BuffEntry, BuffData, BuffsModel> {
public:
    BuffsModel(Engine::Lifetime lifetime, std::shared_ptr<const Config<BuffEntry>> config, GameData& data)
        : AutoConfiguredParentModel(std::move(lifetime), std::move(config), data.Buffs->Lookup())
    {
    }
};

} // namespace Content::Scripts::DataModels
