#pragma once

#include "combat/stats/MainStatType.h"

namespace Vardello {
class PlayerController;
}

// What the cheat menu and the console have in common.
namespace Vardello::Cheats {

/// The main stats that the cheats change.
inline constexpr std::array TrainedStats{Stats::MainStatType::Hands, Stats::MainStatType::Legs,
                                         Stats::MainStatType::Spin, Stats::MainStatType::Jump, Stats::MainStatType::HP};

/// Returns how many were locked.
int UnlockEveryCombo(PlayerController& player);
/// Unlocks them too. Returns how many combos there are.
int MaxEveryCombo(PlayerController& player);

} // namespace Vardello::Cheats
