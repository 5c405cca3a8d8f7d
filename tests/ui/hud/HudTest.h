#pragma once

#include "combat/units/PlayerController.h"
#include "economy/wallet/CurrenciesModel.h"
#include "support/game/GameTest.h"
#include "ui/hud/hud/HudWindow.h"

namespace Vardello::UI {

/// The whole game on the arena floor, played through its main screen.
class HudTest : public Testing::GameTest {
protected:
    static HudWindow& Hud() { return Service<HudWindow>::Require(); }
    static void SetHpShare(double share) { Player().SetHp(Player().hpMax.Value() * share); }

    /// Unlocks the first combo that has a long cooldown, and puts it in the slot, which is unlocked too.
    static Combat::RuntimeCombo& EquipSlowCombo(int slot)
    {
        for (const auto& combo : Player().combos.Items()) {
            if (!combo->IsEquipped() && combo->GetBaseCooldown() >= 3) {
                combo->HardUnlock();
                Service<Combat::PlayerComboSlots>::Require().UnlockSlot(slot);
                Player().combos.EquipCombo(combo.get(), slot);
                return *combo;
            }
        }
        throw std::logic_error("No combo has a long cooldown");
    }
};

} // namespace Vardello::UI
