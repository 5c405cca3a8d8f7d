/*
 * Turns collected shards into combo levels, and those levels into one damage multiplier for the
 * simulated player. Each accepted grant is booked in the shard ledger; if the combo is registered,
 * as many levels as the balance buys are bought at once and the multiplier is worked out anew.
 * Shards for an unregistered combo stay booked, and are spent by the first grant after it is
 * registered.
 */
#include "devtools/balance/SimCombos.h"

#include "combat/Balance/ComboBalance.h"
#include "combat/combos/ComboNames.h"
#include "economy/wallet/Cost.h"
#include "economy/wallet/CurrencyNames.h"

#include <tuple>

namespace Vardello::BalanceSimulator {

namespace ComboBalance = Balance::ComboBalance;

void SimCombos::RegisterComboDefinition(std::shared_ptr<const Combo> combo)
{
    if (!combo || combo->key.empty() || combo->key == ComboNames::NONE)
        return;
    const auto known = std::ranges::find(progresses, combo->key, &SimComboProgress::key);
    if (known == progresses.end())
        progresses.push_back({combo->key, combo});
    else
        known->comboDef = std::move(combo);
}

void SimCombos::AddComboShards(std::string_view comboKey, int amount)
{
    if (amount <= 0 || comboKey.empty())
        return;
    comboShardsByCombo[comboKey] += amount;
    const auto progress = std::ranges::find(progresses, comboKey, &SimComboProgress::key);
    if (progress != progresses.end())
        TryAutoUpgradeCombo(*progress);
}

std::vector<const SimComboProgress*> SimCombos::Ranked() const
{
    using Rank = std::tuple<int, int, std::string_view>;
    std::vector<const SimComboProgress*> ranked;
    for (const SimComboProgress& progress : progresses)
        ranked.push_back(&progress);
    std::ranges::sort(ranked, {}, [this](const SimComboProgress* progress) {
        // Upgrades and level are negated so that an ascending sort puts the highest first. Keys
        // are unique here, so no two ranks are equal. The returned pointers hold only until
        // another combo is registered.
        return Rank(-comboUpgradesByCombo.Get(progress->key), -progress->level, progress->key);
    });
    return ranked;
}

void SimCombos::TryAutoUpgradeCombo(SimComboProgress& progress)
{
    const Combo* combo = progress.comboDef.get();
    const std::string currency = CurrencyNames::GetShardKey(progress.key);
    // This reference into the ledger survives the loop because only the other ledger can gain an
    // entry there.
    double& shards = comboShardsByCombo[progress.key];
    while (progress.level < ComboBalance::GetComboMaxLevel(combo, progress.tier)) {
        const double price = ComboBalance::GetUpgradeCost(combo, progress.level, progress.tier).Get(currency);
        // With 25 shards and prices of 10 and 12, two levels are bought and 3 shards remain. A
        // price of 0 or less ends the buying instead of giving levels away.
        if (price <= 0 || shards < price)
            break;
        shards -= price;
        ++progress.level;
        ++comboAutoUpgrades;
        ++comboUpgradesByCombo[progress.key];
    }
    RecalculateComboDamageMultiplier();
}

void SimCombos::RecalculateComboDamageMultiplier()
{
    constexpr float LeastDamage = 0.01f, MaxMultiplier = 6;
    activeComboKey.clear();
    float best = 1;
    for (const SimComboProgress& progress : progresses) {
        // Growth is relative to the combo's own level 1, so 10 grown to 15 gives 1.5. The floor
        // prevents a division by zero.
        const float growth = std::max(progress.comboDef->GetBaseDmg(progress.level), LeastDamage) /
                             std::max(progress.comboDef->GetBaseDmg(1), LeastDamage);
        // On a tie the combo registered first stays active. The cap below limits the multiplier
        // only: a growth of 8 counts as 6, and its combo is still named.
        if (growth > best) {
            best = growth;
            activeComboKey = progress.key;
        }
    }
    comboDamageMultiplier = std::min(best, MaxMultiplier);
}

} // namespace Vardello::BalanceSimulator
