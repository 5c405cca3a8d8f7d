#pragma once

#include "economy/wallet/Cost.h"
#include "engine/reactive/Atom.h"
#include "foundation/Prelude.h"

namespace Vardello {

/// A purchase in levels, each with a price and a value. Levels are not saved.
class Upgradable : public Tracked {
public:
    static constexpr int NoMaxLevel = -1;

    /// The price of reaching a level, and the value at one. Either may be empty.
    using CostFunction = std::function<Cost(int level)>;
    using ValueFunction = std::function<float(int level)>;

    Upgradable(CostFunction cost, ValueFunction compute, int startLevel = 0, int maxLevel = NoMaxLevel);
    static std::shared_ptr<Upgradable> Create(CostFunction cost, ValueFunction compute, int startLevel = 0,
                                              int maxLevel = NoMaxLevel);

    /// Negative means none.
    int maxLevel;
    /// Raised after a purchase.
    Event<Upgradable&> OnLevelChanged;

    /// Observable: a stat that reads it, or Value, follows it.
    int Level() const { return level.Value(); }
    void SetLevel(int value) { level.SetValue(value); }
    float Value() const { return ValueAt(Level()); }
    float ValueAt(int atLevel) const { return compute ? compute(atLevel) : 0; }

    bool IsMaxed() const { return maxLevel >= 0 && Level() >= maxLevel; }
    /// Nothing at the maximum, or without a cost function.
    std::optional<Cost> NextCost() const;
    bool CanUpgrade(const CurrenciesModel* wallet) const;
    /// Pays for the next level; false, and nothing changes, unless CanUpgrade.
    bool TryUpgrade(CurrenciesModel* wallet);

private:
    CostFunction cost;
    ValueFunction compute;
    Atom<int> level;
};

namespace CurrenciesModelExtensions {
/// Upgradable::TryUpgrade for callers that may lack the upgradable.
inline bool TryUpgrade(CurrenciesModel* wallet, Upgradable* upgradable)
{
    return upgradable && upgradable->TryUpgrade(wallet);
}
} // namespace CurrenciesModelExtensions

} // namespace Vardello
