#pragma once

#include "engine/scene/Component.h"
#include "legacy/core/GameData.h"
#include "legacy/core/Model.h"
#include "legacy/core/TimeModel.h"
#include "legacy/models/balance/BaseStats.h"

namespace Content::Scripts::DataModels {

using Stats::StatParameters;

/// The stamina currency: a saved amount that regenerates over real time up to a capacity, also while the game is
/// closed. The rate (seconds per point) and the capacity are stats that upgrades raise.
class EnergyModel final : public Model {
public:
    EnergyModel(Engine::Lifetime lifetime, EnergyData& data);

    EnergyData& Data() const { return data; }
    Stats::StatContainer<StatParameters>& Stats() { return stats; }

    /// Seconds per energy point.
    float RegenRateSeconds() const { return regenRateSeconds.Value(); }
    float Capacity() const { return capacity.Value(); }
    float Amount() const { return amount.Value(); }
    bool CanSpend(float value) const { return value <= Amount(); }
    /// Adds up to the capacity; an amount already above it stays.
    void Gain(float value);
    /// Nothing when the amount does not cover it.
    void Spend(float value);
    GameTime NextCollectTime() const { return nextCollectTime.Value(); }
    /// Rounded to the nearest, halves to even; at least 0.
    std::int32_t RemainingSecondsToCollect() const { return remainingSecondsToCollect.Value(); }
    float RemainingTimeToCollect() const { return remainingTimeToCollect.Value(); }
    bool IsNextCollectReady() const { return isNextCollectReady.Value(); }
    /// What the whole seconds since the last collection have earned, up to the capacity.
    float AmountAccumulated() const { return amountAccumulated.Value(); }
    bool CanCollect() const;
    bool IsLimitReached() const { return Amount() >= Capacity(); }
    /// Counts every modifier of the map on its stat while the lifetime lasts.
    void ApplyParameters(const Engine::Lifetime& lifetime, const Balance::AppliedParameters& parameters,
                         const Stats::StatInfo& info);

    void OnInitialize() override;
    void RegisterService() override { StoreIn<EnergyModel>(); }

private:
    static GameTime Now();

    EnergyData& data;
    Stats::StatContainer<StatParameters> stats;
    Engine::Computed<float> regenRateSeconds;
    Engine::Computed<float> capacity;
    Engine::Computed<float> amount;
    Engine::Computed<GameTime> nextCollectTime;
    Engine::Computed<std::int32_t> remainingSecondsToCollect;
    Engine::Computed<float> remainingTimeToCollect;
    Engine::Computed<bool> isNextCollectReady;
    Engine::Computed<float> amountAccumulated;
};

} // namespace Content::Scripts::DataModels

/// Turns the time that has passed into energy, once a frame.
class EnergySystem final : public Engine::Component {
private:
    void OnUpdate() override;
};
