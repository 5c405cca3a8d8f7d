#pragma once

#include <string>

namespace Vardello {
class PlayerController;
}

/// What the cheat menu's buttons do. Each goes through the game's own operations, and returns the notice to show.
namespace Vardello::Cheats::MenuCheats {

std::string UnlockAllCombos(PlayerController& player);
std::string UnlockAllSlots();
std::string MaxAllCombos(PlayerController& player);
std::string AddShardToUnlocked(PlayerController& player);
std::string ResetComboCooldowns(PlayerController& player);

std::string AddCurrency(PlayerController& player, const std::string& key, double amount);
std::string FullHeal(PlayerController& player);
/// Sets the energy to its cap, also from above.
std::string FullEnergy(PlayerController& player);
std::string AddStats(PlayerController& player, float amount);

std::string OpenAllZones();
std::string RevealAllFog();
/// Crates too.
std::string KillAllEnemies();
std::string SkipSpawnerCooldownHours(int hours);
/// An open zone closes and opens again.
std::string OpenZoneByKey(const std::string& key);
std::string ResetPortalState();
/// Lights every lamp that is neither lit nor being lit, as if its boss had just fallen.
std::string ForceLampFlyIn();

} // namespace Vardello::Cheats::MenuCheats
