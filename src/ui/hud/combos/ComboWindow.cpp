/*
 * Ties together the window's list, its details and the equip slots around two pieces of state: the
 * selected combo, and whether the player is picking a slot for it. Handlers for the wallet,
 * equipment, slots and stats redraw the parts they affect from that state. Equipping takes two
 * taps: the equip button starts the picking, and a tap on a slot puts the combo there and ends it.
 * OnClose resets both pieces of state and gives the views back.
 */
#include "ui/hud/combos/ComboWindow.h"

#include "combat/units/PlayerController.h"
#include "economy/wallet/CurrenciesModel.h"
#include "engine/ui/CanvasGroup.h"
#include "ui/screens/notifications/NotificationWindow.h"
#include "world/sound/SoundManager.h"
#include "world/sound/SoundNames.h"

namespace Vardello::UI::Combos {

using Combat::PlayerComboSlots;
using Combat::RuntimeCombo;

namespace {

PlayerController& Player()
{
    return Service<PlayerController>::Require();
}

/// Null only when the player has no combos at all.
RuntimeCombo* FirstSelection()
{
    // The tutorial's combo comes first, then the first unlocked one, then simply the first.
    if (RuntimeCombo* subject = ComboEquipTutorial::Subject())
        return subject;
    const auto& combos = Player().combos.Items();
    if (const auto unlocked = std::ranges::find_if(combos, &RuntimeCombo::IsUnlocked); unlocked != combos.end())
        return unlocked->get();
    return combos.empty() ? nullptr : combos.front().get();
}

} // namespace

void ComboWindow::OnOpen()
{
    ListenWhileOpen();
    list.Rebuild();
    list.ScrollToTop();
    // This builds the slots as well, so they appear even if the player has no combo to select
    // below.
    ToggleEquipSelection(false);
    if (RuntimeCombo* first = FirstSelection())
        SetSelectedCombo(*first);
}

void ComboWindow::OnClose()
{
    // This scope follows the selection and not the opening, so it has to be ended by hand.
    whileSelected.Reset();
    selected = nullptr;
    equipSelectionActive = false;
    tutorial.DismissHints();
    list.Clear();
    details.Clear();
    slots.Release();
}

void ComboWindow::ListenWhileOpen()
{
    Scope& opening = WhileOpen();
    details.unlockButton->OnClick.Subscribe(opening, [this] { OnUnlock(); });
    details.unlockButton->OnRefusedClick.Subscribe(opening, [] { Notifications::Notify("COMBO_UNLOCK_NEEDS_SHARD"); });
    details.upgradeButton->OnClick.Subscribe(opening, [this] { OnUpgrade(); });
    details.equipButton->OnClick.Subscribe(opening, [this] { OnEquipButtonClick(); });
    cancelEquipButton->OnClick.Subscribe(opening, [this] { OnCancelEquipSelection(); });

    PlayerController& player = Player();
    player.wallet->OnChanged.Subscribe(opening, [this](const std::string& key) { OnWalletChanged(key); });
    player.combos.OnEquipChanged.Subscribe(opening,
                                           [this](int slot, RuntimeCombo* combo) { OnEquipChanged(slot, combo); });
    if (PlayerComboSlots* comboSlots = Service<PlayerComboSlots>::Get())
        comboSlots->OnSlotUnlocked.Subscribe(opening, [this](int slot) { OnSlotUnlockedChanged(slot); });
    for (StatXP* stat : {&player.stats.hands, &player.stats.legs, &player.stats.spin, &player.stats.jump})
        stat->OnChangeExp.Subscribe(opening, [this] { OnMainStatChanged(); });
}

// The key is ignored: a change of any currency redraws the slots and the details.
void ComboWindow::OnWalletChanged(const std::string&)
{
    BuildOrRefreshSlots();
    ShowSelection();
}

void ComboWindow::OnEquipChanged(int, RuntimeCombo*)
{
    list.RefreshVisuals();
    BuildOrRefreshSlots();
    ShowSelection();
}

// Redraws the figures alone; the list, slots and tutorial stay as they are.
void ComboWindow::OnMainStatChanged()
{
    if (selected)
        details.ShowFigures(*selected);
}

void ComboWindow::OnSlotUnlockedChanged(int)
{
    BuildOrRefreshSlots();
    ShowSelection();
}

void ComboWindow::OnSelectedComboChanged()
{
    ShowSelection();
}

void ComboWindow::SetSelectedCombo(RuntimeCombo& combo)
{
    selected = combo;
    // Ends the former combo's subscription before the new one starts, so that only the selected
    // combo redraws the details.
    whileSelected.Reset();
    combo.OnChanged.Subscribe(whileSelected, [this] { OnSelectedComboChanged(); });
    // Comes before the redraw, so that a count begun for the former combo does not run on over the
    // new figures.
    details.StopCountUp();
    list.RefreshVisuals();
    BuildOrRefreshSlots();
    ShowSelection();
}

void ComboWindow::BuildOrRefreshSlots()
{
    const PlayerComboSlots& comboSlots = Service<PlayerComboSlots>::Require();
    for (int slot = 0; slot < ComboSlotViews::Count; ++slot) {
        // Takes any arguments, so one lambda fits both onClick, which passes none, and
        // onEmptyClick, which passes the index. The slot is captured by value because the loop
        // variable changes.
        const auto equip = [this, slot](auto...) { OnEquipSlot(slot); };
        // The actions are bound at all times; outside the picking OnEquipSlot ignores them.
        slots.Show(slot, {.onClick = equip, .onHold = {}, .onEmptyClick = equip});
        const bool faded = equipSelectionActive && !comboSlots.IsSlotUnlocked(slot);
        // Set on each pass, so the slots return to full alpha when the picking ends or a slot is
        // unlocked.
        slots.GetRoot(slot).Object().GetOrAdd<CanvasGroup>().SetAlpha(faded ? lockedSlotAlpha : 1);
    }
}

// Without a selection the details keep what they show, but the tutorial is still refreshed.
void ComboWindow::ShowSelection()
{
    if (selected)
        details.Show(*selected);
    RefreshTutorial();
}

void ComboWindow::RefreshTutorial()
{
    tutorial.Refresh(selected, equipSelectionActive, details.equipButton->Rt(), slots);
}

void ComboWindow::ToggleEquipSelection(bool active)
{
    equipSelectionActive = active;
    equipSelectionOverlay->SetActive(active);
    cancelEquipButton->Object().SetActive(active);
    BuildOrRefreshSlots();
    RefreshTutorial();
}

void ComboWindow::OnUnlock()
{
    // The list is rebuilt only after a successful unlock.
    if (selected && !selected->IsUnlocked() && selected->TryUnlock())
        list.Rebuild();
}

void ComboWindow::OnUpgrade()
{
    if (!selected)
        return;
    // Read before the upgrade, which changes it; PlayUpgrade needs the old number beside the
    // upgraded combo.
    const float oldDamage = selected->GetDamage(Player().stats);
    if (!selected->TryUpgrade()) {
        ExplainRefusedUpgrade(*selected);
        return;
    }
    Sound::PlayOneShot(Sound::SoundNames::UI_CLICK_UPGRADE);
    list.Rebuild();
    details.PlayUpgrade(*selected, oldDamage);
}

void ComboWindow::ExplainRefusedUpgrade(const RuntimeCombo& combo)
{
    if (combo.Level() >= combo.MaxLevel()) {
        Notifications::Notify("COMBO_UPGRADE_AT_TOP");
        return;
    }
    const double needed = combo.UpgradeCost().Get(CurrencyNames::GetShardKey(combo.Key()));
    Notifications::Notify("COMBO_UPGRADE_NEEDS_SHARDS", {std::to_string(TruncateToInt(needed))});
}

// An equipped selection is taken out at once. Otherwise this only starts the picking, and
// OnEquipSlot checks the selection when a slot is tapped.
void ComboWindow::OnEquipButtonClick()
{
    if (selected && selected->IsEquipped())
        Player().combos.UnequipCombo(selected);
    else
        ToggleEquipSelection(true);
}

void ComboWindow::OnCancelEquipSelection()
{
    ToggleEquipSelection(false);
}

void ComboWindow::OnEquipSlot(int slot)
{
    // The selection may have moved to a locked combo since the equip button was tapped.
    if (!equipSelectionActive || !selected || !selected->IsUnlocked())
        return;
    Combat::PlayerComboInventory& inventory = Player().combos;
    // The slot's present combo is taken out before the selected one goes in.
    inventory.UnequipCombo(inventory.ComboInSlot(slot));
    inventory.EquipCombo(selected, slot);
    // Binds every slot view anew while the tapped one is still inside its Tap, which is why Tap
    // runs a copy of its action.
    ToggleEquipSelection(false);
}

} // namespace Vardello::UI::Combos
