#pragma once

#include "combat/combos/RuntimeCombo.h"

#include <string_view>
#include <vector>

namespace Vardello {
struct ComboData;
}

namespace Vardello::Combat {

/// The player's copy of every combo of the catalogue, and which of them sit in the slots.
class PlayerComboInventory {
public:
    /// Builds the list, unlocks the free combos, hands out the starter combos on the first launch, and announces what
    /// is equipped and unlocked. Without a catalogue the list is left empty.
    void InitializeAll(const ComboData* data);

    /// In catalogue order; never null.
    const std::vector<std::unique_ptr<RuntimeCombo>>& Items() const { return items; }
    /// Null for an unknown key.
    RuntimeCombo* Get(std::string_view key) const;
    /// The first combo equipped in the slot, or null.
    RuntimeCombo* ComboInSlot(int slot) const;
    bool HasComboInSlot(int slot) const { return ComboInSlot(slot) != nullptr; }

    /// Does not empty the slot first, and does not report the slot that the combo leaves. Nothing for null.
    void EquipCombo(RuntimeCombo* combo, int slot);
    /// Nothing for null or an unequipped combo.
    void UnequipCombo(RuntimeCombo* combo);

    bool HasAnyToUnlock() const;
    bool HasAnyToUpgrade() const;

    /// The slot, and its new combo or null.
    Event<int, RuntimeCombo*> OnEquipChanged;

private:
    void GiveStarterCombos();

    std::vector<std::unique_ptr<RuntimeCombo>> items;
};

} // namespace Vardello::Combat
