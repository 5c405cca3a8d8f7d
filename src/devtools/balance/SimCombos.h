#pragma once

#include "combat/combos/Combo.h"
#include "devtools/balance/Ledger.h"

namespace Vardello::BalanceSimulator {

struct SimComboProgress {
    std::string key;
    /// Never null.
    std::shared_ptr<const Combo> comboDef;
    int level = 1;
    int tier = 1;
};

/// The simulated player's combos. Shards buy levels as soon as they can, and every hit is as much stronger as the best
/// upgraded combo has become.
class SimCombos {
public:
    /// A known key keeps its level. Ignores null, and the keys "" and "NONE".
    void RegisterComboDefinition(std::shared_ptr<const Combo> combo);
    /// Ignores an empty key, and an amount that is not above 0.
    void AddComboShards(std::string_view comboKey, int amount);

    /// The most upgraded first, then by level, then by key.
    std::vector<const SimComboProgress*> Ranked() const;

    /// From 1 to 6.
    float comboDamageMultiplier = 1;
    /// The combo that sets the multiplier; empty when none does.
    std::string activeComboKey;
    int comboAutoUpgrades = 0;
    Ledger<double> comboShardsByCombo;
    Ledger<int> comboUpgradesByCombo;

private:
    void TryAutoUpgradeCombo(SimComboProgress& progress);
    void RecalculateComboDamageMultiplier();

    /// In the order of registration.
    std::vector<SimComboProgress> progresses;
};

} // namespace Vardello::BalanceSimulator
