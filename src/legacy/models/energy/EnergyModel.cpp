/*
 * Regenerates a saved energy amount from elapsed time and lets it be spent. The model saves the
 * amount and the last collection time, and derives readiness, countdowns and accrued energy from
 * them, the clock and two stats. EnergySystem moves accrued energy into the amount and restarts
 * the count. OnInitialize registers the base stats behind rate and capacity.
 */
#include "legacy/models/energy/EnergyModel.h"

#include "legacy/models/balance/Balance.h"

#include <cmath>

namespace Content::Scripts::DataModels {

EnergyModel::EnergyModel(Engine::Lifetime lifetime, EnergyData& data)
    : Model(lifetime), data(data), stats(lifetime, Stats::StatParametersUtils::GetBoostOutputType),
      regenRateSeconds(lifetime, [this] { return static_cast<float>(stats.GetValue(StatParameters::EnergyRate)); }),
      capacity(lifetime, [this] { return static_cast<float>(stats.GetValue(StatParameters::EnergyCapacity)); }),
      amount(lifetime, [this] { return this->data.Amount->Value(); }),
      nextCollectTime(lifetime, [this] { return this->data.LastCollectTime->Value().AddSeconds(RegenRateSeconds()); }),
      remainingSecondsToCollect(lifetime,
                                [this] {
                                    const double left = (NextCollectTime() - Now()).TotalSeconds();
                                    return static_cast<std::int32_t>(std::max(0.0, std::nearbyint(left)));
                                }),
      remainingTimeToCollect(lifetime,
                             [this] {
                                 const double left = (NextCollectTime() - Now()).TotalSeconds();
                                 return static_cast<float>(std::max(0.0, left));
                             }),
      isNextCollectReady(lifetime, [this] { return NextCollectTime() < Now(); }), amountAccumulated(lifetime, [this] {
          const double elapsed = (Now() - this->data.LastCollectTime->Value()).TotalSeconds();
          // Fractions of a point count, fractions of a second do not: at 60 seconds per point,
          // 90.7 seconds earn 90 / 60 = 1.5.
          const float earned = static_cast<float>(std::trunc(elapsed)) / RegenRateSeconds();
          return std::min(Capacity(), earned);
      })
{
}

GameTime EnergyModel::Now()
{
    return Utils::Service<TimeModel>::Require().Now();
}

void EnergyModel::OnInitialize()
{
    Model::OnInitialize();
    // A default time means nothing was collected yet, so accrual starts now rather than from that
    // default.
    if (data.LastCollectTime->Value() == GameTime())
        data.LastCollectTime->SetValue(Now());
    Balance::RegisterBaseStats(stats, Lifetime(), Balance::Balance::Energy::GetEnergyBaseStats());
}

void EnergyModel::Gain(float value)
{
    // The gain is cut to the free room: with capacity 20, an amount of 18 takes 2 of 5, and an
    // amount of 25 takes nothing.
    data.Amount->SetValue(Amount() + std::min(value, std::max(0.f, Capacity() - Amount())));
}

void EnergyModel::Spend(float value)
{
    if (CanSpend(value))
        data.Amount->SetValue(Amount() - value);
}

bool EnergyModel::CanCollect() const
{
    return IsNextCollectReady() && AmountAccumulated() > 0 && Amount() < Capacity();
}

void EnergyModel::ApplyParameters(const Engine::Lifetime& lifetime, const Balance::AppliedParameters& parameters,
                                  const Stats::StatInfo& info)
{
    for (const auto& [parameter, value] : parameters)
        stats.RegisterStat(lifetime, parameter, value, info);
}

} // namespace Content::Scripts::DataModels

void EnergySystem::OnUpdate()
{
    using namespace Content::Scripts;
    auto* energy = Utils::Service<DataModels::EnergyModel>::Get();
    if (!energy)
        return;
    const auto now = Utils::Service<DataModels::TimeModel>::Require().Now();
    // While full, the start of accrual follows the clock, so time spent at the limit earns
    // nothing.
    if (energy->IsLimitReached())
        energy->Data().LastCollectTime->SetValue(now);
    if (energy->CanCollect()) {
        // Gain must precede the time reset, because the accumulated amount is computed from that
        // time.
        energy->Gain(energy->AmountAccumulated());
        energy->Data().LastCollectTime->SetValue(now);
    }
}
