#pragma once

#include "combat/combos/CombatTechniques.h"

#include <string>
#include <string_view>
#include <vector>

namespace Vardello::Combat {

/// The animation side of a blow, shared by every combo that uses it.
struct Strike {
    /// How far the executor looks for a new target; also an enemy's reach with a targeted hit.
    float findRange = 5;
    /// The reach as tools show it; combat does not use it.
    float strikeRange = 1.5f;
    CombatTechniques technique = CombatTechniques::None;
    StrikePointType strikePoint = StrikePointType::None;
    /// The animator state to play.
    std::string stateName = "Hit1";
    /// The share of the clip at which the blow lands.
    float hitPoint = 1;
};

} // namespace Vardello::Combat

namespace Vardello {

/// The table of all strikes.
struct StrikeData {
    struct Entry {
        std::string key;
        Combat::Strike strike;
    };

    /// Null outside the table.
    const Combat::Strike* GetByIndex(int index) const;
    /// The first strike with that key, or null.
    const Combat::Strike* GetByKey(std::string_view key) const;

    std::vector<Entry> entries;
};

} // namespace Vardello
