#pragma once

namespace Vardello::Stats {
enum class StatOutputType;
}

namespace Vardello::Combat {

/// The stats of one player combo.
enum class ComboStatType {
    Damage,
    Cooldown,
    CritChance,
    CritMultiplier,
    MaxHp,
    Lifesteal,
    FirstHitBonus,
    MasteryDamage
};

namespace ComboStatTypeUtils {
/// Whether the stat is a plain number or a fraction.
Stats::StatOutputType GetOutputType(ComboStatType type);
} // namespace ComboStatTypeUtils

} // namespace Vardello::Combat
