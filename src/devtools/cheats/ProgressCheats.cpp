/*
 * Changes all of the player's combos at once, for the menu and the console alike.
 */
#include "devtools/cheats/ProgressCheats.h"

#include "combat/combos/RuntimeCombo.h"
#include "combat/units/PlayerController.h"

namespace Vardello::Cheats {

int UnlockEveryCombo(PlayerController& player)
{
    int unlocked = 0;
    for (const auto& combo : player.combos.Items())
        if (!combo->IsUnlocked()) {
            combo->HardUnlock();
            ++unlocked;
        }
    return unlocked;
}

int MaxEveryCombo(PlayerController& player)
{
    UnlockEveryCombo(player);
    for (const auto& combo : player.combos.Items())
        combo->MaxLevelAndTierCheats();
    // Counts every combo, not just the changed ones: with 12 combos, 3 of them locked,
    // UnlockEveryCombo returns 3 and this returns 12.
    return static_cast<int>(player.combos.Items().size());
}

} // namespace Vardello::Cheats
