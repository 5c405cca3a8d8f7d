#pragma once

#include "combat/units/UnitRank.h"
#include "foundation/Prelude.h"

#include <memory>
#include <string>
#include <vector>

namespace Vardello::Units {

enum class UnitTypes { None, Player, Enemy, ZoneHoldNode };

/// One kind of unit.
struct UnitDefinition {
    /// One of UnitNames.
    std::string key;
    UnitTypes type = UnitTypes::None;
    UnitRank rank = UnitRank::Common;
    /// What is spawned for this kind.
    Template unitTemplate;
    /// Replaces the standard health bar when set.
    Template overridenHealthBarTemplate;
    bool enableHitFlicker = true;
    bool overrideFlickerColor = false;
    Color flickerColorOverride = Colors::White;
};

/// The catalogue of unit kinds.
struct UnitData {
    std::vector<std::shared_ptr<UnitDefinition>> entries;

    /// The first entry of that key; null for an empty or unknown one.
    std::shared_ptr<UnitDefinition> GetByKey(std::string_view key) const;
};

} // namespace Vardello::Units
