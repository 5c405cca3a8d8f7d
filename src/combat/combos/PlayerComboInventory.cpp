/*
 * Owns the player's runtime combos and tells listeners which are equipped and unlocked.
 * InitializeAll rebuilds the list from the catalogue, and the slot of each combo is kept in the
 * combo itself, so slot lookups search the list. Pointers handed out by Get or ComboInSlot die
 * with the next InitializeAll.
 */
#include "combat/combos/PlayerComboInventory.h"

#include "combat/combos/ComboData.h"
#include "world/root/GameManager.h"

#include <algorithm>

namespace Vardello::Combat {

void PlayerComboInventory::InitializeAll(const ComboData* data)
{
    items.clear();
    if (!data)
        return;
    for (const auto& definition : data->entries) {
        RuntimeCombo& combo = *items.emplace_back(std::make_unique<RuntimeCombo>(definition));
        // Has to precede HardUnlock, which throws for a combo without progression.
        combo.Initialize();
        if (definition->Rarity() == ComboRarity::None && !combo.IsUnlocked())
            combo.HardUnlock();
    }
    GiveStarterCombos();

    // The announcements wait until the whole list stands, so a listener can look up other combos.
    // Those unlocked or equipped just above were already announced once and are raised again here.
    for (const auto& combo : items)
        if (combo->IsEquipped())
            OnEquipChanged.Raise(combo->EquippedIndex(), combo.get());
    for (const auto& combo : items)
        if (combo->IsUnlocked())
            RuntimeCombo::RaisePlayerAnyUnlocked(*combo);
}

void PlayerComboInventory::GiveStarterCombos()
{
    GameManager* game = GameManager::Instance();
    if (!game || game->startedComboReceived->Value())
        return;
    for (int slot = 0; slot < std::ssize(game->startedCombo); ++slot) {
        const std::string& key = game->startedCombo[slot];
        if (RuntimeCombo* combo = Get(key)) {
            combo->HardUnlock();
            // The position in the starter list is the slot: the second key goes to slot 1.
            EquipCombo(combo, slot);
        } else {
            Log::Warning("invalid combo key " + key);
        }
    }
    // Set even when a key was unknown, so the starters are not handed out again.
    game->startedComboReceived->SetValue(true);
}

RuntimeCombo* PlayerComboInventory::Get(std::string_view key) const
{
    const auto item = std::ranges::find(items, key, &RuntimeCombo::Key);
    return item == items.end() ? nullptr : item->get();
}

RuntimeCombo* PlayerComboInventory::ComboInSlot(int slot) const
{
    const auto item = std::ranges::find(items, slot, &RuntimeCombo::EquippedIndex);
    // Unequipped combos report -1, so a search for slot -1 would find one of them; the sign check
    // rules that out.
    return slot < 0 || item == items.end() ? nullptr : item->get();
}

void PlayerComboInventory::EquipCombo(RuntimeCombo* combo, int slot)
{
    if (!combo)
        return;
    combo->Equip(slot);
    OnEquipChanged.Raise(slot, combo);
}

void PlayerComboInventory::UnequipCombo(RuntimeCombo* combo)
{
    if (!combo || !combo->IsEquipped())
        return;
    // Read before Unequip, which resets it to -1.
    const int slot = combo->EquippedIndex();
    combo->Unequip();
    OnEquipChanged.Raise(slot, nullptr);
}

bool PlayerComboInventory::HasAnyToUnlock() const
{
    return std::ranges::any_of(items, &RuntimeCombo::CanUnlock);
}

bool PlayerComboInventory::HasAnyToUpgrade() const
{
    // CanUpgrade does not look at the lock, so it is checked here.
    return std::ranges::any_of(items, [](const auto& combo) { return combo->IsUnlocked() && combo->CanUpgrade(); });
}

} // namespace Vardello::Combat
