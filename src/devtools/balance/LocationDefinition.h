#pragma once

#include <string>
#include <vector>

namespace Vardello::BalanceEditor {

struct SpawnerEntry {
    std::string spawnerKey;
    bool mandatory = true;
};

struct ComboShardReward {
    std::string comboKey;
    int amount = 0;
};

/// One stage of the game, as the BalanceCalculator sees it.
struct LocationDefinition {
    std::string locationKey;
    std::string displayName{};
    int orderIndex = 0;
    std::vector<SpawnerEntry> spawners{};
    /// Empty for none.
    std::string bossSpawnerKey{};
    float targetClearTimeSeconds = 300;
    /// The walking that is added to the clear time.
    float travelOverheadSeconds = 15;
    /// What its quests pay.
    int questGoldReward = 0;
    int questEnergyReward = 0;
    std::vector<ComboShardReward> questComboShards{};

    /// The mandatory entries in order, then the boss.
    std::vector<std::string> AllMandatorySpawnerKeys() const
    {
        std::vector<std::string> keys;
        for (const SpawnerEntry& entry : spawners)
            if (entry.mandatory)
                keys.push_back(entry.spawnerKey);
        if (!bossSpawnerKey.empty())
            keys.push_back(bossSpawnerKey);
        return keys;
    }

    int MandatorySpawnerCount() const { return static_cast<int>(AllMandatorySpawnerKeys().size()); }
};

} // namespace Vardello::BalanceEditor
