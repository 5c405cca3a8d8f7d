/*
 * Describes gold or energy lying on the simulated ground, with its place, amount and time of
 * creation. The two factories set the kind and turn a negative amount into 0.
 */
#pragma once

#include "foundation/Prelude.h"

namespace Vardello::BalanceSimulator {

enum class SimLootKind { Gold, Energy };

/// A drop on the simulated ground.
struct SimLoot {
    SimLootKind kind = SimLootKind::Gold;
    Vec3 pos{};
    int amount = 0;
    float createdAt = 0;

    static SimLoot CurrencyGold(Vec3 pos, int amount, float createdAt)
    {
        return {SimLootKind::Gold, pos, std::max(amount, 0), createdAt};
    }

    static SimLoot Energy(Vec3 pos, int amount, float createdAt)
    {
        return {SimLootKind::Energy, pos, std::max(amount, 0), createdAt};
    }
};

} // namespace Vardello::BalanceSimulator
