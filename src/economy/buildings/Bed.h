#pragma once

#include "economy/buildings/ABuilding.h"

namespace Vardello {

/// Trades energy for hit points.
class Bed final : public ABuilding {
public:
    float energyCost = 3;
    float healthRestore = 10;

    /// The player is hurt, and has the energy.
    bool CanRest(const PlayerController* player) const;
    /// Costs the full energy even when less than the whole heal fits.
    bool TryRest(PlayerController* player) const;

    void OpenUI() override;
    void CloseUI() override { CloseWindowOf(*this); }
};

} // namespace Vardello
