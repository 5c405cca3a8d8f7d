#pragma once

#include "combat/stats/GlobalStats.h"
#include "foundation/Prelude.h"
#include "foundation/services/Savable.h"

namespace Vardello {

/// The player's saved energy, which training spends. Its cap is GlobalStats::EnergyMax.
class PlayerEnergy {
public:
    static constexpr float StartingEnergy = 75;

    /// Raised with the new value, after every real change.
    Event<float> OnEnergyChanged;

    float Energy() const { return energy ? energy->Value() : 0; }
    bool IsEnergyFull() const { return Energy() >= static_cast<float>(Stats::GlobalStats::EnergyMax().Value()); }
    /// Without allowOvercap the value is kept between 0 and the cap.
    void SetEnergy(float value, bool allowOvercap = false);
    void AddEnergy(float delta, bool allowOvercap = false);
    bool CanSpendEnergy(float amount) const { return amount <= Energy(); }
    /// False, and nothing changes, when there is too little.
    bool SpendEnergy(float amount);

protected:
    ~PlayerEnergy() = default;

    void LoadEnergy();

private:
    std::optional<Savable<float>> energy;
};

} // namespace Vardello
