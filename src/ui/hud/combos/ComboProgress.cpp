/*
 * Answers whether the player can unlock or upgrade a combo, and watches the two sources of that
 * answer: the wallet, and each combo in the inventory at the time of the call.
 */
#include "ui/hud/combos/ComboProgress.h"

#include "combat/units/PlayerController.h"
#include "economy/wallet/CurrenciesModel.h"

namespace Vardello::UI::Combos {

bool CanProgress()
{
    const Combat::PlayerComboInventory& combos = Service<PlayerController>::Require().combos;
    return combos.HasAnyToUnlock() || combos.HasAnyToUpgrade();
}

void WatchProgress(const Tracked& owner, const std::function<void()>& onChanged)
{
    PlayerController& player = Service<PlayerController>::Require();
    player.wallet->OnChanged.Subscribe(owner, onChanged);
    for (const auto& combo : player.combos.Items())
        combo->OnChanged.Subscribe(owner, onChanged);
}

} // namespace Vardello::UI::Combos
