#pragma once

#include <vector>

namespace Vardello {
class ComboExecutor;
class Unit;
} // namespace Vardello

// What several tools ask about the fight. The answers hold for the current call only.
namespace Vardello::Cheats {

/// The registered units that have hit points, oldest first.
std::vector<Unit*> LivingUnits();
/// The same without the player; crates count.
std::vector<Unit*> LivingEnemies();
/// The player's executor while it plays a combo, else null.
ComboExecutor* RunningPlayerExecutor();

} // namespace Vardello::Cheats
