/*
 * Loads, changes and spends the player's saved energy; gains and costs pass through SetEnergy,
 * which limits, saves and announces them. LoadEnergy must run before any change.
 */
#include "combat/units/PlayerEnergy.h"

#include "combat/stats/GlobalStats.h"

#include <cmath>

namespace Vardello {

void PlayerEnergy::LoadEnergy()
{
    energy.emplace("player.energy", StartingEnergy);
    // NaN would slip past the test for negatives, so it is caught first. Energy above the cap is
    // left alone, because overcap is allowed.
    if (!std::isfinite(Energy()))
        energy->SetWithoutSave(StartingEnergy);
    else if (Energy() < 0)
        energy->SetWithoutSave(0);
}

void PlayerEnergy::SetEnergy(float value, bool allowOvercap)
{
    if (!allowOvercap)
        value = Clamp(value, 0.f, static_cast<float>(Stats::GlobalStats::EnergyMax().Value()));
    if (Approximately(value, Energy()))
        return;
    // value() throws if energy has not been loaded.
    energy.value().SetValue(value);
    OnEnergyChanged.Raise(value);
}

void PlayerEnergy::AddEnergy(float delta, bool allowOvercap)
{
    if (delta != 0)
        SetEnergy(Energy() + delta, allowOvercap);
}

bool PlayerEnergy::SpendEnergy(float amount)
{
    if (!CanSpendEnergy(amount))
        return false;
    SetEnergy(Energy() - amount);
    return true;
}

} // namespace Vardello
